// The cluster send dialog: the tree of ticked screens, a command sent to the
// ticked screens only with a row of status per screen, the program checks,
// the payloads built from each screen's record, a refused start, the run's
// buttons and the close guard. What reaches the emulators and
// "screenlist.json" is checked, not only the widgets.
#include "test_cluster_fixture.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QTabWidget>

using namespace kestrova;
using namespace kestrova::test;

namespace {

enum { ColTime = 0, ColName = 1, ColAddress = 2, ColStatus = 3, ColProgress = 4 };

// The first request of the command is answered after 3 s (within a reply wait of 8 s).
FaultRule slowReply(int command)
{
    FaultRule slow;
    slow.command = command;
    slow.action = FaultAction::Delay;
    slow.delayMs = 3000;
    return slow;
}

} // namespace

TEST_F(ClusterTest, SendsTheChosenCommandToTheTickedScreensOnly)
{
    openWithDialogs();
    addScreens(2);
    const QString mainPane = statusText();
    withCluster([&](TFrm_MuliSelectSend& d) {
        EXPECT_EQ(d.windowTitle(), T("Cluster send management"));
        EXPECT_EQ(d.tntcomb_SendType->count(), 6);
        EXPECT_EQ(d.tntcomb_SendType->currentText(), T("Send Program"));
        EXPECT_EQ(d.tntpgcntrl_Send->currentIndex(), 0);
        EXPECT_TRUE(d.tntchk_SelectAll->isChecked());
        for (const QString& name : {jStr(w->store().screen(0), "Screen_name"), QStringLiteral("S1"), QStringLiteral("S2")}) {
            ASSERT_NE(node(d, name), nullptr) << name.toStdString();
            EXPECT_EQ(nodeState(node(d, name)), NodeCheckState::Ticked);
        }
        clickTick(d, node(d, QStringLiteral("S1")));
        EXPECT_EQ(nodeState(node(d, QStringLiteral("S1"))), NodeCheckState::Unticked);

        chooseType(d, 2); // "Turn Off"
        press(d.tnttlbtn_Start);
        // under way: nothing of the run can be changed or closed
        EXPECT_FALSE(d.tnttlbtn_Start->isEnabled());
        EXPECT_FALSE(d.tnttlbtn_Close->isEnabled());
        EXPECT_FALSE(d.tntcomb_SendType->isEnabled());
        ASSERT_TRUE(waitRunEnd(d));
        EXPECT_TRUE(d.tnttlbtn_Start->isEnabled());
        EXPECT_TRUE(d.tntcomb_SendType->isEnabled());
        EXPECT_EQ(d.ClusterState(), ClusterSendState::Idle);

        // one row per ticked screen, in list order, each final
        ASSERT_EQ(d.Adv_NowSend->rowCount(), 2);
        EXPECT_EQ(cell(d, 0, ColTime), QStringLiteral("2024-05-26 09:15:30"));
        EXPECT_EQ(cell(d, 1, ColName), QStringLiteral("S2"));
        EXPECT_EQ(cell(d, 1, ColAddress), QStringLiteral("127.0.0.1"));
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(cell(d, row, ColStatus), T("Send turn off command") + T(" Successfully!"));
            EXPECT_EQ(cell(d, row, ColProgress).toInt(), 100);
        }
        EXPECT_EQ(d.Adv_NowSend->horizontalHeaderItem(ColStatus)->text(), T("Sending Status"));
    });
    // "Turn Off" carries state 0; the unticked screen got nothing
    EXPECT_EQ(payloadsOf(0, 0xA300), QList<QByteArray>{QByteArray::fromHex("a30001010000")});
    EXPECT_EQ(payloadsOf(2, 0xA300), QList<QByteArray>{QByteArray::fromHex("a30001010000")});
    EXPECT_TRUE(emuOf(1).core().frames().isEmpty());
    // the ticks on disk; the main window's status pane untouched; the log has the lines
    EXPECT_EQ(savedScreen(0)["Screen_MuliSendSelectStatus"], true);
    EXPECT_EQ(savedScreen(1)["Screen_MuliSendSelectStatus"], false);
    EXPECT_EQ(savedScreen(2)["Screen_MuliSendSelectStatus"], true);
    EXPECT_EQ(statusText(), mainPane);
    EXPECT_EQ(logLines().filter(T("Send turn off command") + T(" Successfully!")).size(), 2);
}

