// The read-parameters reply without the dialog: which fields a reply of a
// given length holds, and the export of the read values into a screen.
#include "model/ControllerCatalogue.h"
#include "model/Json.h"
#include "model/Language.h"
#include "screens/logic/ReadBack.h"
#include "support/ReadBackReply.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

ReadBackFields sample()
{
    ReadBackFields f;
    f.address = 0x0102;
    f.typeCode = 0x63; // QV-M23: 640 x 96 in three colours fits it
    f.baudCode = 3;
    f.width = 0x0280;
    f.height = 0x0060;
    f.colorMask = 7;
    f.dataPolarity = 1;
    f.oePolarity = 1;
    f.frequency = 2;
    f.rowOrder = 2;
    f.dataFlow = 1;
    f.lineBlanking = 4;
    f.scanStyle = 4;
    f.scanItem = 1;
    return f;
}

Json screenList()
{
    Json hall = Json::object();
    hall["Screen_name"] = "Hall";
    hall["Com_address"] = 7;
    Json gate = Json::object();
    gate["Screen_name"] = "Gate";
    gate["Com_address"] = 1;
    gate["Screen_controllerName"] = "LED00001";
    gate["Screen_control"] = 0x53;
    gate["Screen_Width"] = 384;
    gate["Screen_Height"] = 64;
    gate["Screen_color"] = 1;
    gate["Com_baudrate"] = 57600;
    gate["Screen_scanstyle"] = 16;
    gate["Screen_scandata"] = 0;
    return Json::array({hall, gate});
}

// The export of a reply into screen s of the list, as the dialog stores it.
ReadBackExport exportInto(Json& list, int s, const QByteArray& reply,
                          const ControllerTypeTable& catalogue = ControllerTypeTable::builtin())
{
    const ReadBackExport done = ExportReadBack(DecodeReadBackReply(reply), list, s, catalogue);
    if (done.stored)
        for (const auto& [key, value] : done.values)
            list[size_t(s)][key] = value;
    return done;
}

} // namespace

TEST(ReadBack, EachFieldIsReadOnlyWhenTheReplyReachesIt)
{
    const QByteArray reply = ReadBackReply(sample());
    ASSERT_EQ(reply.size(), 22);
    const ReadBackValues all = DecodeReadBackReply(reply);
    EXPECT_EQ(all.address, 0x0102);
    EXPECT_EQ(all.typeCode, 0x63);
    EXPECT_EQ(all.baudCode, 3);
    EXPECT_EQ(all.width, 640);
    EXPECT_EQ(all.height, 96);
    EXPECT_EQ(all.colorMask, 7);
    EXPECT_EQ(all.dataPolarity, 1);
    EXPECT_EQ(all.oePolarity, 1);
    EXPECT_EQ(all.frequency, 2);
    EXPECT_EQ(all.rowOrder, 2);
    EXPECT_EQ(all.dataFlow, 1);
    EXPECT_EQ(all.lineBlanking, 4);
    EXPECT_EQ(all.scanStyle, 4);
    EXPECT_EQ(all.scanItem, 1);
    EXPECT_TRUE(all.exportable());

    // length -> the last field it holds (a 16-bit field needs both bytes)
    const std::pair<int, const std::optional<int> ReadBackValues::*> last[] = {
        {7, &ReadBackValues::address},       {8, &ReadBackValues::typeCode},   {9, &ReadBackValues::baudCode},
        {11, &ReadBackValues::width},        {13, &ReadBackValues::height},    {14, &ReadBackValues::colorMask},
        {15, &ReadBackValues::dataPolarity}, {16, &ReadBackValues::oePolarity}, {17, &ReadBackValues::frequency},
        {18, &ReadBackValues::rowOrder},     {19, &ReadBackValues::dataFlow},  {20, &ReadBackValues::lineBlanking},
        {21, &ReadBackValues::scanStyle},    {22, &ReadBackValues::scanItem},
    };
    for (const auto& [length, member] : last) {
        const ReadBackValues v = DecodeReadBackReply(reply.left(length));
        EXPECT_TRUE((v.*member).has_value()) << length;
        const ReadBackValues shorter = DecodeReadBackReply(reply.left(length - 1));
        EXPECT_FALSE((shorter.*member).has_value()) << length - 1;
        EXPECT_EQ(v.exportable(), length >= 17) << length;
    }
    const ReadBackValues none = DecodeReadBackReply(reply.left(6));
    EXPECT_FALSE(none.address || none.typeCode || none.scanItem);
    EXPECT_FALSE(DecodeReadBackReply(QByteArray()).exportable());
}

