// The page "Scan Configurations" over generated scan configuration files:
// listing a mode, "Set Scan", the quick scan, the automatic detection (one
// item after the result of the one before), what a result stores on disk,
// empty and refused files, and the data polarity switch.
#include "device_list_requests.h"

#include "link/ParamFiles.h"
#include "screens/ScanConfigPage.h"
#include "screens/logic/ScanConfig.h"
#include "support/HexBytes.h"
#include "support/ScanConfigGenerator.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class ScanPageTest : public DeviceListRequestTest {
protected:
    // The main window with screen 0 at scan style and item, the file in its folder.
    void openWith(const QByteArray& file, int scanStyle = 4, int scanData = 1, int mode = DeviceListNormal)
    {
        if (!file.isNull()) {
            ASSERT_TRUE(WriteScanConfigFile(dir.path(), file));
        }
        w = open();
        store().screen(0)["Screen_scanstyle"] = scanStyle;
        store().screen(0)["Screen_scandata"] = scanData;
        ASSERT_TRUE(store().saveScreenList());
        openWithRunner(mode);
    }

    TScanConfigPage& scan() const { return pageNamed<TScanConfigPage>("tntbsht_ScanConfig"); }
    const tagScreenFlowItem& itemOf(int mode, int position) const
    {
        const tagScreenFlowItem* item = scan().lists().item(mode, position);
        EXPECT_NE(item, nullptr);
        static tagScreenFlowItem none;
        return item ? *item : none;
    }
    CommandPayload scanFile(int mode, int position) const
    {
        CommandPayload out;
        EXPECT_TRUE(BuildScanSettingFile(itemOf(mode, position), position, out));
        return out;
    }
    // Whether the operator can reach the tree, the modes and the list.
    bool unlocked() const
    {
        return dialog->tnttree_ScreenList->isEnabled() && scan().tntgrpbx_FlowItemList->isEnabled()
            && scan().tntlst_FlowItemList->isEnabled();
    }
    bool locked() const
    {
        return !dialog->tnttree_ScreenList->isEnabled() && !scan().tntgrpbx_FlowItemList->isEnabled()
            && !scan().tntlst_FlowItemList->isEnabled();
    }
    std::pair<int, int> storedScan() const
    {
        const Json s = diskScreen(0);
        return {jInt(s, "Screen_scanstyle"), jInt(s, "Screen_scandata")};
    }
    // The end of the last request the runner started, as the send-status
    // handler brings it: a confirmed write stores the result it carries on
    // its screen, then the dialog hears of the end.
    void result(int ok)
    {
        auto last = std::find_if(requests.rbegin(), requests.rend(), [](const SentRequest& r) { return r.started; });
        ASSERT_NE(last, requests.rend());
        const DeviceListRequest& r = last->request;
        if (ok == 1)
            store().Edit(EditTarget::Screen(r.screenIndex), r.onConfirmed);
        dialog->WMScanSetResult(r.screenIndex, ok);
        pump();
    }
    void quick(int entry)
    {
        choose(scan().tntcomb_QuicklyScan, entry);
        click(scan().tntbtn_QuicklyScan);
    }
};

} // namespace

