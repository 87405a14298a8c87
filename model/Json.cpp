/*
 * Provides UTF-8 conversion between QString and std::string, and key lookup in JSON objects. The
 * readers turn any scalar into an int, double, string or bool, falling back to a default for a
 * missing or null key. The integer readers share textToInt and doubleToInt, so text numbers,
 * fractions and out-of-range values all end up cut toward zero and saturated. Parsing tries three
 * steps in order: the plain fast parser, then nlohmann with comments allowed, then nlohmann again
 * on text with its trailing commas dropped.
 */
#include "model/Json.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace kestrova {

std::string toStd(const QString& s) { return s.toUtf8().toStdString(); }
QString fromStd(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

const Json* jFind(const Json& o, std::string_view key)
{
    if (!o.is_object())
        return nullptr;
    auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

// The const_cast is sound because the object passed in is itself non-const.
Json* jFindMut(Json& o, std::string_view key) { return const_cast<Json*>(jFind(std::as_const(o), key)); }

const Json* KeyFinder::in(const Json& o)
{
    if (!o.is_object())
        return nullptr;
    // An ordered_json object is a vector of key/value pairs, which is why members can be reached
    // by index.
    const Json::object_t::Container& members = o.get_ref<const Json::object_t&>();
    // The key is first checked at the index where it was last found. If a key sat at index 3 in
    // the previous record, the next record tries index 3 first; only a miss falls back to the full
    // scan, which moves the hint.
    if (m_hint < members.size() && members[m_hint].first == m_key)
        return &members[m_hint].second;
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].first == m_key) {
            m_hint = i;
            return &members[i].second;
        }
    }
    return nullptr;
}

// A double as an integer, cut toward zero; a value beyond the range of
// long long saturates (converting it directly is undefined), NaN gives 0.
static long long doubleToInt(double d)
{
    if (std::isnan(d))
        return 0;
    // The constant rounds to 2^63 as a double, so any value that would not fit in long long is
    // caught here.
    if (d >= 9223372036854775807.0)
        return std::numeric_limits<long long>::max();
    if (d <= -9223372036854775808.0)
        return std::numeric_limits<long long>::min();
    return (long long)d;
}

static long long textToInt(const std::string& s, long long def)
{
    const char* p = s.c_str();
    while (*p == ' ' || *p == '\t')
        ++p;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(p, &end, 10);
    // Nothing is read as an integer, so the text is tried as a double: ".5" gives 0, while "abc"
    // gives def.
    if (end == p) {
        double d = std::strtod(p, &end);
        if (end == p)
            return def;
        return doubleToInt(d);
    }
    // strtoll stops at a fraction or an exponent, so the text is read again as a double: "3.9"
    // gives 3 and "1e3" gives 1000. Trailing text after the digits is ignored, so "12px" gives 12.
    if (*end == '.' || *end == 'e' || *end == 'E')
        return doubleToInt(std::strtod(p, nullptr));
    return v;
}

long long jAsInt64(const Json& v, long long def)
{
    if (v.is_number_integer())
        return v.get<long long>();
    if (v.is_number_unsigned())
        return (long long)v.get<unsigned long long>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // An infinity reads as 0 and is not saturated.
        return std::isfinite(d) ? doubleToInt(d) : 0;
    }
    if (v.is_boolean())
        return v.get<bool>() ? 1 : 0;
    if (v.is_string())
        return textToInt(v.get_ref<const std::string&>(), def);
    return def;
}

long long jInt64(const Json& o, std::string_view key, long long def)
{
    const Json* v = jFind(o, key);
    if (!v || v->is_null())
        return def;
    return jAsInt64(*v, def);
}

// Beyond the range of int the value saturates rather than wrapping round.
static int readInt(const Json* v, int def)
{
    if (!v || v->is_null())
        return def;
    // The reading is clamped into int, so "3000000000" gives 2147483647.
    return int(std::clamp<long long>(jAsInt64(*v, def), std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max()));
}

int jInt(const Json& o, std::string_view key, int def) { return readInt(jFind(o, key), def); }

int KeyFinder::intIn(const Json& o, int def) { return readInt(in(o), def); }

double jDouble(const Json& o, std::string_view key, double def)
{
    const Json* v = jFind(o, key);
    if (!v || v->is_null())
        return def;
    if (v->is_number())
        return v->get<double>();
    if (v->is_boolean())
        return v->get<bool>() ? 1.0 : 0.0;
    if (v->is_string()) {
        const std::string& s = v->get_ref<const std::string&>();
        char* end = nullptr;
        double d = std::strtod(s.c_str(), &end);
        // Text with no leading number, the empty string included, gives def.
        return end == s.c_str() ? def : d;
    }
    return def;
}

