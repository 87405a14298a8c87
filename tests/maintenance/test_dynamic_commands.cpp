// The dynamic-zone commands, pressed on the main window as the operator
// does: what the controller on loopback TCP receives, and what is refused.
#include "test_maintenance_fixture.h"

#include "editor/test_sheet_fixture.h"

#include "convert/DynamicData.h"
#include "convert/ProgramFile.h"
#include "support/ConvertFixtures.h"
#include "support/HexBytes.h"

#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

using namespace kestrova;
using namespace kestrova::test;

namespace {

constexpr int kFontZone = 0, kDynamicZone = 1, kDynamic2Zone = 2;

class DynamicCommandsTest : public MaintenanceWindowTest {
protected:
    // Screen 0 with program 0: a font zone, a dynamic zone and a dynamic zone
    // 2 side by side (no overlap), the program ticked; the tree rebuilt.
    void openWithZones()
    {
        open(true); // the font zone
        DocumentStore& st = w->store();
        for (int kind : {6, 7}) {
            const AddResult r = st.AddArea(0, 0, kind);
            ASSERT_TRUE(r.added) << r.refusal.toStdString();
        }
        for (int z = 0; z < 3; ++z)
            place(z, z * 32, 0, 32, 16);
        w->ReadDeviceSP();
        selectScreen(0);
    }

    void place(int zone, int x, int y, int width, int height)
    {
        ASSERT_TRUE(w->store()
                        .Edit(EditTarget::Zone(0, 0, zone),
                              {{"Area_X", x}, {"Area_Y", y}, {"Area_Width", width}, {"Area_Height", height}})
                        .applied);
    }

    QTreeWidgetItem* zoneNode(int zone, int program = 0) const { return screenNode(0)->child(program)->child(zone); }

    // A zone text file in the documents folder (UTF-16 with its mark).
    QString textFile(const QString& name, const QString& text)
    {
        QDir().mkpath(path(QStringLiteral("Documents")));
        const QString file = path(QStringLiteral("Documents/") + name);
        QByteArray bytes("\xFF\xFE", 2);
        for (QChar c : text) {
            bytes.append(char(c.unicode() & 0xFF));
            bytes.append(char(c.unicode() >> 8));
        }
        EXPECT_TRUE(writeFileAtomic(file, bytes));
        return file;
    }

    void setFiles(int zone, const Json& files, int program = 0)
    {
        ASSERT_TRUE(w->store().Edit(EditTarget::Zone(0, program, zone), "Area_lstfile", files).applied);
    }

    // Runs a command and waits for the screen's request to end.
    void press(const std::function<void()>& command)
    {
        prompt.messages.clear();
        command();
        ASSERT_TRUE(waitIdle());
    }

    // What the message boxes said, joined.
    std::string said() const { return prompt.messages.join(QLatin1Char('|')).toStdString(); }

    QListWidget* pageList() const
    {
        return w->findChild<QListWidget*>(QStringLiteral("tntlstbox_AreaDY2_FileList"));
    }
};

} // namespace

