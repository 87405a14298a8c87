#include "model/IdStamp.h"
#include "model/IniFile.h"
#include "model/Json.h"
#include "model/TextCodec.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace kestrova;

TEST(Json, TolerantAccessors)
{
    Json o = Json::parse(R"({"a": 5, "b": "12", "c": -1, "d": true, "e": "x", "f": 2.7, "g": null, "h": 1})");
    EXPECT_EQ(jInt(o, "a"), 5);
    EXPECT_EQ(jInt(o, "b"), 12);
    EXPECT_EQ(jInt(o, "missing"), 0);
    EXPECT_EQ(jInt(o, "e"), 0);
    EXPECT_EQ(jInt(o, "f"), 2);
    EXPECT_EQ(jInt(o, "g"), 0);
    EXPECT_TRUE(jBool(o, "c"));
    EXPECT_TRUE(jBool(o, "d"));
    EXPECT_FALSE(jBool(o, "missing"));
    EXPECT_FALSE(jFlag1(o, "c")); // -1 is "true" for most readers, not for the sheets
    EXPECT_TRUE(jFlag1(o, "h"));
    EXPECT_TRUE(jFlag1(o, "d"));
    EXPECT_EQ(jStr(o, "a"), QStringLiteral("5"));
    EXPECT_EQ(jStr(o, "missing"), QString());
    EXPECT_TRUE(jArr(o, "a").empty());

    // Numbers beyond the integer types saturate instead of wrapping round (or
    // being converted with undefined results).
    const Json big = Json::parse(R"({"huge": 1e300, "tiny": -1e300, "text": "1e30", "wide": 4294967304, "low": -4294967304})");
    EXPECT_EQ(jInt64(big, "huge"), std::numeric_limits<long long>::max());
    EXPECT_EQ(jInt64(big, "tiny"), std::numeric_limits<long long>::min());
    EXPECT_EQ(jInt64(big, "text"), std::numeric_limits<long long>::max());
    EXPECT_EQ(jInt64(big, "wide"), 4294967304LL);
    EXPECT_EQ(jInt(big, "wide"), std::numeric_limits<int>::max());
    EXPECT_EQ(jInt(big, "low"), std::numeric_limits<int>::min());
    EXPECT_EQ(jInt(big, "huge"), std::numeric_limits<int>::max());
}

TEST(Json, CommentsTrailingCommasAndEscapedOutput)
{
    QByteArray text = "/* catalogue */ {\"list\": [1, 2, /* c */ ], \"s\": \"a,]\", // note\n \"o\": {\"k\": 1,},}";
    Json j;
    ASSERT_TRUE(parseJsonLenient(text, j));
    EXPECT_EQ(j["list"].size(), 2u);
    EXPECT_EQ(j["s"], "a,]");
    Json bad;
    EXPECT_FALSE(parseJsonLenient("{\"a\": ", bad));

    Json u;
    u["name"] = toStd(QString::fromUtf8("节目"));
    EXPECT_EQ(dumpJson(u), "{\n  \"name\": \"\\u8282\\u76ee\"\n}");
}

namespace {

// Same value and same kind of value all the way down (1 unsigned is not 1 signed here).
bool sameJson(const Json& a, const Json& b)
{
    if (a.type() != b.type())
        return false;
    if (a.is_object()) {
        if (a.size() != b.size())
            return false;
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !sameJson(i.value(), j.value()))
                return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameJson(a[i], b[i]))
                return false;
        return true;
    }
    if (a.is_number_float())
        return std::memcmp(&a.get_ref<const double&>(), &b.get_ref<const double&>(), sizeof(double)) == 0;
    return a == b;
}

struct RandomJson {
    quint32 seed;
    quint32 next()
    {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    }
    std::string key()
    {
        static const char* const keys[] = {"Area_X", "Area_lstfile", "k", "", "Pro_name", "a\"b", "\xC3\xA9",
                                           "key with spaces and more than sixteen"};
        return keys[next() % 8];
    }
    std::string text()
    {
        std::string s;
        const int n = int(next() % 24);
        for (int i = 0; i < n; ++i) {
            const quint32 r = next() % 40;
            if (r < 30)
                s += char(' ' + next() % 95);
            else if (r < 34)
                s += "\n\t\"\\/\b\f\r\x01"[next() % 9];
            else if (r < 37)
                s += "\xC3\xA9"; // written escaped, or raw
            else
                s += "\xF0\x9F\x98\x80"; // beyond 16 bits: a surrogate pair when escaped
        }
        return s;
    }
    Json value(int depth)
    {
        switch (next() % (depth > 4 ? 6 : 8)) {
        case 0: return nullptr;
        case 1: return next() % 2 == 0;
        case 2: return Json(qint64(next()) - (1 << 23));
        case 3: return Json(quint64(next()) * 1000003ull * (next() % 3 ? 1 : 0xFFFFFFull));
        case 4: return Json(double(qint32(next())) / double(1 + next() % 1000) * std::pow(10.0, int(next() % 40) - 20));
        case 5: return text();
        case 6: {
            Json a = Json::array();
            for (int i = int(next() % 6); i > 0; --i)
                a.push_back(value(depth + 1));
            return a;
        }
        default: {
            Json o = Json::object();
            for (int i = int(next() % 12); i > 0; --i)
                o[key() + std::to_string(next() % 20)] = value(depth + 1);
            return o;
        }
        }
    }
};

} // namespace

