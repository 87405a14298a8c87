// The main window's send-status handler: what each request's end hands to
// the dialog that asked, the messages that complete nothing, and the log.
#include "test_maintenance_fixture.h"

#include "maintenance/DialogPorts.h"
#include "maintenance/StatusLog.h"
#include "maintenance/dialogs/PasswordRules.h"
#include "model/ControllerCatalogue.h"

#include <QStatusBar>
#include <QWidget>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// A dialog as the handler sees it: what reached its pane and its messages.
struct FakeDialog {
    QWidget window;
    DialogPort port;
    QStringList pane;
    QList<QList<int>> messages; // message, wParam, lParam
    QList<QByteArray> replies;
    QList<QByteArray> readBacks;
    QStringList readBackScreens; // the "Screen_src" each read-back came with
    QList<int> failures;         // the requests whose failure the dialog was told
    QList<int> setResults, clearResults;

    explicit FakeDialog(MaintenanceDialog kind) : m_kind(kind)
    {
        port.window = &window;
        port.setStatusText = [this](const QString& t) { pane << t; };
        port.windowMessage = [this](int m, int wp, int lp, const QByteArray& r) {
            messages << QList<int>{m, wp, lp};
            replies << r;
        };
        port.receiveReadBack = [this](const QString& screen, const QByteArray& r) {
            readBackScreens << screen;
            readBacks << r;
        };
        port.requestFailed = [this](int commandId) { failures << commandId; };
        port.setPasswordResult = [this](int s) { setResults << s; };
        port.clearPasswordResult = [this](int s) { clearResults << s; };
        SetOpenDialogPort(kind, &port);
    }
    ~FakeDialog() { SetOpenDialogPort(m_kind, nullptr); }

private:
    MaintenanceDialog m_kind;
};

// A message box that stays open until a condition holds: the events run
// meanwhile, as under a modal box. Every answer comes from the fake prompt.
class PromptOpenUntil final : public Prompt {
public:
    PromptOpenUntil(FakePrompt& answers, std::function<bool()> closes) : m_answers(answers), m_closes(std::move(closes))
    {
        setPrompt(this);
    }
    ~PromptOpenUntil() override { setPrompt(&m_answers); }

    int messagesOpen = 0;
    bool closedInTime = true;

    void message(QWidget* parent, const QString& text, Icon icon) override
    {
        m_answers.message(parent, text, icon);
        ++messagesOpen;
        closedInTime = WaitFor(m_closes, 10000) && closedInTime;
    }
    bool confirm(QWidget* parent, const QString& text, Icon icon) override { return m_answers.confirm(parent, text, icon); }
    Answer question(QWidget* parent, const QString& text, bool withCancel) override
    {
        return m_answers.question(parent, text, withCancel);
    }
    bool inputText(QWidget* parent, const QString& caption, const QString& label, QString& value, bool password) override
    {
        return m_answers.inputText(parent, caption, label, value, password);
    }
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override
    {
        return m_answers.openFileName(parent, caption, folder, filter);
    }
    QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                              const QString& filter) override
    {
        return m_answers.openFileNames(parent, caption, folder, filter);
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override
    {
        return m_answers.saveFileName(parent, caption, folder, filter);
    }

private:
    FakePrompt& m_answers;
    std::function<bool()> m_closes;
};

class SendStatusHandlerTest : public MaintenanceWindowTest {
protected:
    void SetUp() override
    {
        MaintenanceWindowTest::SetUp();
        maintenanceServices().showSecondDelay = [this](int seconds, const QString& text) {
            countdowns << qMakePair(seconds, text);
        };
        maintenanceServices().showPasswordStateDialog = [this](int screen, const tagSendThread& slot) {
            passwordStates << qMakePair(screen, slot.lastReplyStatus);
        };
    }
    void TearDown() override
    {
        maintenanceServices() = MaintenanceServices();
        MaintenanceWindowTest::TearDown();
    }

    // One request by the command pattern (with the result its confirmation stores).
    bool start(int commandId, uint8_t sendKind, const QByteArray& payload, const KeyValues& onConfirmed = {})
    {
        CommandRequest r;
        r.commandId = commandId;
        r.sendKind = sendKind;
        r.caption = QStringLiteral("Request");
        r.build = [payload](CommandPayload& out, QString*) {
            out = payload;
            return true;
        };
        r.onConfirmed = onConfirmed;
        return MaintenancePluginOf(*w)->commands().RunPattern(0, r);
    }
    // The same, run to its end.
    bool run(int commandId, uint8_t sendKind, const QByteArray& payload, const KeyValues& onConfirmed = {})
    {
        return start(commandId, sendKind, payload, onConfirmed) && waitIdle();
    }
    QByteArray screenListOnDisk() const
    {
        QByteArray bytes;
        readWholeFile(w->store().screenListPath(), bytes);
        return bytes;
    }