TEST_F(ClusterTest, SendProgramSendsTheTickedProgramsAndSkipsScreensThatHaveNone)
{
    openWithDialogs();
    addScreens(1, false); // S1: its program is blank
    addScreens(1);        // S2: its program is not ticked
    DocumentStore& st = w->store();
    st.program(2, 0)["Pro_SelectStatus"] = false;
    ASSERT_TRUE(st.SaveScreenProjectDoc(2));
    withCluster([&](TFrm_MuliSelectSend& d) {
        press(d.tnttlbtn_Start);
        ASSERT_TRUE(waitRunEnd(d));
        ASSERT_EQ(d.Adv_NowSend->rowCount(), 3);
        EXPECT_TRUE(cell(d, 0, ColStatus).endsWith(T(" Successfully!"))) << cell(d, 0, ColStatus).toStdString();
        EXPECT_EQ(cell(d, 1, ColStatus), T("Program selected by the screen is blank, please re-edit before sending!"));
        EXPECT_EQ(cell(d, 2, ColStatus), T("The screen is not selected under the current program, please re-select "
                                           "the program you want to send then send!"));
        EXPECT_EQ(cell(d, 1, ColProgress).toInt(), 0);
        for (const tagMultiSendRecord& r : d.dispatcher().queue())
            EXPECT_EQ(r.state, MultiDone);
    });
    const QList<ReceivedFile> files = emu.core().files();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].complete && files[0].crcOk && files[0].lengthOk);
    EXPECT_TRUE(emuOf(1).core().frames().isEmpty());
    EXPECT_TRUE(emuOf(2).core().frames().isEmpty());
}

TEST_F(ClusterTest, TimeAndTimerCommandsAreBuiltFromEachScreen)
{
    openWithDialogs();
    addScreens(1);
    DocumentStore& st = w->store();
    st.screen(0)["Screen_PowertimeEnabled"] = false; // timing cancelled: the cancel command
    st.screen(0)["Screen_Powertime1use"] = true;
    Json& s1 = st.screen(1);
    s1["Screen_PowertimeEnabled"] = true;
    s1["Screen_Powertime1use"] = true;
    s1["Screen_Powertime1on"] = "07:30";
    s1["Screen_Powertime1off"] = "23:59";
    s1["Screen_Powertime2use"] = false;
    s1["Screen_Powertime3use"] = false;
    ASSERT_TRUE(st.saveScreenList());
    withCluster([&](TFrm_MuliSelectSend& d) {
        chooseType(d, 3); // "Correct Time", on a Sunday
        press(d.tnttlbtn_Start);
        ASSERT_TRUE(waitRunEnd(d));
        chooseType(d, 4); // "Timer for switch"
        press(d.tnttlbtn_Start);
        ASSERT_TRUE(waitRunEnd(d));
        EXPECT_EQ(cell(d, 0, ColStatus), T("Sending cancel timing on/off command") + T(" Successfully!"));
        EXPECT_EQ(cell(d, 1, ColStatus), T("Sending timing on/off command") + T(" Successfully!"));
    });
    for (int s : {0, 1})
        EXPECT_EQ(payloadsOf(s, 0xA203), QList<QByteArray>{QByteArray::fromHex("a20301080024200526091530" "07")});
    EXPECT_EQ(payloadsOf(0, 0xA308), QList<QByteArray>{QByteArray::fromHex("a308010000")});
    EXPECT_TRUE(payloadsOf(0, 0xA301).isEmpty());
    EXPECT_EQ(payloadsOf(1, 0xA301), QList<QByteArray>{QByteArray::fromHex("a30101050001" "07302400")});
}