TEST(ReadBack, BaudCodes)
{
    SwitchLanguage(1);
    EXPECT_EQ(BaudCodeText(0), QCoreApplication::translate("Kestrova", "Auto"));
    EXPECT_EQ(BaudCodeText(1), QStringLiteral("9600"));
    EXPECT_EQ(BaudCodeText(2), QStringLiteral("57600"));
    EXPECT_EQ(BaudCodeText(3), QStringLiteral("115200"));
    EXPECT_TRUE(BaudCodeText(4).isEmpty());
    EXPECT_EQ(BaudOfCode(0), 0);
    EXPECT_EQ(BaudOfCode(9), 0);
}

TEST(ReadBack, TheExportStoresWhatTheReplyHoldsInTheRecord)
{
    Json list = screenList();
    ASSERT_TRUE(exportInto(list, 1, ReadBackReply(sample())).stored);
    const Json& s = list[1];
    EXPECT_EQ(jInt(s, "Com_address"), 0x0102);
    EXPECT_EQ(jStr(s, "Screen_controllerName"), QStringLiteral("LED00258")); // in step with the address
    EXPECT_EQ(jInt(s, "Screen_control"), 0x63);
    EXPECT_EQ(jInt(s, "Com_baudrate"), 115200);
    EXPECT_EQ(jInt(s, "Screen_Width"), 640);
    EXPECT_EQ(jInt(s, "Screen_Height"), 96);
    EXPECT_EQ(jInt(s, "Screen_color"), 3);
    EXPECT_EQ(jInt(s, "Screen_da"), 1);
    EXPECT_EQ(jInt(s, "Screen_oe"), 1);
    EXPECT_EQ(jInt(s, "Screen_FreqPar"), 2);
    EXPECT_EQ(jInt(s, "Screen_roworder"), 2);
    EXPECT_EQ(jInt(s, "Screen_MirrorMode"), 1);
    EXPECT_EQ(jInt(s, "Screen_oefront"), 2); // the value 4 is the third entry
    EXPECT_EQ(jInt(s, "Screen_scanstyle"), 4);
    EXPECT_EQ(jInt(s, "Screen_scandata"), 1);
    EXPECT_EQ(list[0], screenList()[0]); // the other screen is untouched
}

TEST(ReadBack, WhatTheExportLeavesAlone)
{
    // baud code 0 ("Auto") and unknown codes leave the baud rate
    for (int code : {0, 7}) {
        ReadBackFields f = sample();
        f.baudCode = code;
        Json list = screenList();
        ASSERT_TRUE(exportInto(list, 1, ReadBackReply(f)).stored);
        EXPECT_EQ(jInt(list[1], "Com_baudrate"), 57600) << code;
    }
    // a type code of 63 or less (a type of an older catalogue) takes no scan setting
    ControllerTypeTable older;
    ASSERT_TRUE(older.loadFromText(R"({"ProtocolVer_List": [{"ProtocolVer": 1, "Controller_Type_List": [
        {"ControllerName": "Old", "Type_Value_1": 63, "Type_Value_2": 0, "Min_Width": 32, "Screen_Type_Count": 3,
         "Max_Area_3": 65536, "Max_Width_3": 2048, "Max_Height_3": 128}]}]})"));
    ReadBackFields low = sample();
    low.typeCode = 63;
    Json list = screenList();
    ASSERT_TRUE(exportInto(list, 1, ReadBackReply(low), older).stored);
    EXPECT_EQ(jInt(list[1], "Screen_control"), 63);
    EXPECT_EQ(jInt(list[1], "Screen_scanstyle"), 16);
    EXPECT_EQ(jInt(list[1], "Screen_scandata"), 0);
    // a reply of 16 bytes stores up to the OE polarity and nothing after it
    list = screenList();
    ASSERT_TRUE(exportInto(list, 1, ReadBackReply(sample()).left(16)).stored);
    EXPECT_EQ(jInt(list[1], "Screen_oe"), 1);
    EXPECT_FALSE(list[1].contains("Screen_FreqPar"));
    EXPECT_EQ(jInt(list[1], "Screen_scanstyle"), 16);
}

