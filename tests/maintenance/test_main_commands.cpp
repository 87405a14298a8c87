// The main road: the operator ticks programs, presses a command of the main
// window and reads the result, with a controller emulator on loopback.
#include "test_maintenance_fixture.h"

#include "convert/ProgramFile.h"
#include "model/FileUtil.h"
#include "model/ScreenList.h"
#include "support/JsonFiles.h"
#include "support/WidgetInput.h"

#include <QEvent>
#include <QPushButton>
#include <QToolBar>

#include <functional>

using namespace kestrova;
using namespace kestrova::test;

TEST_F(MaintenanceWindowTest, SendDeliversTheTickedProgramAndReportsIt)
{
    open();
    trigger("tnttlbtn_Send_Program");
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone) << statusText().toStdString();
    EXPECT_EQ(w->rzprgrsbr_SendProgress->value(), 100);
    EXPECT_TRUE(statusText().endsWith(T(" Successfully!"))) << statusText().toStdString();
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();

    // the program file arrived whole and is what the saved program converts to
    const ConvertResult expected = ConvertProgramToFile(w->projectFolder(), 0, 0, 7);
    ASSERT_TRUE(expected.ok) << expected.reason.toStdString();
    const QList<ReceivedFile> files = emu.core().files();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].complete && files[0].crcOk && files[0].lengthOk && files[0].sequenceOk);
    EXPECT_EQ(files[0].data, expected.bytes);

    // one log line per status message, the last one the final text
    const QStringList lines = logLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("     ") + statusText())) << lines.last().toStdString();
    EXPECT_FALSE(w->rzprgrsbr_SendProgress->isVisible()); // the closing steps hid it

    // KESTROVA_SCREENSHOT=<file>: a picture of the window after the send (docs)
    const QString shot = qEnvironmentVariable("KESTROVA_SCREENSHOT");
    if (!shot.isEmpty()) {
        w->resize(1280, 800);
        pump();
        EXPECT_TRUE(w->grab().save(shot));
    }
}

TEST_F(MaintenanceWindowTest, AProgramWhoseLastSaveFailedIsNotSentFromDisk)
{
    open();
    DocumentStore& st = w->store();
    const QString saved = jStr(st.screen(0), "Screen_ProjectName");
    // The document moves to a file that can be read but no longer saved (its
    // name leaves no room for a temporary file beside it).
    const QString stuck = path(QString(240, QLatin1Char('p')) + QStringLiteral(".pj"));
    ASSERT_TRUE(QFile::copy(saved, stuck));
    jSet(st.screen(0), "Screen_ProjectName", stuck);
    ASSERT_TRUE(st.saveScreenList());
    // The operator renames the program; its save fails (and says so).
    jSet(st.program(0, 0), "Pro_name", "Shown name");
    EXPECT_FALSE(st.SaveScreenProjectDoc(0));
    prompt.messages.clear();

    trigger("tnttlbtn_Send_Program");
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotFailed);
    EXPECT_TRUE(statusText().contains(QStringLiteral("The program \"Shown name\" was not sent"))) << statusText().toStdString();
    EXPECT_TRUE(emu.core().files().isEmpty()); // nothing of the stale program reached the controller

    // Once the document can be saved again, the send saves it and converts
    // what the operator sees.
    emu.core().reset();
    jSet(st.screen(0), "Screen_ProjectName", saved);
    ASSERT_TRUE(st.saveScreenList());
    trigger("tnttlbtn_Send_Program");
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone) << statusText().toStdString();
    QByteArray onDisk;
    ASSERT_TRUE(readWholeFile(saved, onDisk));
    EXPECT_EQ(onDisk, dumpJsonBytes(st.projectDocument(0)));
    const ConvertResult expected = ConvertProgramToFile(w->projectFolder(), 0, 0, 7);
    ASSERT_TRUE(expected.ok) << expected.reason.toStdString();
    ASSERT_EQ(emu.core().files().size(), 1);
    EXPECT_EQ(emu.core().files()[0].data, expected.bytes);
}

