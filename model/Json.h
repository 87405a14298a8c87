#pragma once
// JSON documents of the program: nlohmann's ordered_json (templates keep
// their key order) behind tolerant accessors. A missing key reads as 0,
// false or "", a number stored as text reads as its number, a flag is true
// when non-zero (jFlag1: only when exactly 1, as the property sheets read).
#include <nlohmann/json.hpp>
#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>
#include <utility>

namespace kestrova {

using Json = nlohmann::ordered_json;

std::string toStd(const QString& s);
QString fromStd(const std::string& s);

// Value of o[key] (o may be anything; non-objects read as empty).
const Json* jFind(const Json& o, std::string_view key);
Json* jFindMut(Json& o, std::string_view key);

// One key looked up in many objects of the same shape (every zone of a
// document): the place where the key stood in the last object is tried
// first, so a loop over records that keep their keys in one order does not
// search each record from its start.
class KeyFinder {
public:
    explicit KeyFinder(std::string_view key) : m_key(key) {}
    const Json* in(const Json& o);
    Json* in(Json& o) { return const_cast<Json*>(in(std::as_const(o))); }
    // The key's value as jInt and jStr read it.
    int intIn(const Json& o, int def = 0);
    QString strIn(const Json& o);

private:
    std::string_view m_key;
    size_t m_hint = 0;
};
long long jInt64(const Json& o, std::string_view key, long long def = 0);
int jInt(const Json& o, std::string_view key, int def = 0);
double jDouble(const Json& o, std::string_view key, double def = 0.0);
QString jStr(const Json& o, std::string_view key, const QString& def = QString());
bool jBool(const Json& o, std::string_view key, bool def = false);
bool jFlag1(const Json& o, std::string_view key);
// The same readings for a value itself.
long long jAsInt64(const Json& v, long long def = 0);
QString jAsStr(const Json& v);
bool jAsBool(const Json& v);
// The array at o[key], or an empty array when the key is missing or not an array.
const Json& jArr(const Json& o, std::string_view key);
// o[key] as an array, created (or replaced when not an array) if needed.
Json& jArrMut(Json& o, std::string_view key);

void jSet(Json& o, std::string_view key, const QString& v);

// Parsing that accepts block and line comments and a comma before ']' or '}'.
// Returns false (and leaves out untouched) when the text does not parse.
// Plain JSON (what the program writes) takes the fast path of
// parseJsonPlain; only other text goes through the lenient reading.
bool parseJsonLenient(const QByteArray& text, Json& out, QString* error = nullptr);
// Plain JSON only: no comments, no trailing commas, ASCII text. False (and
// out untouched) for anything else, valid JSON or not; true with the value
// nlohmann's parser gives for the same text.
bool parseJsonPlain(const char* begin, const char* end, Json& out);
// Drops a comma that stands before a closing ']' or '}' (outside strings).
std::string dropTrailingCommas(const std::string& text);

// Indented by two, every character outside printable ASCII escaped.
std::string dumpJson(const Json& j);
QByteArray dumpJsonBytes(const Json& j);

} // namespace kestrova