TEST_F(ScanPageTest, ThePageListsTheScreensModeAndItem)
{
    openWith(EncodeScanConfig(SampleScanConfig()));
    ASSERT_GE(dialog->tabOf(QStringLiteral("tntbsht_ScanConfig")), 0);
    EXPECT_EQ(dialog->TntPageControl1->tabText(dialog->tabOf(QStringLiteral("tntbsht_ScanConfig"))),
              T("Scan Configurations"));
    const QStringList captions{QStringLiteral("1/16 (3)"), QStringLiteral("1/8 (0)"), QStringLiteral("1/4 (4)"),
                               QStringLiteral("1/2 (1)"), T("Static (%d)").replace(QLatin1String("%d"), "2")};
    for (int m = 0; m < 5; ++m)
        EXPECT_EQ(scan().modeRadios[size_t(m)]->text(), captions[m]);
    EXPECT_TRUE(scan().tntradbtn_Four->isChecked());
    ASSERT_EQ(scan().tntlst_FlowItemList->count(), 4);
    EXPECT_EQ(scan().tntlst_FlowItemList->item(3)->text(), QStringLiteral("1/4 item 3"));
    EXPECT_EQ(scan().tntlst_FlowItemList->currentRow(), 1);
    EXPECT_EQ(scan().tntmem_Scan_Memo->toPlainText(), QStringLiteral("Notes of 1/4 item 1"));
    EXPECT_TRUE(scan().tntbtn_ScreenScan->isEnabled());
    EXPECT_TRUE(scan().tntbtn_Auto_Detect->isEnabled());
    EXPECT_FALSE(scan().tntlbl_ScanNote->isVisibleTo(&scan()));
    EXPECT_EQ(scan().tntcomb_QuicklyScan->count(), 3);
    EXPECT_EQ(scan().tntcomb_QuicklyScan->currentText(), T("Indoor (0.0)"));

    // a mode without items: nothing to choose, and the page says so
    click(scan().tntradbtn_Eight);
    EXPECT_EQ(scan().tntlst_FlowItemList->count(), 0);
    EXPECT_TRUE(scan().tntmem_Scan_Memo->toPlainText().isEmpty());
    EXPECT_FALSE(scan().tntbtn_ScreenScan->isEnabled());
    EXPECT_FALSE(scan().tntbtn_Auto_Detect->isEnabled());
    EXPECT_TRUE(scan().tntlbl_ScanNote->isVisibleTo(&scan()));
    EXPECT_EQ(scan().tntlbl_ScanNote->text(),
              T("There are no scan configurations for the scanning mode %1.").arg(QStringLiteral("1/8")));
    // another mode: its first item is chosen
    click(scan().tntradbtn_Static);
    EXPECT_EQ(scan().tntlst_FlowItemList->count(), 2);
    EXPECT_EQ(scan().tntlst_FlowItemList->currentRow(), 0);
    EXPECT_TRUE(scan().tntbtn_ScreenScan->isEnabled());
    EXPECT_FALSE(scan().tntlbl_ScanNote->isVisibleTo(&scan()));
    clickRow(scan().tntlst_FlowItemList, 1);
    EXPECT_EQ(scan().tntmem_Scan_Memo->toPlainText(), QStringLiteral("Notes of Static item 1"));
    // nothing was stored by looking
    EXPECT_EQ(storedScan(), std::make_pair(4, 1));
}

TEST_F(ScanPageTest, SetScanWritesTheChosenItemAndAnAcceptedWriteIsStored)
{
    openWith(EncodeScanConfig(SampleScanConfig()), 16, 0);
    click(scan().tntradbtn_Four);
    clickRow(scan().tntlst_FlowItemList, 2);
    click(scan().tntbtn_ScreenScan);
    ASSERT_EQ(requests.size(), 1u);
    const SentRequest& sent = requests[0];
    EXPECT_EQ(sent.request.commandId, 0xA105);
    EXPECT_EQ(sent.request.sendKind, 2);
    EXPECT_EQ(sent.request.caption, T("Set the screen scan parameters"));
    EXPECT_EQ(sent.payload, scanFile(2, 2));
    EXPECT_EQ(sent.payload.mid(1, 4), QByteArray("S000"));
    EXPECT_EQ(uint8_t(sent.payload[10]), 2); // the item's position
    EXPECT_EQ(sent.record.DstAddr, 1);
    // the result the write carries: its own mode and item
    EXPECT_EQ(sent.request.onConfirmed, (KeyValues{{"Screen_scanstyle", 4}, {"Screen_scandata", 2}}));
    EXPECT_TRUE(locked());

    // refused by the controller: nothing stored, the page usable again
    result(0);
    EXPECT_TRUE(unlocked());
    EXPECT_EQ(storedScan(), std::make_pair(16, 0));
    // accepted: mode and item on disk at once
    clickRow(scan().tntlst_FlowItemList, 1);
    click(scan().tntbtn_ScreenScan);
    result(1);
    EXPECT_EQ(storedScan(), std::make_pair(4, 1));
    EXPECT_TRUE(unlocked());

    // a write that cannot start (the screen's slot is busy) gives no result: usable at once, nothing stored
    startAnswers = {false};
    clickRow(scan().tntlst_FlowItemList, 3);
    click(scan().tntbtn_ScreenScan);
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_TRUE(unlocked());
    EXPECT_EQ(storedScan(), std::make_pair(4, 1));
}