TEST_F(MaintenanceWindowTest, CommandsOfTheMenuReachTheControllerWithTheirPayloads)
{
    open();
    MaintenancePluginOf(*w)->commands().setClock([] { return QDateTime(QDate(2024, 5, 12), QTime(9, 15, 30)); });
    struct Case {
        const char* action;
        int command;
        QByteArray payload;
    };
    const Case cases[] = {
        // 12 May 2024 was a Sunday: weekday 7
        {"tntmntm_Send_ResiveTime", 0xA203, QByteArray::fromHex("A2030108002420051209153007")},
        {"tnttlbtn_ResiveTime", 0xA203, QByteArray::fromHex("A2030108002420051209153007")},
        {"tntmntm_Send_PowerON", 0xA300, QByteArray::fromHex("A30001010001")},
        {"tntmntm_Send_PowerOFF", 0xA300, QByteArray::fromHex("A30001010002")},
        {"tntmntm_Send_Ping", 0xA200, QByteArray::fromHex("A200010000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        emu.core().reset();
        trigger(c.action);
        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone);
        EXPECT_EQ(w->rzprgrsbr_SendProgress->value(), 100);
        EXPECT_TRUE(statusText().endsWith(T(" Successfully!"))) << statusText().toStdString();
        // the last frame is the command (a ping also opens every request)
        const QList<ReceivedFrame> frames = emu.core().frames();
        ASSERT_FALSE(frames.isEmpty());
        EXPECT_EQ(frames.last().command, c.command);
        EXPECT_EQ(frames.last().payload.toHex(), c.payload.toHex());
        EXPECT_EQ(frames.last().dstAddr, 0xFFFE); // a network screen
    }
    // the two texts before each request, then the task's own, all logged
    const QStringList lines = logLines();
    EXPECT_GE(lines.filter(T("Sending Program...")).size(), 5);
    EXPECT_GE(lines.filter(T("Completed data converting!")).size(), 5);
    EXPECT_GE(lines.filter(T("Send turn off command") + T(" Successfully!")).size(), 1);
}

TEST_F(MaintenanceWindowTest, LockScreenStoresTheLockAndTurnsTheButton)
{
    open();
    trigger("tnttlbtn_Nonvolatile");
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(statusText().endsWith(T(" Successfully!"))) << statusText().toStdString();
    const QList<ReceivedFrame> frames = emu.core().framesOf(0xA20D);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].payload.toHex(), QByteArray("a20d02000001"));
    EXPECT_TRUE(jBool(w->store().screen(0), "Screen_LockScreen"));
    EXPECT_EQ(w->tnttlbtn_Nonvolatile->text(), T("Unlock Screen"));
    EXPECT_EQ(w->tnttlbtn_Nonvolatile->toolTip(), T("Unlock Screen"));
    // saved to the file
    QByteArray bytes;
    ASSERT_TRUE(readWholeFile(w->store().screenListPath(), bytes));
    Json doc;
    ASSERT_TRUE(parseJsonLenient(bytes, doc));
    EXPECT_TRUE(jBool(doc["ScreenList"][0], "Screen_LockScreen"));

    // the same button now unlocks
    emu.core().reset();
    trigger("tnttlbtn_Nonvolatile");
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(emu.core().framesOf(0xA20D).size(), 1);
    EXPECT_EQ(emu.core().framesOf(0xA20D)[0].payload.toHex(), QByteArray("a20d02000000"));
    EXPECT_FALSE(jBool(w->store().screen(0), "Screen_LockScreen"));
    EXPECT_EQ(w->tnttlbtn_Nonvolatile->text(), T("Lock Screen"));
}

TEST_F(MaintenanceWindowTest, AFailedLockLeavesTheLockStateAsItWas)
{
    open();
    FaultRule refuse;
    refuse.command = 0xA20D;
    refuse.action = FaultAction::Refuse;
    refuse.status = 5;
    refuse.times = -1;
    emu.core().addFault(refuse);
    trigger("tntmntm_LockScreen");
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotFailed);
    EXPECT_TRUE(statusText().contains(ErrorText(5))) << statusText().toStdString();
    EXPECT_FALSE(jBool(w->store().screen(0), "Screen_LockScreen"));
    EXPECT_EQ(w->tnttlbtn_Nonvolatile->text(), T("Lock Screen"));
}

