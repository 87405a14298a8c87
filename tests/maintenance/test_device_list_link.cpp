// The parameters dialog against the controller emulator over loopback TCP,
// made as its opener makes it (its port registered, its requests run by the
// main window's command pattern): the parameter file written, the
// parameters read back from what the controller took and compared with the
// record, the export; scan setting files written by hand and by the
// automatic detection, stored only when the controller took them.
#include "test_maintenance_fixture.h"

#include "link/ParamFiles.h"
#include "maintenance/DeviceListFactory.h"
#include "maintenance/DialogPorts.h"
#include "screens/DeviceList.h"
#include "screens/ReadBackPage.h"
#include "screens/ScanConfigPage.h"
#include "screens/logic/ScanConfig.h"
#include "support/EmulatorCore.h"
#include "support/ReadBackReply.h"
#include "support/ScanConfigGenerator.h"
#include "support/WidgetInput.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class DeviceListLinkTest : public MaintenanceWindowTest {
protected:
    void TearDown() override
    {
        if (w)
            w->sendStateList().WaitIdle(10000);
        SetOpenDialogPort(MaintenanceDialog::DeviceList, nullptr);
        dialog.reset();
        MaintenanceWindowTest::TearDown();
    }

    void openDialog()
    {
        if (!w)
            open();
        port = DialogPort();
        dialog.reset(MakeDeviceListDialog(*w, DeviceListNormal, port));
        SetOpenDialogPort(MaintenanceDialog::DeviceList, &port);
        dialog->show();
        dialog->activateWindow();
        pump();
        ASSERT_EQ(dialog->SelectedScreenIndex, 0);
    }

    void click(QWidget* button)
    {
        ClickWidget(button);
        pump();
    }
    // The parameters dialog closes (its port with it).
    void closeDialog()
    {
        SetOpenDialogPort(MaintenanceDialog::DeviceList, nullptr);
        dialog.reset();
        pump();
    }
    void selectDialogScreen(const QString& name)
    {
        for (QTreeWidgetItem* n : dialog->tnttree_ScreenList->findItems(name, Qt::MatchExactly | Qt::MatchRecursive))
            dialog->tnttree_ScreenList->setCurrentItem(n);
        pump();
    }
    std::pair<int, int> storedScan(int s) const
    {
        const Json screen = diskScreen(s);
        return {jInt(screen, "Screen_scanstyle"), jInt(screen, "Screen_scandata")};
    }
    // Screen 0's controller takes every scan setting file but answers its
    // data late (long enough for the steps a test takes meanwhile, within
    // the screen's reply wait).
    void answerLate()
    {
        w->store().screen(0)["Screen_RealityReadWaitTimeOut"] = 3000;
        ASSERT_TRUE(w->store().saveScreenList());
        emu.core().addDelay(0xA106, 1000, -1);
    }
    bool pageUnlocked() const
    {
        return dialog->tnttree_ScreenList->isEnabled() && scan().tntgrpbx_FlowItemList->isEnabled()
            && scan().tntlst_FlowItemList->isEnabled();
    }

    TReadBackPage& readBack() const { return *dialog->findChild<TReadBackPage*>(QStringLiteral("TntTabSheet1")); }
    TScanConfigPage& scan() const { return *dialog->findChild<TScanConfigPage*>(QStringLiteral("tntbsht_ScanConfig")); }
    Json diskScreen(int s) const
    {
        QFile f(path(QStringLiteral("projectlist/screenlist.json")));
        Json doc;
        if (f.open(QIODevice::ReadOnly))
            parseJsonLenient(f.readAll(), doc);
        return jArr(doc, "ScreenList")[size_t(s)];
    }

    DialogPort port;
    std::unique_ptr<TFrm_DeviceList> dialog;
};

} // namespace