TEST_F(ScanPageTest, TheQuickScanWritesItsPresetAndARefusalKeepsTheOperatorsChoice)
{
    openWith(EncodeScanConfig(SampleScanConfig()), 1, 1);
    ASSERT_TRUE(scan().tntradbtn_Static->isChecked());
    ASSERT_EQ(scan().tntlst_FlowItemList->currentRow(), 1);

    // "Outdoor P16 (2.9)": the second 1/4 item at position 1
    quick(2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].payload, scanFile(2, 1));
    EXPECT_TRUE(scan().tntradbtn_Four->isChecked());
    EXPECT_EQ(scan().tntlst_FlowItemList->currentRow(), 1);
    EXPECT_TRUE(locked());
    result(1);
    EXPECT_EQ(storedScan(), std::make_pair(4, 1));

    // "Outdoor P10 (2.8)": the first 1/4 item; "Indoor (0.0)": the first 1/16 item
    quick(1);
    result(1);
    EXPECT_EQ(requests.back().payload, scanFile(2, 0));
    EXPECT_EQ(storedScan(), std::make_pair(4, 0));
    quick(0);
    result(1);
    EXPECT_EQ(requests.back().payload, scanFile(0, 0));
    EXPECT_TRUE(scan().tntradbtn_Sixteen->isChecked());
    EXPECT_EQ(storedScan(), std::make_pair(16, 0));

    // refused to start: the mode and item the operator had stay, nothing stored
    click(scan().tntradbtn_Static);
    clickRow(scan().tntlst_FlowItemList, 1);
    startAnswers = {false};
    quick(2);
    EXPECT_EQ(requests.size(), 4u);
    EXPECT_TRUE(scan().tntradbtn_Static->isChecked());
    EXPECT_EQ(scan().tntlst_FlowItemList->currentRow(), 1);
    EXPECT_EQ(scan().tntmem_Scan_Memo->toPlainText(), QStringLiteral("Notes of Static item 1"));
    EXPECT_TRUE(unlocked());
    EXPECT_EQ(storedScan(), std::make_pair(16, 0));
}