TEST_F(ClusterTest, AScreenBusyWithAnotherRequestEndsAtOnceWithTheRefusal)
{
    openWithDialogs();
    addScreens(2);
    // screen 1 is busy with a request of the main window that waits for its reply
    emuOf(1).core().addFault(slowReply(0xA200));
    StatusRecorder other(&w->sendStateList());
    Json screen1 = w->store().screen(1);
    screen1["Screen_RealityReadWaitTimeOut"] = 8000;
    CommandPayload ping;
    ASSERT_TRUE(BuildPingCmd(ping));
    ASSERT_TRUE(StartSend(1, 1, &other, w->sendStateList(), 2, PrepareSendInfo(screen1, kDefaultPasswordKey),
                          CommandId::Ping, SendKind::None, QStringLiteral("Ping"), ping, &other, 0, QString(),
                          screen1));
    withCluster([&](TFrm_MuliSelectSend& d) {
        chooseType(d, 1); // "Turn On"
        ASSERT_TRUE(w->sendStateList().isBusy(1));
        press(d.tnttlbtn_Start);
        ASSERT_TRUE(waitRunEnd(d, 10000));
        EXPECT_EQ(cell(d, 1, ColStatus), T("Is to the LED communication, please try again later!"));
        EXPECT_EQ(d.dispatcher().queue()[1].state, MultiDone);
        EXPECT_TRUE(cell(d, 0, ColStatus).endsWith(T(" Successfully!")));
        EXPECT_TRUE(cell(d, 2, ColStatus).endsWith(T(" Successfully!")));
    });
    // the other window's request went on and completed in its own window
    ASSERT_TRUE(waitIdle(1, 15000));
    EXPECT_EQ(w->sendStateList().slot(1).state, SlotDone);
    EXPECT_FALSE(other.finals(1).isEmpty());
    EXPECT_TRUE(payloadsOf(1, 0xA300).isEmpty());
}

TEST_F(ClusterTest, StartWithNothingTickedEndsAtOnce)
{
    openWithDialogs();
    addScreens(1);
    withCluster([&](TFrm_MuliSelectSend& d) {
        toggle(&d, "tntchk_SelectAll");
        for (QTreeWidgetItem* n : allNodes(d.tnttree_ScreenList))
            EXPECT_EQ(nodeState(n), NodeCheckState::Unticked);
        press(d.tnttlbtn_Start);
        EXPECT_EQ(d.ClusterState(), ClusterSendState::Idle);
        EXPECT_TRUE(d.tnttlbtn_Start->isEnabled());
        EXPECT_TRUE(d.tnttlbtn_Close->isEnabled());
        EXPECT_EQ(d.Adv_NowSend->rowCount(), 0);
    });
    EXPECT_EQ(savedScreen(0)["Screen_MuliSendSelectStatus"], false);
    EXPECT_TRUE(emu.core().frames().isEmpty());
}

TEST_F(ClusterTest, PauseStopAndTheCloseGuard)
{
    openWithDialogs();
    addScreens(1);
    // screen 0 answers slowly (within its wait), so its task stays in flight for a while
    w->store().screen(0)["Screen_RealityReadWaitTimeOut"] = 8000;
    ASSERT_TRUE(w->store().saveScreenList());
    emu.core().addFault(slowReply(0xA300));
    withCluster([&](TFrm_MuliSelectSend& d) {
        chooseType(d, 1);
        press(d.tnttlbtn_Pause); // paused before the run: "Start" runs it from the start
        press(d.tnttlbtn_Start);
        EXPECT_EQ(d.ClusterState(), ClusterSendState::Running);
        ASSERT_TRUE(WaitFor([&] { return d.dispatcher().queue().size() == 2 && d.dispatcher().queue()[1].state == MultiDone; }, 10000));
        ASSERT_EQ(d.dispatcher().inFlight(), 1);

        // closing during the run: the message, and the dialog stays; Esc does nothing
        prompt.messages.clear();
        d.close();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(prompt.messages, QStringList{T("正在通讯工程中，通讯完毕后才能关闭该窗口！")});
        SendKey(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());

        // pause, then stop while the task runs: no new run can start until it ended
        press(d.tnttlbtn_Pause);
        EXPECT_TRUE(d.tnttlbtn_Start->isEnabled());
        press(d.tnttlbtn_Stop);
        EXPECT_FALSE(d.tnttlbtn_Start->isEnabled());
        EXPECT_FALSE(d.tnttlbtn_Close->isEnabled());
        ASSERT_TRUE(waitRunEnd(d, 10000));
        EXPECT_TRUE(d.tnttlbtn_Start->isEnabled());
        EXPECT_TRUE(cell(d, 0, ColStatus).endsWith(T(" Successfully!")));
    });
    EXPECT_EQ(payloadsOf(0, 0xA300).size(), 1);
}