TEST_F(MaintenanceWindowTest, ARefusingControllerShowsItsErrorText)
{
    open();
    FaultRule refuse;
    refuse.command = 0xA300;
    refuse.action = FaultAction::Refuse;
    refuse.status = 8; // no retry for this status
    refuse.times = -1;
    emu.core().addFault(refuse);
    trigger("tntmntm_Send_PowerON");
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotFailed);
    EXPECT_TRUE(statusText().contains(ErrorText(8))) << statusText().toStdString();
    EXPECT_TRUE(logLines().last().endsWith(statusText()));
    EXPECT_FALSE(w->rzprgrsbr_SendProgress->isVisible());
}

TEST_F(MaintenanceWindowTest, TheAccessCodeGatesTheDangerousCommands)
{
    open();
    struct Case {
        const char* action;
        QString code;
        bool sends;
        int command;
    };
    const Case cases[] = {
        {"tntmntm_Format", "504", false, 0xA100},
        {"tntmntm_Format", "274", false, 0xA100},      // code B is not accepted for Format
        {"tntmntm_Format", "503 ", false, 0xA100},     // a trailing blank is wrong
        {"tntmntm_Send_SystemReset", "274", false, 0xA201},
        {"tntmntm_Send_Parameter", "quendar", false, 0xA105},
        {"tntmntm_Send_Parameter", "QUENDAR", false, 0xA105},
        {"tntmntm_Format", "503", true, 0xA100},
        {"tntmntm_Send_SystemReset", "503", true, 0xA201},
        {"tntmntm_Send_Parameter", "274", true, 0xA105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.code.toStdString());
        emu.core().reset();
        prompt.messages.clear();
        codes = {c.code};
        trigger(c.action);
        ASSERT_TRUE(waitIdle());
        if (!c.sends) {
            EXPECT_EQ(prompt.messages, QStringList{T("Password Wrong!")});
            EXPECT_TRUE(emu.core().frames().isEmpty());
            continue;
        }
        ASSERT_EQ(prompt.messages.size(), 1); // the confirmation
        EXPECT_TRUE(statusText().endsWith(T(" Successfully!"))) << statusText().toStdString();
        if (c.command == 0xA105) {
            const auto file = emu.core().file("C000");
            ASSERT_TRUE(file);
            EXPECT_TRUE(file->crcOk && file->lengthOk);
            EXPECT_EQ(MaintenancePluginOf(*w)->commands().CurrentScreenSrc(), jStr(w->store().screen(0), "Screen_src"));
        } else {
            EXPECT_EQ(emu.core().framesOf(c.command).size(), 1);
        }
    }
    // a cancelled prompt or a refused confirmation sends nothing and says nothing
    emu.core().reset();
    prompt.messages.clear();
    codes.clear();
    trigger("tntmntm_Format");
    EXPECT_TRUE(prompt.messages.isEmpty());
    codes = {QStringLiteral("503")};
    prompt.confirmAnswers = {false};
    trigger("tntmntm_Format");
    EXPECT_EQ(prompt.messages.size(), 1);
    pump();
    EXPECT_TRUE(emu.core().frames().isEmpty());
    // no access code reaches the status log
    for (const QString& line : logLines()) {
        const QString text = line.mid(line.indexOf(QStringLiteral("     ")));
        for (const char* code : {"503", "274", "quendar"})
            EXPECT_FALSE(text.contains(QLatin1String(code))) << line.toStdString();
    }
}

TEST_F(MaintenanceWindowTest, ABusyScreenRefusesButItsRunningRequestStillCompletes)
{
    open();
    emu.core().addDelay(0xA20D, 300);
    trigger("tntmntm_LockScreen");
    ASSERT_TRUE(w->sendStateList().isBusy(0));
    // a second command while the first runs: refused, shown and logged
    trigger("tntmntm_Send_Ping");
    EXPECT_EQ(statusText(), T("Is to the LED communication, please try again later!"));
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotRunning);
    EXPECT_EQ(w->sendStateList().slot(0).commandId, 0xA20D);
    // an unlock on the busy screen must not change what the lock will store
    trigger("tntmntm_Unlockscreen");
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone);
    EXPECT_TRUE(statusText().endsWith(T(" Successfully!"))) << statusText().toStdString();
    EXPECT_TRUE(jBool(w->store().screen(0), "Screen_LockScreen"));
    EXPECT_EQ(w->tnttlbtn_Nonvolatile->text(), T("Unlock Screen"));
    EXPECT_EQ(emu.core().framesOf(0xA200).size(), 1); // the handshake of the lock only
    EXPECT_FALSE(logLines().filter(T("Is to the LED communication, please try again later!")).isEmpty());
}