TEST_F(ScanPageTest, AutomaticDetectionSendsEachItemOnlyAfterTheResultOfTheOneBefore)
{
    openWith(EncodeScanConfig(SampleScanConfig()), 4, 3);
    TScanConfigPage& p = scan();
    EXPECT_EQ(p.rzspnedt_Auto_Dectect->value(), 3);
    EXPECT_EQ(p.tntbtn_Auto_Detect->text(), T("Start", "button that starts or stops a task"));
    click(p.tntbtn_Auto_Detect);
    // the first item at once, then one a tick
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].payload, scanFile(2, 0));
    EXPECT_EQ(p.tntlst_FlowItemList->currentRow(), 0);
    EXPECT_EQ(p.tntbtn_Auto_Detect->text(), T("End", "button that starts or stops a task"));
    EXPECT_TRUE(p.AutoDetectRunning);
    EXPECT_TRUE(p.tmr_Auto_Detect->isActive());
    EXPECT_EQ(p.tmr_Auto_Detect->interval(), 3000);
    EXPECT_FALSE(p.rzspnedt_Auto_Dectect->isEnabled());
    EXPECT_FALSE(p.tntbtn_ScreenScan->isEnabled());
    EXPECT_TRUE(p.tntbtn_Auto_Detect->isEnabled());
    EXPECT_FALSE(p.tntbtn_QuicklyScan->isEnabled());
    EXPECT_TRUE(locked());

    // a tick before the result sends nothing
    p.tmr_Auto_DetectTimer();
    EXPECT_EQ(requests.size(), 1u);
    result(1);
    EXPECT_EQ(storedScan(), std::make_pair(4, 0));
    EXPECT_TRUE(locked()); // a detection's result leaves the controls as they are
    p.tmr_Auto_DetectTimer();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].payload, scanFile(2, 1));
    EXPECT_EQ(p.tntlst_FlowItemList->currentRow(), 1);
    result(0); // not taken: nothing stored, the detection goes on
    EXPECT_EQ(storedScan(), std::make_pair(4, 0));

    // a write that cannot start is tried again at the next tick
    startAnswers = {false};
    p.tmr_Auto_DetectTimer();
    p.tmr_Auto_DetectTimer();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_FALSE(requests[2].started);
    EXPECT_EQ(requests[2].payload, scanFile(2, 2));
    EXPECT_EQ(requests[3].payload, scanFile(2, 2));
    result(1);
    p.tmr_Auto_DetectTimer();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[4].payload, scanFile(2, 3));
    result(1);
    EXPECT_EQ(storedScan(), std::make_pair(4, 3));
    EXPECT_TRUE(p.AutoDetectRunning);

    // the tick after the last result ends the detection and gives the controls back
    p.tmr_Auto_DetectTimer();
    EXPECT_EQ(requests.size(), 5u);
    EXPECT_FALSE(p.AutoDetectRunning);
    EXPECT_FALSE(p.tmr_Auto_Detect->isActive());
    EXPECT_EQ(p.tntbtn_Auto_Detect->text(), T("Start", "button that starts or stops a task"));
    EXPECT_TRUE(p.rzspnedt_Auto_Dectect->isEnabled());
    EXPECT_TRUE(p.tntbtn_ScreenScan->isEnabled());
    EXPECT_TRUE(unlocked());
}