TEST_F(DynamicCommandsTest, SendDynamicAndDeleteAllCarryTheScreensDynamicZones)
{
    open(true); // one font zone, no dynamic zone
    // No dynamic zone: a count of 0, sent all the same; the delete always the same bytes.
    press([&] { trigger("tnttlbtn_SendDynamic"); });
    press([&] { trigger("tntmntm_DeleteAllDynamicZone"); });
    EXPECT_EQ(emu.core().payloadsOf(CommandId::DynamicAreaData),
              (QList<QByteArray>{hex("A3 06 01 02 00 00 00"), hex("A3 06 01 02 00 FF 00")}))
        << statusText().toStdString();
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone);
    EXPECT_EQ(said(), "");

    // A dynamic zone with a text: its data as the conversion builds it.
    DocumentStore& st = w->store();
    ASSERT_TRUE(st.AddArea(0, 0, 6).added);
    place(0, 0, 0, 32, 16);
    place(1, 32, 0, 32, 16);
    setFiles(1, Json::array({MakeZoneFileEntry(textFile("news.txt", "Hello"), 5)}));
    const ConvertResult expected = BuildDynamicAreaData(st, 0, false);
    ASSERT_TRUE(expected.ok) << expected.reason.toStdString();
    ASSERT_EQ(expected.bytes.mid(5, 2), hex("00 01")); // one zone
    press([&] { trigger("tnttlbtn_SendDynamic"); });
    EXPECT_EQ(emu.core().payloadsOf(CommandId::DynamicAreaData).value(2), expected.bytes);

    // Zones that overlap in a ticked program: refused with the two zones
    // named, nothing sent, and the status pane says so.
    place(1, 16, 0, 32, 16);
    const int frames = emu.core().frames().size();
    const QString zones = T("The zones \"%1\" and \"%2\" of the program \"%3\" overlap.")
                              .arg(jStr(st.area(0, 0, 0), "Area_Name"), jStr(st.area(0, 0, 1), "Area_Name"),
                                   jStr(st.program(0, 0), "Pro_name"));
    const std::pair<const char*, const char*> commands[] = {
        {"tnttlbtn_SendDynamic", "Send dynamci area data"},
        {"tntmntm_DeleteAllDynamicZone", "Send dynamci area data"},
        {"tntpopmntm_DeleteDY2", "Delete the Class 2 dynamic area"}};
    const QString message = T("The selected area within the overlap on this screen,please re-edit!") + "\n" + zones;
    for (const auto& [command, caption] : commands) {
        press([&] { trigger(command); });
        EXPECT_EQ(said(), message.toStdString()) << command;
        EXPECT_EQ(statusText(), T("%1 refused: %2").arg(T(caption), zones)) << statusText().toStdString();
    }
    EXPECT_EQ(emu.core().frames().size(), frames);
}

TEST_F(DynamicCommandsTest, Dynamic2PropertiesAndDeleteGoToTheScreenOfTheTree)
{
    openWithZones();
    selectNode(zoneNode(kDynamic2Zone));
    ASSERT_EQ(w->editContext().zone, kDynamic2Zone);
    press([&] { trigger("tnttlbtn_Send_SetDyanmic2"); });
    CommandPayload properties;
    ASSERT_TRUE(BuildDynamicArea2Cmd(w->store().programList(0), w->store().screen(0), 0, kDynamic2Zone, properties));
    EXPECT_EQ(emu.core().payloadsOf(CommandId::DynamicArea2), QList<QByteArray>{properties})
        << statusText().toStdString();
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone);

    press([&] { trigger("tntpopmntm_DeleteDY2"); });
    EXPECT_EQ(emu.core().payloadsOf(CommandId::DeleteDynamicArea2), QList<QByteArray>{hex("A4 04 01 00 00")});
    EXPECT_EQ(said(), "");
}

// The commands that send the zone being edited refuse unless it is an
// existing dynamic zone 2 of the screen they go to.
TEST_F(DynamicCommandsTest, ZoneCommandsRefuseWithoutAnEditedDynamic2ZoneOfTheScreen)
{
    openWithZones();
    setFiles(kDynamic2Zone, Json::array({MakeZoneFileEntry(textFile("p1.txt", "one"), 5)}));
    const int other = addScreenCopy(QStringLiteral("Other"));

    const QString refusal = T("Please select a Class 2 dynamic area of this screen first.");
    // Each situation starts with the dynamic zone 2 shown (its page list filled).
    const std::function<void()> arrange[] = {
        // then a font zone is being edited
        [&] { selectNode(zoneNode(kFontZone)); },
        // the tree went to another screen
        [&] { w->projectTree()->setCurrentItem(screenNode(other)); },
        // the zone being edited was deleted meanwhile
        [&] { ASSERT_TRUE(w->store().Remove(EditTarget::Zone(0, 0, kDynamic2Zone)).applied); },
    };
    for (const auto& situation : arrange) {
        selectNode(zoneNode(kDynamic2Zone));
        situation();
        const std::pair<const char*, const char*> commands[] = {
            {"tnttlbtn_Send_SetDyanmic2", "Set the class 2 dynamic area properties"},
            {"tntpopmntm_UpdateCurrent", "Update the Class 2 dynamic area of this page data"},
            {"tntpopmntm_DeleteDY2CurrPage", "Delete screen the Class 2 dynamic area this page data"}};
        for (const auto& [command, caption] : commands) {
            if (pageList()->count() > 0)
                pageList()->setCurrentRow(0); // the page commands need a page row
            press([&] { trigger(command); });
            EXPECT_EQ(said(), refusal.toStdString()) << command;
            EXPECT_EQ(statusText(), T("%1 refused: %2").arg(T(caption), refusal)) << statusText().toStdString();
        }
        press([&] { w->tntbtn_AreaDY2_SendDotClick(); });
        EXPECT_EQ(said(), refusal.toStdString());
        EXPECT_EQ(statusText(), T("%1 refused: %2").arg(T("Update dynamic information"), refusal));
        w->ReadDeviceSP();
        if (w->store().areaCount(0, 0) < 3) {
            ASSERT_TRUE(w->store().AddArea(0, 0, 7).added);
            place(kDynamic2Zone, 64, 0, 32, 16);
            setFiles(kDynamic2Zone, Json::array({MakeZoneFileEntry(path(QStringLiteral("Documents/p1.txt")), 5)}));
            w->ReadDeviceSP();
        }
        selectScreen(0);
    }
    EXPECT_TRUE(emu.core().frames().isEmpty());
}