TEST_F(DeviceListLinkTest, WrittenParametersAreReadBackComparedAndExported)
{
    openDialog();
    DocumentStore& st = w->store();
    click(dialog->findChild<QPushButton*>(QStringLiteral("tntbtn_ParameterDownload")));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone);
    const std::optional<ReceivedFile> c000 = emu.core().file("C000");
    ASSERT_TRUE(c000.has_value());
    EXPECT_TRUE(c000->complete && c000->lengthOk && c000->crcOk);
    CommandPayload expected;
    ASSERT_TRUE(BuildScreenParameterFile(st.screenList(), jStr(st.screen(0), "Screen_src"), 1, expected));
    EXPECT_EQ(c000->data, expected);
    EXPECT_EQ(dialog->rzstspn_DeviceStatus->text(), statusText()); // the final text also in the dialog's pane

    // the controller answers the read with what it took from that file (its type QV-M20, scan 1/4)
    ASSERT_EQ(jInt(st.screen(0), "Screen_control"), 0x53);
    // meanwhile the record's width changed
    const int written = jInt(st.screen(0), "Screen_Width");
    st.screen(0)["Screen_Width"] = written - 64;
    ASSERT_TRUE(st.saveScreenList());

    click(readBack().tntbtn_ReadDevice);
    EXPECT_FALSE(readBack().tntbtn_ReadDevice_Import->isEnabled());
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(w->sendStateList().slot(0).ownerWindow.data(), dialog.get());
    const QList<ReceivedFrame> frames = emu.core().frames();
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(frames.last().command, 0xA20A);
    EXPECT_EQ(frames.last().payload, QByteArray::fromHex("A20A010000"));

    EXPECT_EQ(readBack().tntedt_ReadDevice_Width->text(), QString::number(written));
    EXPECT_TRUE(TReadBackPage::isMarked(readBack().tntedt_ReadDevice_Width));
    for (QLineEdit* f : {readBack().tntedt_ReadScreen_Address, readBack().tntedt_ReadDevice_Control,
                         readBack().tntedt_ReadDevice_Baud, readBack().tntedt_ReadDevice_Height,
                         readBack().tntedt_ReadDevice_Color, readBack().tntedt_ReadDevice_DA,
                         readBack().tntedt_ReadOEFront})
        EXPECT_FALSE(TReadBackPage::isMarked(f)) << f->objectName().toStdString();
    EXPECT_EQ(readBack().tntedt_ReadScan->text(), QStringLiteral("1/4"));
    EXPECT_TRUE(readBack().tntbtn_ReadDevice_Import->isEnabled());
    EXPECT_EQ(dialog->rzstspn_DeviceStatus->text(), statusText());

    // the export puts the controller's width back into the record, on disk at once
    click(readBack().tntbtn_ReadDevice_Import);
    EXPECT_EQ(jInt(diskScreen(0), "Screen_Width"), written);
    EXPECT_EQ(jInt(diskScreen(0), "Screen_scanstyle"), 4);
    EXPECT_EQ(jInt(diskScreen(0), "Screen_scandata"), 0);
    EXPECT_FALSE(TReadBackPage::isMarked(readBack().tntedt_ReadDevice_Width));
}

TEST_F(DeviceListLinkTest, AFailedReadClearsWhatTheEarlierReplyShowed)
{
    openDialog();
    // a first read: the controller's values are shown and can be exported
    ReadBackFields read = ReadBackFieldsOfScreen(w->store().screen(0));
    read.width = 512;
    emu.core().setReplyData(0xA20A, ReadBackData(read));
    click(readBack().tntbtn_ReadDevice);
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(readBack().tntedt_ReadDevice_Width->text(), QStringLiteral("512"));
    ASSERT_TRUE(readBack().tntbtn_ReadDevice_Import->isEnabled());

    // the next read fails: nothing of the earlier reply stays on show or can be exported
    emu.core().setSilent(true);
    click(readBack().tntbtn_ReadDevice);
    ASSERT_TRUE(waitIdle(0, 30000));
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotFailed);
    for (QLineEdit* f : readBack().findChildren<QLineEdit*>()) {
        if (f == readBack().tntedt_ReadDevice_Pixel)
            continue; // the screen's own pixel order, never read
        EXPECT_TRUE(f->text().isEmpty()) << f->objectName().toStdString();
        EXPECT_FALSE(TReadBackPage::isMarked(f)) << f->objectName().toStdString();
    }
    EXPECT_TRUE(readBack().readBackBuffer().isEmpty());
    EXPECT_FALSE(readBack().tntbtn_ReadDevice_Import->isEnabled());
    EXPECT_NE(dialog->rzstspn_DeviceStatus->text(), statusText()); // the failure shows in the main window only
    EXPECT_NE(jInt(diskScreen(0), "Screen_Width"), 512);

    // a new reply is shown and can be exported again
    emu.core().setSilent(false);
    click(readBack().tntbtn_ReadDevice);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(readBack().tntedt_ReadDevice_Width->text(), QStringLiteral("512"));
    EXPECT_TRUE(readBack().tntbtn_ReadDevice_Import->isEnabled());
}