// The send task, the send slots and the conversion report in the language
// on show, as the status pane and the status log show them.
TEST_F(MaintenanceWindowTest, TheReportsOfASendFollowTheLanguage)
{
    open();
    trigger("tntmntm_Language_German");
    pump();
    ASSERT_EQ(w->UiLanguage(), 10);
    emu.core().addDelay(0xA20D, 300);
    trigger("tntmntm_LockScreen");
    ASSERT_TRUE(w->sendStateList().isBusy(0));
    // the refusal of a busy screen
    trigger("tntmntm_Send_Ping");
    EXPECT_EQ(statusText(), QStringLiteral("Die Kommunikation mit der LED-Anzeige läuft, bitte später erneut versuchen!"));
    // the end of the running request
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(statusText().endsWith(QStringLiteral(" erfolgreich!"))) << statusText().toStdString();
    EXPECT_FALSE(logLines().filter(QStringLiteral(" erfolgreich!")).isEmpty());
    // a conversion that fails says why in the language
    TFrm_parent& conversion = *TFrm_parent::instance();
    const QString folder = conversion.projectFolder();
    conversion.setProjectFolder(path(QStringLiteral("projectlist")));
    const ConvertResult r = conversion.BuildControllerProgramFile(7, 0, 7);
    conversion.setProjectFolder(folder);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, QStringLiteral("Der Bildschirm 8 existiert nicht."));
}

TEST_F(MaintenanceWindowTest, PendingLocksAreKeptPerScreen)
{
    open();
    const int b = addScreenCopy(QStringLiteral("B"));
    makeNetworkScreen(b);
    w->store().screen(b)["Screen_LockScreen"] = true;
    ASSERT_TRUE(w->store().saveScreenList());
    // lock A (slow), then unlock B (fast) while A still runs
    emu.core().addDelay(0xA20D, 300);
    selectScreen(0);
    trigger("tntmntm_LockScreen");
    selectScreen(b);
    trigger("tntmntm_Unlockscreen");
    ASSERT_TRUE(waitIdle(b));
    ASSERT_TRUE(waitIdle(0));
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone);
    EXPECT_EQ(w->sendStateList().slot(b).state, SlotDone);
    EXPECT_TRUE(jBool(w->store().screen(0), "Screen_LockScreen"));
    EXPECT_FALSE(jBool(w->store().screen(b), "Screen_LockScreen"));
    // the button shows the lock of the screen being edited (B), whichever
    // request ended last
    EXPECT_EQ(w->editContext().screen, b);
    EXPECT_EQ(w->tnttlbtn_Nonvolatile->text(), T("Lock Screen"));
}

TEST_F(MaintenanceWindowTest, LockProgramLocksTheCurrentProgramByNameAndUnlocksIt)
{
    open();
    w->editContext().program = 7;
    w->tntbtn_LockProgramClick();
    ASSERT_TRUE(waitIdle());
    ASSERT_FALSE(emu.core().frames().isEmpty());
    EXPECT_EQ(emu.core().frames().last().payload.toHex(), QByteArray("a304010600000150303037")); // lock, "P007"
    EXPECT_EQ(jStr(w->store().screen(0), "Screen_LockProgram"), QStringLiteral("P007"));
    EXPECT_EQ(qobject_cast<QPushButton*>(w->tntbtn_LockProgram)->text(), T("Unlock Program"));

    emu.core().reset();
    w->tntbtn_LockProgramClick();
    ASSERT_TRUE(waitIdle());
    ASSERT_FALSE(emu.core().frames().isEmpty());
    EXPECT_EQ(emu.core().frames().last().payload.toHex(), QByteArray("a304010600000050303037")); // unlock
    EXPECT_EQ(jStr(w->store().screen(0), "Screen_LockProgram"), QString());
    EXPECT_EQ(qobject_cast<QPushButton*>(w->tntbtn_LockProgram)->text(), T("Lock Program"));

    // without a current program nothing is sent, the slot stays prepared,
    // and the refusal is told
    emu.core().reset();
    w->editContext().program = -1;
    prompt.messages.clear();
    w->tntbtn_LockProgramClick();
    pump();
    EXPECT_TRUE(emu.core().frames().isEmpty());
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotPreparing);
    const QString noProgram = T("Please select a program in the project tree first.");
    EXPECT_EQ(prompt.messages, QStringList{noProgram});
    EXPECT_EQ(statusText(), T("%1 refused: %2").arg(T("Send lock program command"), noProgram))
        << statusText().toStdString();
}