    QList<QPair<int, QString>> countdowns;
    QList<QPair<int, int>> passwordStates;
};

} // namespace

TEST_F(SendStatusHandlerTest, AScanFileWriteReportsItsResultToTheParametersDialog)
{
    open();
    FakeDialog device(MaintenanceDialog::DeviceList);
    const QByteArray file = MakeProgramFileBytes(0, 300);
    ASSERT_TRUE(run(CommandId::WriteFile, SendKind::ScanFile, file));
    // only the end sends the result; the running reports send nothing
    ASSERT_EQ(device.messages.size(), 1);
    EXPECT_EQ(device.messages[0], (QList<int>{WM_SCANSETRESULT, 0, 1}));
    ASSERT_FALSE(device.pane.isEmpty());
    EXPECT_EQ(device.pane.last(), statusText());
    EXPECT_FALSE(w->rzprgrsbr_SendProgress->isVisible());
    EXPECT_TRUE(passwordStates.isEmpty()); // a completed write has no closing steps

    // the next request's own texts arrive in the prepared state: nothing more
    device.messages.clear();
    w->sendStateList().setState(0, SlotPreparing);
    w->WMSendStatus(0, 0, T("Sending Program..."));
    EXPECT_TRUE(device.messages.isEmpty());

    // a failed write: LParam 0, after the closing steps
    refuse(0xA105);
    ASSERT_TRUE(run(CommandId::WriteFile, SendKind::ScanFile, file));
    ASSERT_EQ(device.messages.size(), 1);
    EXPECT_EQ(device.messages[0], (QList<int>{WM_SCANSETRESULT, 0, 0}));
    ASSERT_EQ(passwordStates.size(), 1);
    EXPECT_EQ(passwordStates[0], qMakePair(0, 8));
}