TEST_F(DynamicCommandsTest, PageCommandsSendTheSelectedPage)
{
    openWithZones();
    setFiles(kDynamic2Zone, Json::array({MakeZoneFileEntry(textFile("p1.txt", "one"), 5),
                                         MakeZoneFileEntry(textFile("p2.txt", "two"), 5)}));
    selectNode(zoneNode(kDynamic2Zone));
    QListWidget* pages = pageList();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->count(), 2);
    // The two commands are the page list's pop-up menu.
    EXPECT_EQ(pages->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(w->tntpmn_DY2->actions(), (QList<QAction*>{w->tntpopmntm_UpdateCurrent, w->tntpopmntm_DeleteDY2CurrPage}));

    // No page row selected: nothing happens, nothing is said.
    pages->setCurrentRow(-1);
    press([&] { trigger("tntpopmntm_UpdateCurrent"); });
    press([&] { trigger("tntpopmntm_DeleteDY2CurrPage"); });
    EXPECT_EQ(said(), "");
    EXPECT_TRUE(emu.core().frames().isEmpty());

    // The operator clicks the second page.
    ClickWidget(pages->viewport(), pages->visualItemRect(pages->item(1)).center());
    pump();
    ASSERT_EQ(pages->currentRow(), 1);
    press([&] { trigger("tntpopmntm_UpdateCurrent"); });
    press([&] { trigger("tntpopmntm_DeleteDY2CurrPage"); });
    const ConvertResult page = BuildDynamicArea2PageData(w->store().programList(0), 0, kDynamic2Zone, 1);
    ASSERT_TRUE(page.ok);
    EXPECT_EQ(emu.core().payloadsOf(CommandId::DynamicArea2PageData), QList<QByteArray>{page.bytes})
        << statusText().toStdString();
    EXPECT_EQ(page.bytes.right(3), QByteArray("two"));
    EXPECT_EQ(emu.core().payloadsOf(CommandId::DeleteDynamicArea2Page), QList<QByteArray>{hex("A4 09 01 00 00 01")});
    EXPECT_EQ(said(), "");
}

TEST_F(DynamicCommandsTest, UpdateDynamicInformationSendsThePictureInPackets)
{
    openWithZones();
    ASSERT_TRUE(w->store().Edit(EditTarget::Zone(0, 0, kDynamic2Zone), "AreaDY2_DataType", 1).applied);
    selectNode(zoneNode(kDynamic2Zone));
    auto* send = w->findChild<QPushButton*>(QStringLiteral("tntbtn_AreaDY2_SendDot"));
    ASSERT_NE(send, nullptr);
    ASSERT_TRUE(send->isEnabled());

    // No picture chosen yet: told, nothing sent.
    prompt.messages.clear();
    ClickWidget(send);
    EXPECT_EQ(said(), T("Please choose a picture for the Class 2 dynamic area first.").toStdString());
    EXPECT_EQ(statusText(), T("%1 refused: %2")
                                .arg(T("Update dynamic information"),
                                     T("Please choose a picture for the Class 2 dynamic area first.")));
    EXPECT_TRUE(emu.core().frames().isEmpty());

    QDir().mkpath(path(QStringLiteral("Documents")));
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int x = 0; x < 32; x += 2)
        image.setPixel(x, x % 16, qRgb(255, 0, 0));
    const QString picture = path(QStringLiteral("Documents/dot.bmp"));
    ASSERT_TRUE(image.save(picture, "BMP"));
    setFiles(kDynamic2Zone, Json::array({MakeZoneFileEntry(picture, 7)}));
    selectNode(zoneNode(kDynamic2Zone));
    press([&] { ClickWidget(send); });
    const ConvertResult dot =
        BuildDynamicArea2DotData(w->store().programList(0), w->store().screen(0), 0, kDynamic2Zone, 0);
    ASSERT_TRUE(dot.ok) << dot.reason.toStdString();
    const QList<ReceivedDynamicData> got = emu.core().dynamicData();
    ASSERT_EQ(got.size(), 1) << statusText().toStdString();
    EXPECT_EQ(got[0].command, CommandId::DynamicArea2DotData);
    EXPECT_TRUE(got[0].complete);
    EXPECT_EQ(got[0].data, dot.bytes);
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone);
    EXPECT_EQ(said(), "");
}