TEST_F(DeviceListLinkTest, AReadBackIsExportedOnlyIntoTheScreenThatWasRead)
{
    open();
    const int b = addScreenCopy(QStringLiteral("B"));
    const QString nameA = jStr(w->store().screen(0), "Screen_name");
    ReadBackFields read = ReadBackFieldsOfScreen(w->store().screen(0));
    read.width = 512;
    emu.core().setReplyData(0xA20A, ReadBackData(read));
    // A's controller answers late: long enough to select another screen meanwhile
    w->store().screen(0)["Screen_RealityReadWaitTimeOut"] = 3000;
    ASSERT_TRUE(w->store().saveScreenList());
    emu.core().addDelay(0xA20A, 1000, -1);
    openDialog();
    const Json beforeA = diskScreen(0);
    const Json beforeB = diskScreen(b);

    click(readBack().tntbtn_ReadDevice);
    ASSERT_TRUE(w->sendStateList().isBusy(0));
    selectDialogScreen(QStringLiteral("B"));
    ASSERT_EQ(dialog->SelectedScreenIndex, b);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone);
    EXPECT_EQ(readBack().tntedt_ReadDevice_Width->text(), QStringLiteral("512"));
    EXPECT_EQ(readBack().readBackScreen(), jStr(beforeA, "Screen_src"));

    // with B selected, the export is refused, saying whose values they are
    prompt.messages.clear();
    prompt.confirmAnswers = {true};
    click(readBack().tntbtn_ReadDevice_Import);
    EXPECT_EQ(prompt.messages, QStringList{T("The parameters shown were read from the controller of the screen "
                                             "\"%1\": select that screen to export them.")
                                               .arg(nameA)});
    EXPECT_EQ(diskScreen(b), beforeB);
    EXPECT_EQ(diskScreen(0), beforeA);

    // with A selected, the values go into A, and B stays as it was
    selectDialogScreen(nameA);
    ASSERT_EQ(dialog->SelectedScreenIndex, 0);
    click(readBack().tntbtn_ReadDevice_Import);
    EXPECT_EQ(jInt(diskScreen(0), "Screen_Width"), 512);
    EXPECT_EQ(diskScreen(b), beforeB);
}

TEST_F(DeviceListLinkTest, AScanSettingIsStoredOnlyWhenTheControllerTookIt)
{
    ASSERT_TRUE(WriteScanConfigFile(dir.path(), EncodeScanConfig(SampleScanConfig())));
    openDialog();
    TScanConfigPage& p = scan();
    p.tntradbtn_Four->click();
    pump();
    p.tntlst_FlowItemList->setCurrentRow(1);
    pump();

    // refused by the controller: nothing stored, the page usable again
    emu.core().addFault({0xA105, 0, 1, FaultAction::Refuse, 6});
    click(p.tntbtn_ScreenScan);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotFailed);
    EXPECT_NE(jInt(diskScreen(0), "Screen_scanstyle") * 100 + jInt(diskScreen(0), "Screen_scandata"), 401);
    EXPECT_TRUE(dialog->tnttree_ScreenList->isEnabled());
    EXPECT_TRUE(p.tntlst_FlowItemList->isEnabled());

    click(p.tntbtn_ScreenScan);
    EXPECT_FALSE(dialog->tnttree_ScreenList->isEnabled()); // while the file is on its way
    ASSERT_TRUE(waitIdle());
    const std::optional<ReceivedFile> s000 = emu.core().file("S000");
    ASSERT_TRUE(s000.has_value());
    EXPECT_TRUE(s000->complete && s000->lengthOk && s000->crcOk);
    CommandPayload expected;
    ASSERT_TRUE(BuildScanSettingFile(*p.lists().item(2, 1), 1, expected));
    EXPECT_EQ(s000->data, expected);
    EXPECT_EQ(jInt(diskScreen(0), "Screen_scanstyle"), 4);
    EXPECT_EQ(jInt(diskScreen(0), "Screen_scandata"), 1);
    EXPECT_TRUE(dialog->tnttree_ScreenList->isEnabled());
}

TEST_F(DeviceListLinkTest, TheAutomaticDetectionWritesEveryItemOfTheModeInTurn)
{
    ASSERT_TRUE(WriteScanConfigFile(dir.path(), EncodeScanConfig(SampleScanConfig())));
    openDialog();
    TScanConfigPage& p = scan();
    p.tntradbtn_Static->click(); // two items
    pump();
    click(p.tntbtn_Auto_Detect);
    ASSERT_TRUE(p.AutoDetectRunning);
    // the first at once, the second a tick (3 s) after the first was taken, then the end
    ASSERT_TRUE(WaitFor([&] { return !p.AutoDetectRunning; }, 60000));
    pump();
    const QList<QByteArray> written = emu.core().payloadsOf(0xA105);
    EXPECT_EQ(written.size(), 2);
    const std::optional<ReceivedFile> last = emu.core().file("S000");
    ASSERT_TRUE(last.has_value());
    CommandPayload second;
    ASSERT_TRUE(BuildScanSettingFile(*p.lists().item(4, 1), 1, second));
    EXPECT_EQ(last->data, second);
    EXPECT_EQ(jInt(diskScreen(0), "Screen_scanstyle"), 1);
    EXPECT_EQ(jInt(diskScreen(0), "Screen_scandata"), 1);
    EXPECT_TRUE(dialog->tnttree_ScreenList->isEnabled());
    EXPECT_EQ(p.tntbtn_Auto_Detect->text(), T("Start", "button that starts or stops a task"));
}