TEST_F(SendStatusHandlerTest, ARequestsResultIsStoredWhenTheControllerConfirmsItAndOnlyThen)
{
    open();
    const QByteArray turnOn = QByteArray::fromHex("A30001010001");
    w->store().screen(0)["Screen_LockScreen"] = false;
    ASSERT_TRUE(w->store().saveScreenList());
    std::vector<DocumentChange> changes;
    QObject::connect(&w->store(), &DocumentStore::documentChanged, &w->store(),
                     [&changes](const DocumentChange& c) { changes.push_back(c); });
    auto stored = [this] {
        Json doc;
        parseJsonLenient(screenListOnDisk(), doc);
        return jBool(doc["ScreenList"][0], "Screen_LockScreen");
    };

    // refused by the controller: nothing is stored, nothing waits any more
    refuse(0xA300);
    ASSERT_TRUE(run(CommandId::PowerSwitch, SendKind::None, turnOn, {{"Screen_LockScreen", true}}));
    EXPECT_FALSE(stored());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(MaintenancePluginOf(*w)->statusHandler().results().count(), 0);

    // confirmed: stored through the edit path, with no dialog open at all
    emu.core().clearFaults();
    ASSERT_TRUE(run(CommandId::PowerSwitch, SendKind::None, turnOn, {{"Screen_LockScreen", true}}));
    EXPECT_TRUE(stored());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].target, EditTarget::Screen(0));

    // a second request while the first runs is refused and registers nothing:
    // the running request's own result is what its confirmation stores
    emu.core().addDelay(0xA300, 250);
    ASSERT_TRUE(start(CommandId::PowerSwitch, SendKind::None, turnOn, {{"Screen_LockScreen", false}}));
    EXPECT_FALSE(start(CommandId::PowerSwitch, SendKind::None, turnOn, {{"Screen_LockScreen", true}}));
    EXPECT_EQ(statusText(), T("Is to the LED communication, please try again later!"));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone);
    EXPECT_FALSE(stored());

    // a confirmed request that carries no result changes nothing
    changes.clear();
    const QByteArray before = screenListOnDisk();
    ASSERT_TRUE(run(CommandId::PowerSwitch, SendKind::None, turnOn));
    EXPECT_EQ(screenListOnDisk(), before);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SendStatusHandlerTest, ARequestThatEndsWhileAnotherIsPreparedForItsScreenStillLands)
{
    // A request runs (the controller answers late); meanwhile a time
    // correction for the same screen cannot be built (a year the controller
    // cannot hold) and its message box stays open until that request has
    // ended. The end is completed all the same: its result reaches the
    // screen's record on disk and the slot is closed.
    struct Case {
        const char* name;
        int command;
        std::function<void()> start;
        KeyValues stored;
    };
    const Case cases[] = {
        {"a screen lock", 0xA20D, [this] { trigger("tntmntm_LockScreen"); }, {{"Screen_LockScreen", true}}},
        {"a new controller password", 0xA210,
         [this] {
             ASSERT_TRUE(start(CommandId::SetPassword, SendKind::None,
                               QByteArray::fromHex("A2100C00") + QByteArray(12, '1'),
                               SetPasswordResultKeys(QStringLiteral("New123"))));
         },
         SetPasswordResultKeys(QStringLiteral("New123"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        MaintenancePluginOf(*w)->commands().setClock([] { return QDateTime(QDate(12000, 1, 3), QTime(8, 0)); });
        emu.core().addDelay(c.command, 300);
        PromptOpenUntil box(prompt, [this] { return !w->sendStateList().isBusy(0); });

        c.start();
        ASSERT_TRUE(w->sendStateList().isBusy(0));
        trigger("tntmntm_Send_ResiveTime");
        pump();

        // the time correction was refused in its message box and sent nothing
        ASSERT_EQ(box.messagesOpen, 1);
        EXPECT_TRUE(box.closedInTime);
        EXPECT_TRUE(prompt.messages.last().startsWith(T("Sending correct time command") + T(" failed!")))
            << prompt.messages.last().toStdString();
        EXPECT_TRUE(emu.core().framesOf(0xA203).isEmpty());
        // the running request ended confirmed and was completed
        EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone);
        EXPECT_FALSE(w->rzprgrsbr_SendProgress->isVisible());
        EXPECT_EQ(MaintenancePluginOf(*w)->statusHandler().results().count(), 0);
        Json doc;
        ASSERT_TRUE(parseJsonLenient(screenListOnDisk(), doc));
        for (const auto& [key, value] : c.stored)
            EXPECT_EQ(doc["ScreenList"][0][key], value) << key;

        w.reset();
        emu.core().clearFaults();
        emu.core().reset();
        prompt.messages.clear();
    }
}

TEST_F(SendStatusHandlerTest, AFirmwareWriteStartsTheBootCountdown)
{
    open();
    FakeDialog firmware(MaintenanceDialog::Firmware);
    FakeDialog device(MaintenanceDialog::DeviceList);
    ASSERT_TRUE(run(CommandId::WriteFile, SendKind::Firmware, MakeProgramFileBytes(0, 200)));
    const int updateTime = FindControllerType(jInt(w->store().screen(0), "Screen_control")).record.firmwareUpdateTime();
    ASSERT_GT(updateTime, 1000);
    ASSERT_EQ(countdowns.size(), 1);
    EXPECT_EQ(countdowns[0].first, updateTime / 1000);
    EXPECT_EQ(countdowns[0].second, T("Booting the controller(%d Second)") + T("......"));
    EXPECT_EQ(firmware.pane.last(), statusText());
    EXPECT_EQ(device.pane.last(), statusText());
}

TEST_F(SendStatusHandlerTest, RepliesGoOnlyToTheDialogThatAsked)
{
    open();
    FakeDialog status(MaintenanceDialog::ScreenStatus);
    FakeDialog firmware(MaintenanceDialog::Firmware);
    const QByteArray data = QByteArray::fromHex("0102030405060708090A");
    emu.core().setReplyData(0xA202, data);
    ASSERT_TRUE(run(CommandId::ScreenStatus, SendKind::None, QByteArray::fromHex("A202010000")));
    ASSERT_EQ(status.messages.size(), 1);
    EXPECT_EQ(status.messages[0][0], WM_SCREENSTATUS);
    EXPECT_EQ(status.messages[0][1], status.replies[0].size());
    EXPECT_TRUE(status.replies[0].contains(data));
    EXPECT_TRUE(firmware.messages.isEmpty());
    // the texts of a status query also reach the firmware pane, in every state
    EXPECT_GE(firmware.pane.size(), 2);

    // a read-back reaches the parameters dialog only when that dialog started it
    FakeDialog device(MaintenanceDialog::DeviceList);
    emu.core().setReplyData(0xA20A, QByteArray(40, '\x11'));
    ASSERT_TRUE(run(CommandId::ReadParameters, SendKind::None, QByteArray::fromHex("A20A010000")));
    EXPECT_TRUE(device.readBacks.isEmpty()); // the main window asked
    const Json screen = w->store().screen(0);
    ASSERT_TRUE(StartSend(0, 0, &device.window, w->sendStateList(), 2,
                          MaintenancePluginOf(*w)->commands().PrepareRecord(0), CommandId::ReadParameters,
                          SendKind::None, QStringLiteral("Read"), QByteArray::fromHex("A20A010000"),
                          w->sendStatusWindow(), 0, QString(), screen));
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(device.readBacks.size(), 1);
    EXPECT_TRUE(device.readBacks[0].contains(QByteArray(40, '\x11')));
    EXPECT_EQ(device.readBackScreens, QStringList{jStr(screen, "Screen_src")}); // tied to the screen that was read
    EXPECT_TRUE(device.failures.isEmpty());

    // a failed read is told to the dialog that started it, and to no other
    emu.core().setSilent(true);
    ASSERT_TRUE(start(CommandId::ReadParameters, SendKind::None, QByteArray::fromHex("A20A010000")));
    ASSERT_TRUE(waitIdle(0, 30000));
    EXPECT_TRUE(device.failures.isEmpty()); // the main window asked
    ASSERT_TRUE(StartSend(0, 0, &device.window, w->sendStateList(), 2,
                          MaintenancePluginOf(*w)->commands().PrepareRecord(0), CommandId::ReadParameters,
                          SendKind::None, QStringLiteral("Read"), QByteArray::fromHex("A20A010000"),
                          w->sendStatusWindow(), 0, QString(), screen));
    ASSERT_TRUE(waitIdle(0, 30000));
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotFailed);
    EXPECT_EQ(device.failures, QList<int>{CommandId::ReadParameters});
    EXPECT_EQ(device.readBacks.size(), 1);
}

TEST_F(SendStatusHandlerTest, TheCopyrightTextIsShownWithoutTheReplyHeader)
{
    open();
    QByteArray text;
    for (int i = 0; i < 70; ++i)
        text += char('A' + i % 26);
    emu.core().setReplyData(0xA20B, text);
    ASSERT_TRUE(run(CommandId::ReadCopyright, SendKind::None, QByteArray::fromHex("A20B0000")));
    const tagSendThread slot = w->sendStateList().slot(0);
    ASSERT_GT(slot.reply.size(), 8);
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].endsWith(QString::fromLatin1(slot.reply.mid(8, 50))))
        << prompt.messages[0].toStdString();
    EXPECT_FALSE(prompt.messages[0].contains(QString::fromLatin1(slot.reply.mid(8, 51))));
}