TEST_F(DynamicCommandsTest, DynamicProgramSendsOnlyTheTickedDynamicPrograms)
{
    open(true); // program 0: normal, one font zone
    DocumentStore& st = w->store();
    ASSERT_TRUE(st.AddProgram(0, 7).added);
    ASSERT_TRUE(st.AddArea(0, 1, 1).added);
    ASSERT_TRUE(st.Edit(EditTarget::Program(0, 1), "Pro_showstyle", 24).applied);
    w->ReadDeviceSP();
    QTreeWidgetItem* dynamicNode = screenNode(0)->child(1);
    selectNode(dynamicNode);
    auto* send = w->findChild<QPushButton*>(QStringLiteral("tntbtn_Send_DynamicProgram"));
    ASSERT_NE(send, nullptr);
    ASSERT_TRUE(send->isVisible());
    ASSERT_TRUE(send->isEnabled());

    // No program ticked: refused, the ticks stored all the same.
    for (int p = 0; p < 2; ++p)
        setNodeState(screenNode(0)->child(p), NodeCheckState::Unticked);
    prompt.messages.clear();
    ClickWidget(send);
    EXPECT_EQ(said(), T("The screen is not selected under the current program, please re-select the program you "
                        "want to send then send!")
                          .toStdString());
    EXPECT_EQ(programOnDisk(*w, 1)["Pro_SelectStatus"], false);

    // Both ticked: only the dynamic one reaches the controller.
    for (int p = 0; p < 2; ++p)
        setNodeState(screenNode(0)->child(p), NodeCheckState::Ticked);
    press([&] { ClickWidget(send); });
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone) << statusText().toStdString();
    const QList<ReceivedFile> files = emu.core().files();
    ASSERT_EQ(files.size(), 1);
    const ConvertResult expected = ConvertProgramToFile(w->projectFolder(), 0, 1, 24);
    ASSERT_TRUE(expected.ok) << expected.reason.toStdString();
    EXPECT_EQ(files[0].data, expected.bytes);
    EXPECT_TRUE(files[0].crcOk);

    // Only the normal program ticked: nothing to send, and the send says it failed.
    setNodeState(screenNode(0)->child(1), NodeCheckState::Unticked);
    press([&] { ClickWidget(send); });
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotFailed) << statusText().toStdString();
    EXPECT_EQ(emu.core().files().size(), 1);
}