TEST(Json, PlainParserGivesWhatNlohmannGives)
{
    RandomJson random{17};
    std::vector<std::string> texts;
    for (int round = 0; round < 300; ++round) {
        const Json v = random.value(0);
        texts.push_back(v.dump(2, ' ', true)); // as the program writes documents
        texts.push_back(v.dump(-1, ' ', true));
        texts.push_back(v.dump(1, '\t', false)); // raw UTF-8: left to nlohmann
    }
    // Numbers, escapes and repeated keys written by hand.
    const char* const handWritten[] = {
        R"({"a": 1, "b": 2, "a": 3})",
        R"({"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9,"k3":[1]})",
        // Records of one shape, then one of the same size with a key twice.
        R"([{"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9}, {"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9},
            {"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"a":0}, {"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9}])",
        R"([0, -0, 1.0, -1.5e3, 2E-2, 18446744073709551615, 18446744073709551616, -9223372036854775808,
            -9223372036854775809, 1e308, 123456789012345678901234567890])",
        R"("\ud83d\ude00 \u0041\u00e9\u8282 \/")",
        " \r\n\t [ ] ",
        "{}",
        R"([{}, [[]], {"": {}}])",
        "true",
        "null",
        "-12",
    };
    for (const char* t : handWritten)
        texts.push_back(t);

    int plainTaken = 0;
    for (const std::string& t : texts) {
        const Json expected = Json::parse(t);
        Json fast;
        if (parseJsonPlain(t.data(), t.data() + t.size(), fast)) {
            ++plainTaken;
            EXPECT_TRUE(sameJson(fast, expected)) << t;
        }
        Json lenient;
        ASSERT_TRUE(parseJsonLenient(QByteArray::fromStdString(t), lenient)) << t;
        EXPECT_TRUE(sameJson(lenient, expected)) << t;
    }
    // Everything written escaped takes the plain path.
    EXPECT_GE(plainTaken, 600);

    // What the plain parser leaves alone; the lenient reading still gives nlohmann's answer.
    const char* const notPlain[] = {
        R"({"a": 1,})", "[1, 2 /* two */]", "// note\n{}", R"({"a": 01})", R"({"a": 1e999})",
        R"("\ud800")", R"("\udc00x")", "\"tab\there\"", "\"caf\xC3\xA9\"", "[1 2]", "", R"({"a" 1})",
        "nul", "[1,]", R"("\x")",
    };
    for (const char* t : notPlain) {
        Json out = 42;
        EXPECT_FALSE(parseJsonPlain(t, t + std::strlen(t), out)) << t;
        EXPECT_EQ(out, 42) << t;
        const Json strict = Json::parse(t, nullptr, false, true);
        if (!strict.is_discarded()) {
            Json lenient;
            ASSERT_TRUE(parseJsonLenient(QByteArray(t), lenient)) << t;
            EXPECT_TRUE(sameJson(lenient, strict)) << t;
        }
    }
}