TEST(ReadBack, AnAddressOfAnotherScreenStoresNothing)
{
    ReadBackFields f = sample();
    f.address = 7; // Hall's
    Json list = screenList();
    const ReadBackExport done = exportInto(list, 1, ReadBackReply(f));
    EXPECT_FALSE(done.stored);
    EXPECT_EQ(done.conflictScreenName, QStringLiteral("Hall"));
    EXPECT_EQ(list, screenList());
    // its own address is no conflict
    f.address = 1;
    EXPECT_TRUE(exportInto(list, 1, ReadBackReply(f)).stored);
    // an index without a screen changes nothing
    Json untouched = screenList();
    EXPECT_FALSE(exportInto(untouched, 2, ReadBackReply(sample())).stored);
    EXPECT_EQ(untouched, screenList());
}

TEST(ReadBack, AValueNoControlOfTheEditorCouldHoldIsNotExported)
{
    SwitchLanguage(1);
    struct Case {
        int typeCode, width, height, colorMask;
        int replyLength;
        const char* says; // a part of the refusal; nullptr: exported
    };
    const Case cases[] = {
        // an uninitialised controller: no size, a code of no type
        {238, 0, 0, 0, 22, "238"},
        {0x63, 0, 0, 1, 22, "0 x 0"},
        {0x63, 0, 96, 7, 22, "0 x 96"},
        {0x63, 640, 0, 7, 22, "640 x 0"},
        {0x63, 16, 96, 7, 22, "16 x 96"},     // below the type's smallest width
        {0x63, 640, 256, 7, 22, "640 x 256"}, // taller than QV-M23 allows
        {0x63, 704, 96, 7, 22, "704 x 96"},   // wider than three colours allow at 96 rows
        // QV-M20 offers two colour types: three colours are no colour type of it
        {0x53, 384, 64, 7, 22, "QV-M20"},
        {0x53, 384, 64, 7, 22, "Three colors"},
        {0x53, 384, 64, 3, 22, nullptr},
        {0x53, 2048, 16, 1, 22, nullptr},     // QV-M20 at its largest width
        {0x63, 640, 96, 7, 22, nullptr},
        // a short reply: the stored size is checked against the type read
        {0x63, 640, 96, 7, 8, nullptr},
        {0x51, 640, 96, 7, 8, nullptr},       // 384 x 64 fits QV-M15 too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2x%3 mask %4, %5 bytes")
                         .arg(c.typeCode).arg(c.width).arg(c.height).arg(c.colorMask).arg(c.replyLength)
                         .toStdString());
        ReadBackFields f = sample();
        f.typeCode = c.typeCode;
        f.width = c.width;
        f.height = c.height;
        f.colorMask = c.colorMask;
        Json list = screenList();
        const ReadBackExport done = exportInto(list, 1, ReadBackReply(f).left(c.replyLength));
        if (c.says) {
            EXPECT_FALSE(done.stored);
            EXPECT_TRUE(done.refusal.contains(QString::fromLatin1(c.says))) << done.refusal.toStdString();
            EXPECT_TRUE(done.values.empty());
            EXPECT_EQ(list, screenList());
        } else {
            EXPECT_TRUE(done.stored) << done.refusal.toStdString();
            EXPECT_TRUE(done.refusal.isEmpty());
            EXPECT_EQ(jInt(list[1], "Screen_control"), c.typeCode);
        }
    }

    // A reply too short for the colour mask: the stored colour type is
    // checked against the type read.
    Json threeColors = screenList();
    threeColors[1]["Screen_color"] = 3;
    const Json before = threeColors;
    ReadBackFields f = sample();
    f.typeCode = 0x53;
    const ReadBackExport done = exportInto(threeColors, 1, ReadBackReply(f).left(8));
    EXPECT_FALSE(done.stored);
    EXPECT_TRUE(done.refusal.contains(QStringLiteral("Three colors"))) << done.refusal.toStdString();
    EXPECT_EQ(threeColors, before);
}