// The time-out fields hold 0 to 255: a typed 70000 shows 255 and 255 is what
// the controller gets. A document that holds 70000 all the same is refused
// with the reason, and the controller gets nothing (not 4464).
TEST_F(DynamicCommandsTest, ATimeOutGoesOutAsTheSheetShowsItOrNotAtAll)
{
    openWithZones();
    struct Sheet {
        int zone;
        const char* field;
        const char* key;
        const char* command;
        int commandId;
        const char* caption;
    };
    const Sheet sheets[] = {
        {kDynamicZone, "rzspnedt_AreaDY_WaitOutTm", "AreaDY_TimeOut", "tnttlbtn_SendDynamic",
         CommandId::DynamicAreaData, "Send dynamci area data"},
        {kDynamic2Zone, "rzspnedt_AreaDY2_WaitOutTm", "AreaDY2_TimeOut", "tnttlbtn_Send_SetDyanmic2",
         CommandId::DynamicArea2, "Set the class 2 dynamic area properties"},
    };
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.key);
        selectNode(zoneNode(s.zone));
        auto* timeout = w->findChild<TRzSpinEditEx*>(QString::fromLatin1(s.field));
        ASSERT_NE(timeout, nullptr);
        operate(timeout, Input::type(QStringLiteral("70000")));
        EXPECT_EQ(timeout->text(), QStringLiteral("255"));
        EXPECT_EQ(zoneOnDisk(*w, s.zone)[s.key], 255);

        // The bytes the builders make of what is stored, the time-out as FF 00.
        const Json programs = w->store().programList(0);
        QByteArray expected;
        if (s.commandId == CommandId::DynamicAreaData) {
            const ConvertResult r = BuildDynamicAreaData(w->store(), 0, false);
            ASSERT_TRUE(r.ok) << r.reason.toStdString();
            expected = r.bytes;
            EXPECT_EQ(expected.mid(9 + 12, 2), hex("FF 00"));
        } else {
            ASSERT_TRUE(BuildDynamicArea2Cmd(programs, w->store().screen(0), 0, s.zone, expected));
            EXPECT_EQ(expected.mid(16, 2), hex("FF 00"));
        }
        press([&] { trigger(s.command); });
        EXPECT_EQ(emu.core().payloadsOf(s.commandId).value(0), expected) << statusText().toStdString();
        EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone);
        emu.core().reset();

        ASSERT_TRUE(w->store().Edit(EditTarget::Zone(0, 0, s.zone), s.key, 70000).applied);
        press([&] { trigger(s.command); });
        EXPECT_TRUE(emu.core().frames().isEmpty());
        const QString status = statusText();
        EXPECT_TRUE(status.startsWith(T(s.caption) + T(" failed!") + QLatin1Char('('))) << status.toStdString();
        EXPECT_TRUE(status.contains(QLatin1String(s.key)) && status.contains(QLatin1String("70000")))
            << status.toStdString();
        EXPECT_EQ(said(), status.toStdString());
    }
}

// A dynamic zone 2 numbers its pages in one byte: page row 299 is refused by
// both page commands (it is not page 43), row 255 goes out as FF.
TEST_F(DynamicCommandsTest, APageRowBeyondWhatTheControllerNumbersIsRefused)
{
    openWithZones();
    const QString page = textFile(QStringLiteral("p.txt"), QStringLiteral("page"));
    Json files = Json::array();
    for (int i = 0; i < 300; ++i)
        files.push_back(MakeZoneFileEntry(page, 5));
    setFiles(kDynamic2Zone, files);
    selectNode(zoneNode(kDynamic2Zone));
    QListWidget* pages = pageList();
    ASSERT_EQ(pages->count(), 300);

    // The operator goes to the last row with the keyboard.
    pages->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(pages, Qt::Key_End);
    pump();
    ASSERT_EQ(pages->currentRow(), 299);
    const QString reason = T("The page %1 cannot be sent: the controller numbers at most 256 pages.").arg(300);
    const std::pair<const char*, const char*> commands[] = {
        {"tntpopmntm_DeleteDY2CurrPage", "Delete screen the Class 2 dynamic area this page data"},
        {"tntpopmntm_UpdateCurrent", "Update the Class 2 dynamic area of this page data"}};
    for (const auto& [command, caption] : commands) {
        press([&] { trigger(command); });
        EXPECT_EQ(statusText(), T(caption) + T(" failed!") + QLatin1Char('(') + reason + QLatin1Char(')')) << command;
    }
    EXPECT_TRUE(emu.core().frames().isEmpty());

    // Row 255, the last one the controller can name, goes through.
    for (int i = 0; i < 44; ++i)
        QTest::keyClick(pages, Qt::Key_Up);
    pump();
    ASSERT_EQ(pages->currentRow(), 255);
    press([&] { trigger("tntpopmntm_DeleteDY2CurrPage"); });
    EXPECT_EQ(emu.core().payloadsOf(CommandId::DeleteDynamicArea2Page), QList<QByteArray>{hex("A4 09 01 00 00 FF")})
        << statusText().toStdString();
    press([&] { trigger("tntpopmntm_UpdateCurrent"); });
    const QList<QByteArray> updates = emu.core().payloadsOf(CommandId::DynamicArea2PageData);
    ASSERT_EQ(updates.size(), 1) << statusText().toStdString();
    EXPECT_EQ(updates[0].left(6), hex("A4 02 01 00 00 FF"));
    EXPECT_EQ(said(), "");
}