TEST_F(DeviceListLinkTest, EachScanResultIsStoredOnTheScreenItWasWrittenTo)
{
    ASSERT_TRUE(WriteScanConfigFile(dir.path(), EncodeScanConfig(SampleScanConfig())));
    // screen B on a controller of its own that refuses every scan setting file
    ControllerEmulator emuB;
    ASSERT_TRUE(emuB.start());
    emuB.core().addFault({0xA105, 0, -1, FaultAction::Refuse, 6});
    open();
    const int b = addScreenCopy(QStringLiteral("B"));
    for (int s : {0, b}) {
        w->store().screen(s)["Screen_scanstyle"] = 16;
        w->store().screen(s)["Screen_scandata"] = 0;
    }
    w->store().screen(b)["Net_port"] = emuB.tcpPort();
    ASSERT_TRUE(w->store().saveScreenList());
    answerLate();
    openDialog();
    TScanConfigPage& p = scan();

    // the detection on A writes its first 1/4 item, "End" while that write runs
    p.tntradbtn_Four->click();
    pump();
    click(p.tntbtn_Auto_Detect);
    ASSERT_TRUE(w->sendStateList().isBusy(0));
    click(p.tntbtn_Auto_Detect);
    ASSERT_FALSE(p.AutoDetectRunning);
    ASSERT_TRUE(pageUnlocked());
    // "Set Scan" on B with another mode and item, while A's write still runs
    selectDialogScreen(QStringLiteral("B"));
    ASSERT_EQ(dialog->SelectedScreenIndex, b);
    p.tntradbtn_Static->click();
    pump();
    p.tntlst_FlowItemList->setCurrentRow(1);
    pump();
    click(p.tntbtn_ScreenScan);
    ASSERT_TRUE(w->sendStateList().isBusy(0)); // both on their way
    ASSERT_TRUE(waitIdle(b));
    ASSERT_TRUE(waitIdle(0));
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone);
    EXPECT_EQ(w->sendStateList().slot(b).state, SlotFailed);
    // A keeps what its controller took, B what it had
    EXPECT_EQ(storedScan(0), std::make_pair(4, 0));
    EXPECT_EQ(storedScan(b), std::make_pair(16, 0));
    EXPECT_TRUE(pageUnlocked());

    // a write on A whose answer comes after the dialog was closed and opened again
    selectDialogScreen(jStr(w->store().screen(0), "Screen_name"));
    ASSERT_EQ(dialog->SelectedScreenIndex, 0);
    p.tntradbtn_Four->click();
    pump();
    p.tntlst_FlowItemList->setCurrentRow(2);
    pump();
    click(p.tntbtn_ScreenScan);
    ASSERT_TRUE(w->sendStateList().isBusy(0));
    closeDialog();
    openDialog();
    EXPECT_TRUE(pageUnlocked()); // the new page waits for nothing of the old one
    ASSERT_TRUE(waitIdle(0));
    EXPECT_EQ(storedScan(0), std::make_pair(4, 2));
    EXPECT_EQ(storedScan(b), std::make_pair(16, 0));
    EXPECT_TRUE(pageUnlocked());
}

TEST_F(DeviceListLinkTest, AfterEndAWriteRefusedAsBusyLocksThePageOnlyUntilTheLastWriteEnds)
{
    ASSERT_TRUE(WriteScanConfigFile(dir.path(), EncodeScanConfig(SampleScanConfig())));
    open();
    answerLate();
    openDialog();
    TScanConfigPage& p = scan();
    p.tntradbtn_Four->click();
    pump();
    for (QPushButton* press : {p.tntbtn_ScreenScan, p.tntbtn_QuicklyScan}) {
        SCOPED_TRACE(press->objectName().toStdString());
        emu.core().reset();
        click(p.tntbtn_Auto_Detect);
        click(p.tntbtn_Auto_Detect); // "End" while the first write runs
        ASSERT_TRUE(w->sendStateList().isBusy(0));
        // "Set Scan" or the quick scan now: refused, the screen's slot is busy
        const int refusals = logLines().filter(T("Is to the LED communication, please try again later!")).size();
        click(press);
        EXPECT_EQ(logLines().filter(T("Is to the LED communication, please try again later!")).size(), refusals + 1);
        EXPECT_FALSE(pageUnlocked()); // the detection's write is still on its way
        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(emu.core().payloadsOf(0xA105).size(), 1);
        EXPECT_TRUE(pageUnlocked());
    }
}