// The plain parser looks at sixteen bytes a step for white space and for
// the end of a string, and hands what it does not take to nlohmann's. At
// every place of those steps, at the end of the text, at its depth limit and
// at the edges of the number range, it gives nlohmann's answer or none.
TEST(Json, PlainParserAtItsEdgesGivesWhatNlohmannGives)
{
    std::vector<std::string> texts;
    const std::string spaceKinds[] = {" ", "\n", "\t", "\r\n"};
    for (int n = 0; n <= 40; ++n) {
        // Runs of white space before, inside and after a document, and runs that end the text.
        const std::string run = std::string(size_t(n), ' ');
        const std::string mixed = spaceKinds[n % 4] + run + spaceKinds[(n + 1) % 4];
        texts.push_back(run + "{" + run + "\"k\"" + run + ":" + run + "[" + run + "1" + run + "," + run + "true" + run
                        + "]" + run + "}" + run);
        texts.push_back(mixed + "[" + mixed + "]" + mixed);
        texts.push_back("[1," + run); // cut off inside the run
        texts.push_back(run);         // nothing but white space
        texts.push_back(run + "x");   // not JSON after the run
        // Strings of every length with an escape, or a byte the plain run stops at, at every place.
        const char* const stops[] = {"\\\"", "\\\\", "\\n", "\\u00e9", "\\ud83d\\ude00", "\\/", "\xC3\xA9", "\x01", "\x7F"};
        for (int at = 0; at <= n; at += (n < 20 ? 1 : 7)) {
            const std::string before(size_t(at), 'a'), after(size_t(n - at), 'b');
            const char* stop = stops[size_t(n + at) % std::size(stops)];
            texts.push_back("{\"" + before + stop + after + "\": \"" + after + stop + before + "\"}");
            texts.push_back("[\"" + before + "\"," + "\"" + before + stop + after + "\"]");
        }
        texts.push_back("\"" + std::string(size_t(n), 'q') + "\"");
        texts.push_back("\"" + std::string(size_t(n), 'q')); // a string the text ends in
    }
    // Nesting up to the plain parser's limit and beyond (nlohmann takes any depth).
    for (int depth : {255, 256, 257, 300}) {
        texts.push_back(std::string(size_t(depth), '[') + std::string(size_t(depth), ']'));
        std::string objects;
        for (int i = 0; i < depth; ++i)
            objects += "{\"a\":";
        objects += "0" + std::string(size_t(depth), '}');
        texts.push_back(objects);
    }
    // The edges of the number range: beyond 64 bits, the smallest and largest
    // doubles and what lies beyond them, negative zero.
    for (const char* number :
         {"0", "-0", "0.0", "-0.0", "0e0", "1E+2", "1e-2", "9223372036854775807", "9223372036854775808",
          "-9223372036854775808", "-9223372036854775809", "18446744073709551615", "18446744073709551616",
          "4.9406564584124654e-324", "2.4703282292062328e-324", "2.4703282292062327e-324", "1e-400", "-1e-400",
          "2.2250738585072011e-308", "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308",
          "1e309", "-1e309", "0.1", "123456789.123456789e-5", "1.", ".5", "+1", "1e", "-"}) {
        texts.push_back(number);
        texts.push_back(std::string("{\"n\": [") + number + ", " + number + "]}");
    }

    int plainTaken = 0;
    for (const std::string& t : texts) {
        const Json expected = Json::parse(t, nullptr, false);
        Json fast = 42;
        if (parseJsonPlain(t.data(), t.data() + t.size(), fast)) {
            ++plainTaken;
            ASSERT_FALSE(expected.is_discarded()) << t;
            EXPECT_TRUE(sameJson(fast, expected)) << t;
        } else {
            EXPECT_EQ(fast, 42) << t; // untouched
        }
        Json lenient;
        if (!expected.is_discarded()) {
            ASSERT_TRUE(parseJsonLenient(QByteArray::fromStdString(t), lenient)) << t;
            EXPECT_TRUE(sameJson(lenient, expected)) << t;
        }
    }
    EXPECT_GT(plainTaken, 0);
}

TEST(Json, KeyFinderReadsAsTheAccessorsDo)
{
    const Json records = Json::parse(R"([{"a": 1, "b": "x", "c": 3}, {"b": "y", "a": "7", "c": 4}, {"c": 5}, 12,
                                          {"a": null, "b": 2}])");
    KeyFinder a("a"), b("b");
    for (const Json& r : records) {
        EXPECT_EQ(a.intIn(r, -1), jInt(r, "a", -1)) << r.dump();
        EXPECT_EQ(b.strIn(r), jStr(r, "b")) << r.dump();
        EXPECT_EQ(a.in(r), jFind(r, "a")) << r.dump();
    }
}

TEST(IniFile, ProfileBehaviour)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("; comment\r\n[Main]\r\nA=1\r\n\r\nB = text \r\n[Other]\r\nX=-5abc\r\nY=abc\r\n");
    }
    IniFile ini(path);
    EXPECT_EQ(ini.readInteger("main", "a", 9), 1);
    EXPECT_EQ(ini.readString("MAIN", "b"), QStringLiteral("text"));
    EXPECT_EQ(ini.readInteger("Other", "X", 9), -5);
    EXPECT_EQ(ini.readInteger("Other", "Y", 9), 0);
    EXPECT_EQ(ini.readInteger("Other", "Z", 9), 9);
    EXPECT_EQ(ini.readString("None", "Z", "d"), QStringLiteral("d"));

    ASSERT_TRUE(ini.writeInteger("Main", "C", 3));  // appended to its section
    ASSERT_TRUE(ini.writeString("main", "A", "2")); // replaced in place
    ASSERT_TRUE(ini.writeString("New", "K", "v"));  // new section at the end
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("; comment\r\n[Main]\r\nA=2\r\n\r\nB = text \r\nC=3\r\n[Other]\r\nX=-5abc\r\nY=abc\r\n\r\n[New]\r\nK=v\r\n"));
}

