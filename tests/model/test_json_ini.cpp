#include "model/IdStamp.h"
#include "model/IniFile.h"
#include "model/Json.h"
#include "model/TextCodec.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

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
    EXPECT_EQ(decodeZoneText(QByteArray::fromHex("fffe41004200")), QStringLiteral("AB"));
    EXPECT_EQ(decodeZoneText(QByteArray::fromHex("feff00410042")), QStringLiteral("AB"));
    EXPECT_EQ(decodeZoneText(QByteArray::fromHex("efbbbfe4b8ad")), QString::fromUtf8("中"));
    EXPECT_EQ(decodeZoneText(QByteArray::fromHex("d6d0")), QString::fromUtf8("中"));
}