TEST_F(MaintenanceWindowTest, TheSendChecksStopBeforeAnythingIsSent)
{
    open();
    DocumentStore& st = w->store();
    QTreeWidgetItem* screen = screenNode(0);
    ASSERT_NE(screen, nullptr);
    ASSERT_GE(screen->childCount(), 1);
    const QString notSelected = T("The screen is not selected under the current program, please re-select the "
                                  "program you want to send then send!");

    // nothing ticked
    setNodeState(screen->child(0), NodeCheckState::Unticked);
    trigger("tnttlbtn_Send_Program");
    EXPECT_EQ(prompt.messages, QStringList{notSelected});
    EXPECT_FALSE(jBool(st.program(0, 0), "Pro_SelectStatus"));

    // only a blank program ticked
    prompt.messages.clear();
    const AddResult blank = st.AddProgram(0);
    ASSERT_TRUE(blank.added);
    w->ReadDeviceSP();
    selectScreen(0);
    screen = screenNode(0);
    setNodeState(screen->child(0), NodeCheckState::Unticked);
    setNodeState(screen->child(1), NodeCheckState::Ticked);
    trigger("tnttlbtn_Send_Program");
    EXPECT_EQ(prompt.messages, QStringList{T("Program selected by the screen is blank, please re-edit before sending!")});

    // overlapping zones in a ticked program
    prompt.messages.clear();
    ASSERT_TRUE(st.AddArea(0, 0, 1).added);
    w->ReadDeviceSP();
    selectScreen(0);
    screen = screenNode(0);
    setNodeState(screen->child(0), NodeCheckState::Ticked);
    trigger("tnttlbtn_Send_Program");
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].startsWith(T("The selected area within the overlap on this screen,please re-edit!")))
        << prompt.messages[0].toStdString();
    EXPECT_TRUE(emu.core().frames().isEmpty());
    EXPECT_NE(w->sendStateList().slot(0).state, SlotPreparing); // checks come before any slot is touched

    // a group node selected: no screen node
    prompt.messages.clear();
    w->projectTree()->setCurrentItem(nullptr);
    trigger("tnttlbtn_Send_Program");
    EXPECT_EQ(prompt.messages, QStringList{notSelected});
}