TEST_F(SendStatusHandlerTest, PasswordRepliesReachThePasswordDialog)
{
    open();
    FakeDialog password(MaintenanceDialog::Encryption);
    ASSERT_TRUE(run(CommandId::SetPassword, SendKind::None, QByteArray::fromHex("A2100C00") + QByteArray(12, '1')));
    EXPECT_EQ(password.setResults, QList<int>{0});
    EXPECT_TRUE(password.clearResults.isEmpty());
    EXPECT_EQ(password.pane.last(), statusText());
    // the running texts reach its pane too
    EXPECT_GE(password.pane.size(), 3);

    refuse(0xA211, 22);
    ASSERT_TRUE(run(CommandId::ClearPassword, SendKind::None, QByteArray::fromHex("A2110600") + QByteArray(6, '1')));
    EXPECT_TRUE(password.clearResults.isEmpty());
    ASSERT_EQ(passwordStates.size(), 1);
    EXPECT_EQ(passwordStates[0].second, 22);
    EXPECT_EQ(password.pane.last(), statusText());
}

TEST_F(SendStatusHandlerTest, OtherCommandsWriteTheFirstOpenDialogsPane)
{
    open();
    FakeDialog firmware(MaintenanceDialog::Firmware);
    FakeDialog timer(MaintenanceDialog::TimerOnOff);
    ASSERT_TRUE(run(CommandId::PowerSwitch, SendKind::None, QByteArray::fromHex("A30001010001")));
    ASSERT_EQ(timer.pane.size(), 1); // only the end
    EXPECT_EQ(timer.pane[0], statusText());
    EXPECT_TRUE(firmware.pane.isEmpty());
    EXPECT_EQ(passwordStates.size(), 1); // closing steps also after success
}

