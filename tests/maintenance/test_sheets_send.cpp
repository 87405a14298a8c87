// The sheets on the main road: the operator renames a program, gives it a
// play time and days and a border, sets a zone's effect and speed, and sends;
// the controller receives what the sheets show, and nothing of a program
// whose stored values it cannot take.
#include "test_maintenance_fixture.h"

#include "editor/test_sheet_fixture.h"

#include "convert/BorderPatterns.h"
#include "convert/ProgramFile.h"
#include "model/FieldWriter.h"
#include "support/ConvertFixtures.h"
#include "support/JsonFiles.h"

#include <QDateEdit>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class SheetsSendTest : public MaintenanceWindowTest {
protected:
    QTreeWidgetItem* programNode() const { return screenNode(0)->child(0); }
};

} // namespace

TEST_F(SheetsSendTest, TheControllerReceivesWhatTheSheetsShow)
{
    LoadBorderBitmaps(23, 47);
    open();
    QApplication::setActiveWindow(w.get());
    // The font zone shows a text file.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Documents"))));
    QFile text(path(QStringLiteral("Documents/menu.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray("\xFF\xFE", 2) + QByteArray("S\0o\0u\0p\0", 8));
    text.close();
    ASSERT_TRUE(w->store()
                    .Edit(EditTarget::Zone(0, 0, 0), "Area_lstfile",
                          Json::array({MakeZoneFileEntry(text.fileName(), 5)}))
                    .applied);

    // The program: its name, two minutes of play on weekdays, a border.
    selectNode(programNode());
    operate(named(*w, "tntedtPro_Name"), Input::type(QStringLiteral("Lunch")));
    operate(named(*w, "tntrabtn_Pro_TimespanLength"), Input::click());
    operate(named(*w, "rzspnedt_Pro_TimespanLength"), Input::type(QStringLiteral("120")));
    operate(named(*w, "tntchk_Pro_Week"), Input::click());
    operate(named(*w, "tntchk_Pro_Sat"), Input::click());
    operate(named(*w, "tntchk_Pro_Sun"), Input::click());
    operate(named(*w, "tntchk_Pro_Frame"), Input::click());
    operate(named(*w, "tntcomb_Pro_FrameSingleColor"), Input::choose(4));
    EXPECT_EQ(programNode()->text(0), QStringLiteral("Lunch"));

    // The zone: "Move Left" at speed 4.
    selectNode(programNode()->child(0));
    ASSERT_EQ(w->PropertyPage->currentIndex(), 3);
    operate(named(*w, "tntcbb_AreaTw_ShowStyle"), Input::choose(2));
    operate(named(*w, "sptcombx_AreaTw_ShowSpeed"), Input::choose(3));

    selectScreen(0);
    trigger("tnttlbtn_Send_Program");
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone) << statusText().toStdString();
    const QList<ReceivedFile> files = emu.core().files();
    ASSERT_EQ(files.size(), 1);
    const QByteArray got = files[0].data;
    // What arrived is the saved program...
    const ConvertResult expected = ConvertProgramToFile(w->projectFolder(), 0, 0, 7);
    ASSERT_TRUE(expected.ok) << expected.reason.toStdString();
    EXPECT_EQ(got, expected.bytes);
    // ...and the saved program is what the sheets show: 120 s, one run, every
    // day, Monday to Friday, no period, a border of pattern 5.
    EXPECT_EQ(got.mid(10, 3).toHex(), QByteArray("780001"));
    EXPECT_EQ(uchar(got[21]), 0x3E);
    const Json program = programOnDisk(*w);
    EXPECT_EQ(program["Pro_name"], "Lunch");
    EXPECT_EQ(program["Pro_tagFrameSetting"][0]["Pro_Frame_DispFlag"], 1);
    EXPECT_EQ(program["Pro_tagFrameSetting"][0]["Pro_Frame_DispLine"], 4);
    EXPECT_EQ(program["Pro_tagFrameSetting"][0]["Pro_Frame_DispWidth"], SingleColorPatterns()[4].height());
    const Json zone = program["Pro_lstArea"][0];
    EXPECT_EQ(zone["Area_Stunt"], 2);
    EXPECT_EQ(zone["Area_Speed"], 3);
    // The border flag follows the schedule (no period: one 00 byte).
    EXPECT_EQ(uchar(got[22]), 0x00);
    EXPECT_EQ(uchar(got[23]), 0x01);
}

// A program document holding 30 February: the sheet shows the 28th, an
// unrelated edit keeps the 30th on disk, and the send is refused with the
// reason, naming the key and the program; the controller receives nothing.
TEST_F(SheetsSendTest, AStoredDateThatDoesNotExistIsRefusedAndNothingIsSent)
{
    open();
    const QString document = jStr(w->store().screen(0), "Screen_ProjectName");
    w.reset();
    Json doc = ReadJsonFile(document);
    Json& stored = doc["Project"][0];
    ASSERT_FALSE(stored.is_null());
    for (const auto& [key, value] : {std::pair{"Pro_playDay_Year", 2031}, std::pair{"Pro_playDay_Month", 2},
                                     std::pair{"Pro_playDay_Day", 30}, std::pair{"Pro_endDay_Year", 2032},
                                     std::pair{"Pro_endDay_Month", 1}, std::pair{"Pro_endDay_Day", 1}})
        stored[key] = value;
    ASSERT_TRUE(writeFileAtomic(document, dumpJsonBytes(doc)));
    open();
    QApplication::setActiveWindow(w.get());

    selectNode(programNode());
    EXPECT_EQ(named<QDateEdit>(*w, "tntdtmpckr_Pro_LifespanStart")->date(), QDate(2031, 2, 28));
    operate(named(*w, "tntedtPro_Name"), Input::type(QStringLiteral("Evening")));
    const Json program = programOnDisk(*w);
    EXPECT_EQ(program["Pro_name"], "Evening");
    EXPECT_EQ(program["Pro_playDay_Month"], 2);
    EXPECT_EQ(program["Pro_playDay_Day"], 30);

    selectScreen(0);
    trigger("tnttlbtn_Send_Program");
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotFailed) << statusText().toStdString();
    const QString reason = ValueDoesNotFitReason(30, QStringLiteral("Pro_playDay_Day"), {1, 28},
                                                 T("the program \"%1\"").arg(QStringLiteral("Evening")));
    EXPECT_TRUE(reason.contains(QStringLiteral("\"Pro_playDay_Day\"")) && reason.contains(QStringLiteral("\"Evening\"")));
    EXPECT_EQ(statusText().toStdString(),
              (T("Converting the program data") + T(" failed!") + "(" + reason + ")").toStdString());
    EXPECT_TRUE(emu.core().files().isEmpty());
    EXPECT_EQ(programOnDisk(*w)["Pro_playDay_Day"], 30);
}