QString jAsStr(const Json& v)
{
    if (v.is_string())
        return fromStd(v.get_ref<const std::string&>());
    if (v.is_number_integer())
        return QString::number(v.get<long long>());
    if (v.is_number_unsigned())
        return QString::number(v.get<unsigned long long>());
    if (v.is_number_float())
        return QString::number(v.get<double>());
    if (v.is_boolean())
        return v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

QString jStr(const Json& o, std::string_view key, const QString& def)
{
    const Json* v = jFind(o, key);
    if (!v || v->is_null())
        return def;
    return jAsStr(*v);
}

QString KeyFinder::strIn(const Json& o)
{
    const Json* v = in(o);
    return !v || v->is_null() ? QString() : jAsStr(*v);
}

bool jAsBool(const Json& v)
{
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number_float())
        return v.get<double>() != 0.0;
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        // Any other text is read as an integer: "false" gives 0 and so false, while "2" gives
        // true.
        if (s == "true" || s == "True")
            return true;
        return textToInt(s, 0) != 0;
    }
    // Integer and unsigned values are true when non-zero. Arrays and objects read as 0, and so
    // false.
    return jAsInt64(v, 0) != 0;
}

bool jBool(const Json& o, std::string_view key, bool def)
{
    const Json* v = jFind(o, key);
    if (!v || v->is_null())
        return def;
    return jAsBool(*v);
}

bool jFlag1(const Json& o, std::string_view key)
{
    const Json* v = jFind(o, key);
    // An absent key is false, and so is null, which reads as 0. Otherwise the value must read as
    // exactly 1: "1" and 1.5 give true, while 2 gives false.
    if (!v)
        return false;
    if (v->is_boolean())
        return v->get<bool>();
    return jAsInt64(*v, 0) == 1;
}

const Json& jArr(const Json& o, std::string_view key)
{
    // A static empty array, so the returned reference stays valid after the call.
    static const Json empty = Json::array();
    const Json* v = jFind(o, key);
    return (v && v->is_array()) ? *v : empty;
}

Json& jArrMut(Json& o, std::string_view key)
{
    // operator[] adds the key, with a null value, when it is missing.
    Json& v = o[std::string(key)];
    if (!v.is_array())
        v = Json::array();
    return v;
}

void jSet(Json& o, std::string_view key, const QString& v) { o[std::string(key)] = toStd(v); }

std::string dropTrailingCommas(const std::string& in)
{
    std::string out;
    out.reserve(in.size());
    bool inString = false, escape = false;
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (inString) {
            out += c;
            // A backslash escapes the next character, so an escaped quote does not end the string.
            if (escape)
                escape = false;
            else if (c == '\\')
                escape = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            out += c;
            continue;
        }
        // Comments are passed through untouched; the parser drops them.
        if (c == '/' && i + 1 < in.size() && (in[i + 1] == '*' || in[i + 1] == '/')) {
            // A line comment stops before its '\n', which is then copied as an ordinary character.
            // i is set to end - 1 because the loop's ++i moves it on to end.
            size_t end = in[i + 1] == '*' ? in.find("*/", i + 2) : in.find('\n', i + 2);
            end = end == std::string::npos ? in.size() : end + (in[i + 1] == '*' ? 2 : 0);
            out.append(in, i, end - i);
            i = end - 1;
            continue;
        }
        if (c == ',') {
            // Look past white space and comments for the next significant character.
            size_t j = i + 1;
            while (j < in.size()) {
                if (in[j] == ' ' || in[j] == '\t' || in[j] == '\r' || in[j] == '\n') {
                    ++j;
                } else if (in[j] == '/' && j + 1 < in.size() && in[j + 1] == '*') {
                    size_t e = in.find("*/", j + 2);
                    j = e == std::string::npos ? in.size() : e + 2;
                } else if (in[j] == '/' && j + 1 < in.size() && in[j + 1] == '/') {
                    size_t e = in.find('\n', j + 2);
                    j = e == std::string::npos ? in.size() : e;
                } else {
                    break;
                }
            }
            if (j < in.size() && (in[j] == ']' || in[j] == '}'))
                continue;
        }
        out += c;
    }
    return out;
}

bool parseJsonLenient(const QByteArray& text, Json& out, QString* error)
{
    const char* begin = text.constData();
    const char* end = begin + text.size();
    // A UTF-8 byte order mark is skipped.
    if (text.startsWith("\xEF\xBB\xBF"))
        begin += 3;
    if (parseJsonPlain(begin, end, out))
        return true;
    // Other JSON (comments, text outside ASCII) as it stands; the pass that
    // drops trailing commas only when that fails.
    Json strict = Json::parse(begin, end, nullptr, false, true);
    if (!strict.is_discarded()) {
        out = std::move(strict);
        return true;
    }
    const std::string s(begin, end);
    try {
        // Exceptions are allowed on this last try, so the parser's message can be passed back
        // through error.
        Json j = Json::parse(dropTrailingCommas(s), nullptr, true, true);
        out = std::move(j);
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

// ensure_ascii escapes everything outside ASCII, and invalid UTF-8 is replaced rather than thrown
// on. The output is plain ASCII JSON, which parseJsonPlain takes when it is read back.
std::string dumpJson(const Json& j) { return j.dump(2, ' ', true, Json::error_handler_t::replace); }

QByteArray dumpJsonBytes(const Json& j)
{
    std::string s = dumpJson(j);
    return QByteArray(s.data(), qsizetype(s.size()));
}

} // namespace kestrova