TEST_F(ClusterTest, StopWhilePausedWithNothingInFlightEndsTheRun)
{
    openWithDialogs();
    addScreens(1);
    withCluster([&](TFrm_MuliSelectSend& d) {
        // one at a time, paused while the first runs
        chooseType(d, 1);
        d.SaveScreenSelection();
        d.BuildQueueAndStart(1);
        press(d.tnttlbtn_Pause);
        ASSERT_TRUE(WaitFor([&] { return d.dispatcher().inFlight() == 0; }, 10000));
        EXPECT_EQ(d.dispatcher().queue()[1].state, MultiWaiting);
        EXPECT_FALSE(d.tnttlbtn_Close->isEnabled());
        press(d.tnttlbtn_Stop);
        EXPECT_EQ(d.dispatcher().queue()[1].state, MultiStopped);
        EXPECT_TRUE(d.tnttlbtn_Close->isEnabled());
        EXPECT_TRUE(d.tntcomb_SendType->isEnabled());
    });
    EXPECT_TRUE(emuOf(1).core().frames().isEmpty());
}

// The dialog's tree places the screens as the project tree does: a screen
// whose group is gone stands at the top level, ticked like every node, and
// is sent to with the others.
TEST_F(ClusterTest, GroupsTickTheirScreensAndAScreenWhoseGroupIsGoneStandsAtTheTopLevel)
{
    openWithDialogs();
    addScreens(3);
    DocumentStore& st = w->store();
    Json group = Json::object();
    group["Level"] = 0;
    group["AbsoluteIndex"] = 1;
    group["ParentIndex"] = 0;
    group["Grp_SelectStatus"] = true;
    group["Text"] = "G1";
    group["Screenid"] = "";
    st.groupList().push_back(group);
    st.screen(1)["ParentIndex"] = 1;
    st.screen(2)["ParentIndex"] = 1;
    st.screen(3)["ParentIndex"] = 9; // a group that is not there
    ASSERT_TRUE(st.saveScreenList());
    w->ReadDeviceSP();
    const auto topLevel = [](QTreeWidget* tree) {
        QStringList texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts << tree->topLevelItem(i)->text(0);
        return texts;
    };
    const QStringList projectTopLevel = topLevel(w->projectTree());
    ASSERT_EQ(projectTopLevel, (QStringList{"G1", jStr(st.screen(0), "Screen_name"), "S3"}));
    withCluster([&](TFrm_MuliSelectSend& d) {
        EXPECT_EQ(topLevel(d.tnttree_ScreenList), projectTopLevel);
        QTreeWidgetItem* g1 = node(d, QStringLiteral("G1"));
        ASSERT_NE(g1, nullptr);
        ASSERT_EQ(g1->childCount(), 2);
        QTreeWidgetItem* s3 = node(d, QStringLiteral("S3"));
        ASSERT_NE(s3, nullptr);
        EXPECT_EQ(s3->parent(), nullptr);
        EXPECT_EQ(nodeState(s3), NodeCheckState::Ticked);
        clickTick(d, g1);
        EXPECT_EQ(nodeState(node(d, QStringLiteral("S1"))), NodeCheckState::Unticked);
        EXPECT_EQ(nodeState(node(d, QStringLiteral("S2"))), NodeCheckState::Unticked);
        chooseType(d, 1);
        press(d.tnttlbtn_Start);
        ASSERT_TRUE(waitRunEnd(d));
        EXPECT_EQ(d.Adv_NowSend->rowCount(), 2);
        EXPECT_EQ(cell(d, 1, 1), QStringLiteral("S3"));
    });
    for (int s : {0, 3}) {
        EXPECT_EQ(payloadsOf(s, 0xA300).size(), 1) << s;
        EXPECT_EQ(savedScreen(s)["Screen_MuliSendSelectStatus"], true) << s;
    }
    for (int s : {1, 2}) {
        EXPECT_TRUE(emuOf(s).core().frames().isEmpty()) << s;
        EXPECT_EQ(savedScreen(s)["Screen_MuliSendSelectStatus"], false) << s;
    }
}