// A send refused before it starts says so in the status pane, with its
// reason: the pane never goes on reading the success of an earlier send. An
// overlap names its two zones as the project tree shows them.
TEST_F(MaintenanceWindowTest, ARefusedSendReplacesTheLastSuccessInTheStatusPane)
{
    open();
    DocumentStore& st = w->store();
    ASSERT_TRUE(st.AddArea(0, 0, 1).added);
    const std::pair<const char*, int> zones[] = {{"Clock", 0}, {"Banner", 40}};
    for (int z = 0; z < 2; ++z)
        ASSERT_TRUE(st.Edit(EditTarget::Zone(0, 0, z), {{"Area_Name", zones[z].first}, {"Area_X", zones[z].second},
                                                        {"Area_Y", 0}, {"Area_Width", 32}, {"Area_Height", 16}})
                        .applied);
    w->ReadDeviceSP();
    selectScreen(0);
    auto* sendButton = w->tntlbr_Main->widgetForAction(w->tnttlbtn_Send_Program);
    ASSERT_NE(sendButton, nullptr);
    const auto refused = [](const QString& reason) { return T("%1 refused: %2").arg(T("Send program data"), reason); };

    ClickWidget(sendButton);
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(statusText().endsWith(T(" Successfully!"))) << statusText().toStdString();
    ASSERT_EQ(emu.core().files().size(), 1);

    // The zones now overlap: refused, the two zones named as the tree shows them.
    ASSERT_TRUE(st.Edit(EditTarget::Zone(0, 0, 1), "Area_X", 20).applied);
    QTreeWidgetItem* program = screenNode(0)->child(0);
    ASSERT_EQ(program->childCount(), 2);
    const QString overlap = T("The zones \"%1\" and \"%2\" of the program \"%3\" overlap.")
                                .arg(program->child(0)->text(0), program->child(1)->text(0), program->text(0));
    EXPECT_TRUE(overlap.contains(QStringLiteral("\"Clock\"")) && overlap.contains(QStringLiteral("\"Banner\"")));
    prompt.messages.clear();
    ClickWidget(sendButton);
    pump();
    EXPECT_EQ(prompt.messages,
              QStringList{T("The selected area within the overlap on this screen,please re-edit!") + "\n" + overlap});
    EXPECT_EQ(statusText(), refused(overlap)) << statusText().toStdString();

    // Every other refusal of the send replaces what the pane showed, too.
    const QString notSelected = T("The screen is not selected under the current program, please re-select the "
                                  "program you want to send then send!");
    const QString blank = T("Program selected by the screen is blank, please re-edit before sending!");
    const QString noScreen = T("Please select a screen in the project tree first.");
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString reason;
    };
    const Case cases[] = {
        {"nothing ticked", [&] { setNodeState(screenNode(0)->child(0), NodeCheckState::Unticked); }, notSelected},
        {"only a blank program ticked",
         [&] {
             ASSERT_TRUE(st.AddProgram(0).added);
             w->ReadDeviceSP();
             selectScreen(0);
             setNodeState(screenNode(0)->child(0), NodeCheckState::Unticked);
             setNodeState(screenNode(0)->child(1), NodeCheckState::Ticked);
         },
         blank},
        {"no node selected", [&] { w->projectTree()->setCurrentItem(nullptr); }, notSelected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->rzstspn_SendMessage->setText(T("Send program data") + QStringLiteral("(1/1)") + T(" Successfully!"));
        prompt.messages.clear();
        c.arrange();
        ClickWidget(sendButton);
        pump();
        EXPECT_EQ(prompt.messages, QStringList{c.reason});
        EXPECT_EQ(statusText(), refused(c.reason)) << statusText().toStdString();
    }
    // A command of the pattern without a screen.
    w->rzstspn_SendMessage->setText(T("Send Ping command") + T(" Successfully!"));
    trigger("tntmntm_Send_Ping");
    EXPECT_EQ(statusText(), T("%1 refused: %2").arg(T("Send Ping command"), noScreen)) << statusText().toStdString();
    EXPECT_EQ(emu.core().files().size(), 1); // nothing more was sent
}

TEST_F(MaintenanceWindowTest, OneNonEmptyProgramAmongBlankOnesIsSent)
{
    open();
    ASSERT_TRUE(w->store().AddProgram(0).added); // blank, ticked
    w->ReadDeviceSP();
    selectScreen(0);
    QTreeWidgetItem* screen = screenNode(0);
    setNodeState(screen->child(0), NodeCheckState::Ticked);
    setNodeState(screen->child(1), NodeCheckState::Ticked);
    trigger("tnttlbtn_Send_Program");
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone) << statusText().toStdString();
    EXPECT_EQ(emu.core().files().size(), 1);
}

TEST_F(MaintenanceWindowTest, TheRecordOfARequestFollowsTheScreensSendMode)
{
    open();
    TMainCommands& commands = MaintenancePluginOf(*w)->commands();
    Json& screen = w->store().screen(0);
    struct Case {
        int mode;
        int expected;
    };
    screen["Com_address"] = 7;
    for (const Case c : {Case{0, 7}, Case{1, 0xFFFE}, Case{2, 0xFFFE}, Case{3, 7}, Case{4, 0xFFFE}, Case{9, 7}}) {
        screen["Screen_SendMode"] = c.mode;
        EXPECT_EQ(commands.PrepareRecord(0).DstAddr, c.expected) << c.mode;
    }
    // an empty controller password still gives six mixed bytes
    screen["Screen_PA1"] = "";
    screen["Screen_PA"] = 2;
    const SendInfoRecord r = commands.PrepareRecord(0);
    EXPECT_EQ(r.PasswordMode, 2);
    EXPECT_EQ(r.DeviceType, jInt(screen, "Screen_control"));
    EXPECT_GE(r.RandomValue, 2);
    EXPECT_LE(r.RandomValue, 254);
    SendInfoRecord mixed;
    MixPasswordKey(kDefaultPasswordKey, QString(), mixed);
    EXPECT_EQ(r.MixedPassword, mixed.MixedPassword);
}