TEST_F(SendStatusHandlerTest, AMessageForAScreenWithoutASlotIsOnlyShownAndLogged)
{
    open();
    FakeDialog timer(MaintenanceDialog::TimerOnOff);
    const int before = logLines().size();
    w->WMSendStatus(42, 40, QStringLiteral("Elsewhere"));
    EXPECT_EQ(statusText(), QStringLiteral("Elsewhere"));
    EXPECT_EQ(w->rzprgrsbr_SendProgress->value(), 40);
    EXPECT_TRUE(timer.pane.isEmpty());
    EXPECT_TRUE(passwordStates.isEmpty());
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), before + 1);
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("     Elsewhere")));
}

TEST_F(SendStatusHandlerTest, WithoutTheLogFolderNothingIsLoggedAndNothingSaid)
{
    ASSERT_TRUE(QDir(path(QStringLiteral("LogFiles"))).removeRecursively());
    open();
    trigger("tntmntm_Send_Ping");
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(statusText().endsWith(T(" Successfully!")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("LogFiles"))));
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_EQ(w->statusBar()->findChild<QLabel*>(QStringLiteral("rzstspn_LogStatus")), nullptr);
}

TEST_F(SendStatusHandlerTest, ALogThatCannotBeWrittenIsReportedOnceAndTheSendGoesOn)
{
    open();
    // this hour's log file is a folder: it can never be opened for appending
    const QString blocked = path(QStringLiteral("LogFiles/") + TSendStatusLog::FileNameFor(QDateTime::currentDateTime()));
    ASSERT_TRUE(QDir().mkpath(blocked));
    trigger("tntmntm_Send_Ping");
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(statusText().endsWith(T(" Successfully!"))) << statusText().toStdString();
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone);
    auto* pane = w->statusBar()->findChild<QLabel*>(QStringLiteral("rzstspn_LogStatus"));
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->text().startsWith(T("The status log could not be written: %1").arg(QString()))) << pane->text().toStdString();
    EXPECT_TRUE(prompt.messages.isEmpty());
}

// ---- the log file itself ---------------------------------------------------------

TEST(StatusLog, FileNamesTakeYearMonthAndHour)
{
    EXPECT_EQ(TSendStatusLog::FileNameFor(QDateTime(QDate(2024, 5, 1), QTime(9, 15))), QStringLiteral("2024-05-09.txt"));
    EXPECT_EQ(TSendStatusLog::FileNameFor(QDateTime(QDate(2024, 5, 28), QTime(9, 59))), QStringLiteral("2024-05-09.txt"));
    EXPECT_EQ(TSendStatusLog::FileNameFor(QDateTime(QDate(2024, 12, 3), QTime(23, 0))), QStringLiteral("2024-12-23.txt"));
    EXPECT_EQ(TSendStatusLog::FileNameFor(QDateTime(QDate(2024, 1, 3), QTime(0, 0))), QStringLiteral("2024-01-00.txt"));
}

TEST(StatusLog, LinesAreAppendedInTheAnsiCodePageWithCrLf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TSendStatusLog log(dir.path());
    const QDateTime when(QDate(2024, 5, 12), QTime(9, 15, 30));
    ASSERT_TRUE(log.Append(QStringLiteral("First"), when));
    ASSERT_TRUE(log.Append(QString::fromUtf8("发送成功"), when.addDays(3)));
    QFile f(QDir(dir.path()).filePath(QStringLiteral("2024-05-09.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 3); // two lines and the empty rest
    EXPECT_TRUE(lines[0].endsWith("     First\r"));
    EXPECT_TRUE(lines[1].endsWith(QByteArray("     ") + QByteArray::fromHex("B7A2CBCDB3C9B9A6") + "\r"));
    EXPECT_TRUE(lines[0].contains("15:30")) << lines[0].constData();
    EXPECT_EQ(TSendStatusLog::LineFor(QStringLiteral("First"), when) + QStringLiteral("\r"),
              QString::fromLatin1(lines[0]));
}