TEST_F(ScanPageTest, EndingTheDetectionKeepsTheLastAcceptedItem)
{
    openWith(EncodeScanConfig(SampleScanConfig()), 16, 2);
    TScanConfigPage& p = scan();
    p.rzspnedt_Auto_Dectect->setValue(7);
    click(p.tntbtn_Auto_Detect);
    EXPECT_EQ(p.tmr_Auto_Detect->interval(), 7000);
    result(1);
    p.tmr_Auto_DetectTimer();
    ASSERT_EQ(requests.size(), 2u);
    click(p.tntbtn_Auto_Detect); // "End" while the second write runs
    EXPECT_FALSE(p.AutoDetectRunning);
    EXPECT_TRUE(unlocked());
    result(1); // its result still counts
    EXPECT_EQ(storedScan(), std::make_pair(16, 1));
    p.tmr_Auto_DetectTimer(); // a late tick does nothing
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(ScanPageTest, AfterEndAPressRefusedAsBusyLocksThePageOnlyUntilTheDetectionsWriteEnds)
{
    openWith(EncodeScanConfig(SampleScanConfig()), 4, 0);
    TScanConfigPage& p = scan();
    struct Press {
        const char* what;
        std::function<void()> press;
    };
    const Press presses[] = {
        {"Set Scan", [&] { click(p.tntbtn_ScreenScan); }},
        {"the quick scan", [&] { quick(1); }},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        click(p.tntbtn_Auto_Detect);
        click(p.tntbtn_Auto_Detect); // "End" while the detection's first write runs
        ASSERT_FALSE(p.AutoDetectRunning);
        EXPECT_TRUE(unlocked());
        // the screen's slot is still busy with that write: refused
        const size_t before = requests.size();
        startAnswers = {false};
        press.press();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_FALSE(requests.back().started);
        EXPECT_TRUE(locked()); // a write of this page is still on its way
        // its end gives the page back, and its item is what is stored
        result(1);
        EXPECT_TRUE(unlocked());
        EXPECT_EQ(storedScan(), std::make_pair(4, 0));
    }
}

TEST_F(ScanPageTest, WithoutScanConfigurationsThePageStaysUsableAndSaysWhy)
{
    openWith(QByteArray()); // no file beside the program
    TScanConfigPage& p = scan();
    EXPECT_TRUE(p.lists().isEmpty());
    EXPECT_TRUE(p.tntlbl_ScanNote->isVisibleTo(&p));
    EXPECT_EQ(p.tntlbl_ScanNote->text(),
              T("There are no scan configurations: the file \"%1\" is not in the program folder.")
                  .arg(QStringLiteral("QVM01_Scan.lsc")));
    EXPECT_TRUE(p.tntradbtn_Static->isEnabled());
    EXPECT_FALSE(p.tntbtn_ScreenScan->isEnabled());
    EXPECT_FALSE(p.tntbtn_Auto_Detect->isEnabled());
    EXPECT_EQ(p.tntradbtn_Sixteen->text(), QStringLiteral("1/16 (0)"));
    // the quick scan tells that its item is missing and leaves the page usable
    quick(1);
    EXPECT_TRUE(requests.empty());
    ASSERT_FALSE(prompt.messages.isEmpty());
    EXPECT_EQ(prompt.messages.last(),
              T("The scan configuration file has no item for \"%1\".").arg(T("Outdoor P10 (2.8)")));
    EXPECT_TRUE(unlocked());
    EXPECT_TRUE(p.tntbtn_QuicklyScan->isEnabled());
}

TEST_F(ScanPageTest, ADamagedFileIsRefusedWithItsReasonAndAPresetMissingFromAGoodOneIsTold)
{
    openWith(EncodeScanConfig(SampleScanConfig()).left(30));
    EXPECT_TRUE(scan().lists().isEmpty());
    const QString reason = scan().tntlbl_ScanNote->text();
    EXPECT_TRUE(reason.startsWith(T("The scan configuration file \"%1\" was refused: %2")
                                      .arg(QStringLiteral("QVM01_Scan.lsc"), QString())))
        << reason.toStdString();
    EXPECT_EQ(dialog->rzstspn_DeviceStatus->text(), reason);
    dialog.reset();

    // a file with one 1/4 item: "Outdoor P16 (2.9)" has no second one
    GenScanFile oneFour;
    oneFour.sections[2] << SampleScanConfig().sections[2][0];
    ASSERT_TRUE(WriteScanConfigFile(dir.path(), EncodeScanConfig(oneFour)));
    openWithRunner();
    clickNode(dialog->tnttree_ScreenList->topLevelItem(0));
    EXPECT_EQ(scan().lists().totalCount(), 1);
    EXPECT_TRUE(scan().tntradbtn_Four->isChecked());
    quick(2);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(prompt.messages.last(),
              T("The scan configuration file has no item for \"%1\".").arg(T("Outdoor P16 (2.9)")));
    EXPECT_TRUE(scan().tntradbtn_Four->isChecked());
    EXPECT_EQ(scan().tntlst_FlowItemList->currentRow(), 0);
    quick(1);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(ScanPageTest, TheDataPolaritySwitchAsksThenSendsItsCommand)
{
    openWith(EncodeScanConfig(SampleScanConfig()), 4, 0, DeviceListSerialSingle);
    QToolButton* sw = page().tntbtbtn_SwitchMode;
    EXPECT_TRUE(sw->isHidden()); // hidden for a screen loaded into the editor
    EXPECT_EQ(sw->text(), T("Data polarity switch (QV-M01, QV-M06)"));
    prompt.confirmAnswers = {false};
    sw->click();
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(prompt.messages.last(), T("QV-M08 completed in about 10 seconds of data about polarity switching, data "
                                        "polarity switching, the data will take anti-show. Continue?"));
    sw->click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].request.commandId, 0xA2E4);
    EXPECT_EQ(requests[0].request.sendKind, 255);
    EXPECT_EQ(requests[0].request.caption, T("Sending the switch controller mode command"));
    EXPECT_EQ(requests[0].payload, hex("A2 04 01 05 00"));
    // the serial single-screen mode reaches any controller on the line; so does a scan write
    EXPECT_EQ(requests[0].record.DstAddr, 0xFFFE);
    EXPECT_EQ(requests[0].record.DeviceType, 0xFFFE);
    click(scan().tntbtn_ScreenScan);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].record.DstAddr, 0xFFFE);
    EXPECT_EQ(requests[1].record.DeviceType, 0xFFFE);
}