TEST_F(MaintenanceWindowTest, TheConversionTestWritesProgramFileAndSendsNothing)
{
    open();
    QTreeWidgetItem* program = screenNode(0)->child(0);
    selectNode(program);
    w->tntpopmntm_N1Click();
    QByteArray bytes;
    ASSERT_TRUE(readWholeFile(path(QStringLiteral("ProgramFile")), bytes));
    EXPECT_EQ(bytes, ConvertProgramToFile(w->projectFolder(), 0, 0, 7).bytes);

    // the hidden button shows the two texts around the conversion and keeps nothing
    QFile::remove(path(QStringLiteral("ProgramFile")));
    w->tntbtn_Send_ProgramClick();
    pump();
    EXPECT_EQ(statusText(), T("Completed data converting!"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("ProgramFile"))));
    EXPECT_TRUE(emu.core().frames().isEmpty());

    // an empty program is refused
    ASSERT_TRUE(w->store().AddProgram(0).added);
    w->ReadDeviceSP();
    selectNode(screenNode(0)->child(1));
    w->tntpopmntm_N1Click();
    EXPECT_EQ(prompt.messages, QStringList{T("The program information is empty, please re-edit before sending!")});
}

// The refusal may come while the running request has already ended in its
// slot but its final report still waits for the window: that report must
// still complete the request.
TEST_F(MaintenanceWindowTest, ARefusalBetweenTheEndAndTheFinalReportKeepsTheCompletion)
{
    open();
    // Runs the second command right before the window takes the final report.
    class BeforeFinal : public QObject {
    public:
        BeforeFinal(TFrm_Main& w, std::function<void()> fn) : m_w(w), m_fn(std::move(fn)) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MetaCall && !fired && m_w.sendStateList().slot(0).state == SlotDone) {
                fired = true;
                m_fn();
            }
            return false;
        }
        bool fired = false;

    private:
        TFrm_Main& m_w;
        std::function<void()> m_fn;
    };
    QString refusal;
    BeforeFinal hook(*w, [&] {
        trigger("tntmntm_Send_Ping");
        refusal = statusText();
    });
    w->sendStatusWindow()->installEventFilter(&hook);
    trigger("tntmntm_LockScreen");
    ASSERT_TRUE(waitIdle());
    w->sendStatusWindow()->removeEventFilter(&hook);
    ASSERT_TRUE(hook.fired);
    EXPECT_EQ(refusal, T("Is to the LED communication, please try again later!"));
    EXPECT_TRUE(statusText().endsWith(T(" Successfully!"))) << statusText().toStdString();
    EXPECT_TRUE(jBool(w->store().screen(0), "Screen_LockScreen"));
    EXPECT_EQ(w->tnttlbtn_Nonvolatile->text(), T("Unlock Screen"));
    EXPECT_FALSE(w->rzprgrsbr_SendProgress->isVisible());
}