TEST(IdStamp, WallClockThatGoesBackStillGivesNewStamps)
{
    // When daylight saving ends, 02:00 to 03:00 comes twice; a clock can be
    // set back as well. The text shows the wall clock, so the rule follows it.
    qint64 last = std::numeric_limits<qint64>::min();
    const QDate day(2026, 10, 25);
    EXPECT_EQ(NextIdStamp(QDateTime(day, QTime(2, 30, 0, 0)), last), QStringLiteral("1025023000000"));
    EXPECT_EQ(NextIdStamp(QDateTime(day, QTime(2, 30, 0, 0)), last), QStringLiteral("1025023000001"));
    EXPECT_EQ(NextIdStamp(QDateTime(day, QTime(2, 29, 59, 999)), last), QStringLiteral("1025023000002"));
    EXPECT_EQ(NextIdStamp(QDateTime(day, QTime(1, 0)), last), QStringLiteral("1025023000003"));
    // Once the clock is past the last stamp, stamps follow it again.
    EXPECT_EQ(NextIdStamp(QDateTime(day, QTime(3, 0, 0, 5)), last), QStringLiteral("1025030000005"));
    // The millisecond part carries into the seconds, minutes and the date.
    last = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999), Qt::UTC).toMSecsSinceEpoch();
    EXPECT_EQ(NextIdStamp(QDateTime(QDate(2026, 12, 31), QTime(23, 0)), last), QStringLiteral("0101000000000"));
}

TEST(IdStamp, FormatAndUniqueness)
{
    EXPECT_EQ(IdStampOf(QDateTime(QDate(2026, 3, 7), QTime(14, 25, 30, 45))), QStringLiteral("0307142530045"));
    QSet<QString> seen;
    for (int i = 0; i < 5000; ++i) {
        QString s = IdStamp();
        ASSERT_EQ(s.size(), 13);
        ASSERT_FALSE(seen.contains(s)) << s.toStdString();
        seen.insert(s);
    }
}

TEST(TextCodec, GbkAndBoms)
{
    QString zh = QString::fromUtf8("中文A");
    EXPECT_EQ(toAnsi(zh).toHex(), QByteArray("d6d0cec441"));
    EXPECT_EQ(fromAnsi(QByteArray::fromHex("d6d0cec441")), zh);
    EXPECT_EQ(toAnsi(QString::fromUtf8("a\xF0\x9F\x98\x80" "b")), QByteArray("a?b"));
}

// One reading of text files: a mark decides; without one, valid UTF-8 is
// UTF-8 and anything else GBK. Whether the text holds the file whole is told.
TEST(TextCodec, TextFilesAreReadByTheirMarkOrAsUtf8OrGbk)
{
    const struct {
        const char* what;
        QByteArray bytes;
        QString text;
        bool lossless;
    } cases[] = {
        {"UTF-16 LE mark", QByteArray::fromHex("fffe41004200"), QStringLiteral("AB"), true},
        {"UTF-16 BE mark", QByteArray::fromHex("feff00410042"), QStringLiteral("AB"), true},
        {"UTF-8 mark", QByteArray::fromHex("efbbbfe4b8ad"), QString::fromUtf8("中"), true},
        {"no mark, valid UTF-8", QByteArray::fromHex("436166c3a920e282ac35"), QString::fromUtf8("Café €5"), true},
        {"no mark, GBK", QByteArray::fromHex("d6d0cec441"), QString::fromUtf8("中文A"), true},
        {"no mark, plain ASCII", QByteArray("plain"), QStringLiteral("plain"), true},
        {"no mark, UTF-8 cut short at the end: GBK", QByteArray::fromHex("41e282"), QString::fromUtf8("A\u9227"),
         true},
        {"empty", QByteArray(), QString(), true},
        {"UTF-16 with a last odd byte", QByteArray::fromHex("fffe410042"), QString::fromUtf8("A\uFFFD"), false},
        {"UTF-8 mark, then a byte that is no UTF-8", QByteArray::fromHex("efbbbf41ff"), QString::fromUtf8("A\uFFFD"),
         false},
        {"GBK cut after a lead byte", QByteArray::fromHex("41d6"), QStringLiteral("A"), false},
    };
    for (const auto& c : cases) {
        bool lossless = !c.lossless;
        EXPECT_EQ(decodeTextFile(c.bytes, &lossless), c.text) << c.what;
        EXPECT_EQ(lossless, c.lossless) << c.what;
    }
}