// A selection that no screen owns (a group node, no node, a node whose
// screen is gone) never lets a command act on some other screen: nothing is
// asked, nothing prepared, nothing sent, and the operator is told once.
TEST_F(MaintenanceWindowTest, WithoutAScreenNoCommandActsOnAnyScreen)
{
    open();
    DocumentStore& st = w->store();
    st.groupList().push_back(MakeGroupRecord(0, 1, 0, QStringLiteral("Hall")));
    ASSERT_TRUE(st.saveScreenList());
    w->ReadDeviceSP();
    QTreeWidgetItem* group = nullptr;
    for (int i = 0; i < w->projectTree()->topLevelItemCount(); ++i)
        if (nodeKind(w->projectTree()->topLevelItem(i)) == NodeKind::Group)
            group = w->projectTree()->topLevelItem(i);
    ASSERT_NE(group, nullptr);
    QTreeWidgetItem stray; // a screen node whose screen left the list
    setNodeKind(&stray, NodeKind::ScreenOnline);
    stray.setData(0, NodeRole::ScreenSrc, QStringLiteral("gone"));
    w->projectTree()->addTopLevelItem(&stray);

    const QString noScreen = T("Please select a screen in the project tree first.");
    struct Command {
        const char* name;
        void (TFrm_Main::*run)();
        const char* caption;
    };
    const Command commands[] = {
        {"Correct Time", &TFrm_Main::tnttlbtn_ResiveTimeClick, "Sending correct time command"},
        {"Ping", &TFrm_Main::tntmntm_Send_PingClick, "Send Ping command"},
        {"Turn On", &TFrm_Main::tnttlbtn_PowerONClick, "Send turn on command"},
        {"Turn Off", &TFrm_Main::tnttlbtn_PowerOFFClick, "Send turn off command"},
        {"Lock Screen", &TFrm_Main::tntmntm_LockScreenClick, "Send lock screen command"},
        {"Lock Screen button", &TFrm_Main::tnttlbtn_NonvolatileClick, "Send lock screen command"},
        {"Lock Program", &TFrm_Main::tntbtn_LockProgramClick, "Send lock program command"},
        {"Format", &TFrm_Main::tntmntm_FormatClick, "Send format command"},
        {"Controller Reset", &TFrm_Main::tntmntm_Send_SystemResetClick, "Send reset command"},
        {"Reset Screen Parameters", &TFrm_Main::tntmntm_Send_ParameterClick, "Send parameter data"},
    };
    for (QTreeWidgetItem* node : {group, static_cast<QTreeWidgetItem*>(nullptr), &stray}) {
        w->projectTree()->setCurrentItem(node);
        w->editContext().program = 0;
        EXPECT_EQ(MaintenancePluginOf(*w)->commands().TargetScreen(), -1);
        for (const auto& [name, command, caption] : commands) {
            SCOPED_TRACE(std::string(name) + (node ? " over " + node->text(0).toStdString() : " without a node"));
            prompt.messages.clear();
            codes = {QStringLiteral("503")};
            const uint8_t before = w->sendStateList().slot(0).state;
            w->rzstspn_SendMessage->setText(T("Send Ping command") + T(" Successfully!")); // an earlier success
            (w.get()->*command)();
            pump();
            EXPECT_EQ(prompt.messages, QStringList{noScreen});
            EXPECT_EQ(statusText(), T("%1 refused: %2").arg(T(caption), noScreen)) << statusText().toStdString();
            EXPECT_EQ(codes.size(), 1); // no access code was asked for
            EXPECT_EQ(w->sendStateList().slot(0).state, before);
            EXPECT_FALSE(w->sendStateList().isBusy(0));
        }
    }
    EXPECT_TRUE(emu.core().frames().isEmpty());
    EXPECT_EQ(passwordPrompts, 0);
    EXPECT_FALSE(jBool(st.screen(0), "Screen_LockScreen"));
    w->projectTree()->takeTopLevelItem(w->projectTree()->indexOfTopLevelItem(&stray));
}

// A screen record copied by hand into "screenlist.json" (the same identity
// and program file under another name): once the list is read, the copy's
// node runs its request on the copy, and the result the controller confirms
// is stored into the copy, never into the screen it was copied from.
TEST_F(MaintenanceWindowTest, AConfirmedResultOfACopiedScreenLandsOnTheCopy)
{
    open();
    const QString list = w->store().screenListPath();
    Json doc = ReadJsonFile(list);
    Json copy = doc["ScreenList"][0];
    copy["Screen_name"] = "Copy";
    doc["ScreenList"].push_back(copy);
    ASSERT_TRUE(writeFileAtomic(list, dumpJsonBytes(doc)));
    w->ReadDeviceSP();
    ASSERT_EQ(w->store().screenCount(), 2);

    QTreeWidgetItem* node = nullptr;
    for (QTreeWidgetItem* n : allNodes(w->projectTree()))
        if (isScreenKind(nodeKind(n)) && n->text(0) == QStringLiteral("Copy"))
            node = n;
    ASSERT_NE(node, nullptr);
    selectNode(node);
    EXPECT_EQ(w->editContext().screen, 1);
    trigger("tntmntm_LockScreen");
    ASSERT_TRUE(waitIdle(1));
    ASSERT_TRUE(waitIdle(0));
    ASSERT_EQ(emu.core().framesOf(0xA20D).size(), 1);

    const Json disk = ReadJsonFile(list);
    EXPECT_TRUE(jBool(disk["ScreenList"][1], "Screen_LockScreen"));
    EXPECT_FALSE(jBool(disk["ScreenList"][0], "Screen_LockScreen"));
    EXPECT_NE(jStr(disk["ScreenList"][1], "Screen_src"), jStr(disk["ScreenList"][0], "Screen_src"));
}
