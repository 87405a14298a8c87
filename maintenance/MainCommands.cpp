/*
 * Turns the main window's single-screen commands into send requests to a controller. Most commands
 * fill a CommandRequest and hand it to RunPattern, which prepares the protocol record, marks the
 * screen's slot, reports status texts, builds the payload and calls StartSend. SendPrograms and
 * LockProgram walk the same steps by hand. Status texts pass through
 * TSendStatusHandler::OwnReports, so they count as this handler's own reports. Record changes that
 * a confirmed request should apply are registered with the handler's results only after StartSend
 * accepts the request; the lock-done handlers and the Pending queries read that state back for the
 * lock buttons.
 */
#include "maintenance/MainCommands.h"

#include "convert/ProgramFile.h"
#include "editor/MainWindow.h"
#include "editor/ProjectTree.h"
#include "editor/Prompt.h"
#include "link/ParamFiles.h"
#include "link/SendEngine.h"
#include "maintenance/AccessGates.h"
#include "maintenance/SendStatusHandler.h"
#include "model/DocumentStore.h"
#include "model/FileUtil.h"
#include "model/Overlap.h"
#include "model/Settings.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QDir>

namespace kestrova {

namespace {

// Callers pass the English source text; it is translated here, as in confirm.
void info(TFrm_Main& w, const char* text) { prompt().message(&w, ktr(text), Prompt::Icon::Information); }

bool confirm(TFrm_Main& w, const char* text) { return prompt().confirm(&w, ktr(text), Prompt::Icon::Information); }

// Zero-padded to at least three digits: 7 gives "P007" and 123 gives "P123", while 1234 gives
// "P1234".
QString programName(int programIndex) { return QStringLiteral("P%1").arg(programIndex, 3, 10, QLatin1Char('0')); }

} // namespace

// Anything that is not an array counts as zero ticked programs.
int CountSelectedPrograms(const Json& programs)
{
    int n = 0;
    if (programs.is_array())
        for (const Json& p : programs)
            if (jBool(p, "Pro_SelectStatus"))
                ++n;
    return n;
}

// Returns the untranslated source text marked with QT_TRANSLATE_NOOP, and the caller translates
// it. With two ticked programs of which one has an empty "Pro_lstArea", blank is 1 and ticked is
// 2, so the send goes ahead; it is refused only when every ticked program is blank.
const char* ProgramSendRefusal(const Json& programs)
{
    const int ticked = CountSelectedPrograms(programs);
    if (ticked == 0)
        return QT_TRANSLATE_NOOP("Kestrova", "The screen is not selected under the current program, please "
                                             "re-select the program you want to send then send!");
    // programs is known to be an array here, because a non-array gives zero ticked programs and
    // has already returned.
    int blank = 0;
    for (const Json& p : programs)
        if (jBool(p, "Pro_SelectStatus") && jArr(p, "Pro_lstArea").empty())
            ++blank;
    if (blank == ticked)
        return QT_TRANSLATE_NOOP("Kestrova", "Program selected by the screen is blank, please re-edit before sending!");
    return nullptr;
}

// The clock defaults to the current local time; setClock replaces it.
TMainCommands::TMainCommands(TFrm_Main& window, TSendStatusHandler& status, TAccessGates& gates)
    : m_window(window), m_status(status), m_gates(gates), m_clock([] { return QDateTime::currentDateTime(); })
{
}

bool TMainCommands::validScreen(int screenIndex) const { return m_window.store().isScreenValid(screenIndex); }

QString TMainCommands::screenSrc(int screenIndex) const
{
    // Gives an empty identifier for an invalid screen, which pendingValue then looks up.
    return validScreen(screenIndex) ? jStr(m_window.store().screen(screenIndex), "Screen_src") : QString();
}

void TMainCommands::refuse(const QString& caption, const QString& message, const QString& statusReason) const
{
    // The status pane takes statusReason when it is given (refuseOverlap passes only the zone
    // description there) and the full message otherwise.
    m_status.ShowRefusal(caption, statusReason.isEmpty() ? message : statusReason);
    prompt().message(&m_window, message, Prompt::Icon::Information);
}

bool TMainCommands::refuseWithoutScreen(int screenIndex, const QString& caption) const
{
    if (validScreen(screenIndex))
        return false;
    refuse(caption, ktr("Please select a screen in the project tree first."));
    return true;
}

bool TMainCommands::refuseOverlap(int screenIndex, const QString& caption) const
{
    // Only a store result of exactly 1 counts as an overlap; any other value, or screen -1, lets
    // the request through.
    if (screenIndex < 0 || m_window.store().screenHasOverlap(screenIndex) != 1)
        return false;
    const Json& programs = m_window.store().programList(screenIndex);
    const std::optional<ZoneOverlap> overlap = FindScreenOverlap(programs);
    // If FindScreenOverlap names no pair, the message has no zone line, and the status pane falls
    // back to the message.
    const QString zones = overlap ? DescribeOverlap(programs, *overlap) : QString();
    refuse(caption,
           ktr("The selected area within the overlap on this screen,please re-edit!")
               + (zones.isEmpty() ? QString() : QStringLiteral("\n") + zones),
           zones);
    return true;
}

int TMainCommands::TargetScreen() const
{
    QString src;
    // src is filled by GetNodeScreenIndex but is not needed here.
    const int s = GetNodeScreenIndex(m_window.projectTree()->currentItem(), m_window.store().screenList(), src);
    return validScreen(s) ? s : -1;
}

QTreeWidgetItem* TMainCommands::selectedScreenNode() const
{
    // Walks up from the selection: a program node's parent is its screen, and a zone node's
    // grandparent is its screen.
    QTreeWidgetItem* node = m_window.projectTree()->currentItem();
    const int kind = nodeKind(node);
    if (isScreenKind(kind))
        return node;
    if (isProgramKind(kind))
        return node->parent();
    if (isZoneKind(kind))
        return node->parent() ? node->parent()->parent() : nullptr;
    return nullptr;
}

SendInfoRecord TMainCommands::PrepareRecord(int screenIndex) const
{
    // The record combines the screen's entry, the password key constant read from the program
    // folder, and the window's protocol header settings.
    return PrepareSendInfo(m_window.store().screen(screenIndex), ReadPasswordKeyConstant(m_window.programFolder()),
                           m_window.ProtocolHeaderSettings());
}

bool TMainCommands::startRequest(int screenIndex, const SendInfoRecord& record, int commandId, uint8_t sendKind,
                                 const QString& caption, const CommandPayload& payload, QObject* owner)
{
    DocumentStore& store = m_window.store();
    const Json& screen = store.screen(screenIndex);
    // Only a program send passes the screen's program list, and only when the index lies within
    // the store's documents; every other command passes an empty array.
    const Json programs = commandId == CommandId::ProgramSend && screenIndex < store.documentCount()
        ? store.programList(screenIndex)
        : Json::array();
    // The refusal of a busy slot is this handler's own report.
    TSendStatusHandler::OwnReports own(m_status, screenIndex);
    // The OwnReports guard lives until StartSend returns, so a busy-slot refusal reported inside
    // StartSend completes nothing. A null owner falls back to the main window.
    return StartSend(0, screenIndex, owner ? owner : &m_window, m_window.sendStateList(),
                     jInt(screen, "Screen_SendMode"), record, commandId, sendKind, caption, payload,
                     m_window.sendStatusWindow(), 0, QString(), screen, programs);
}

void TMainCommands::report(int screenIndex, const QString& text)
{
    TSendStatusHandler::OwnReports own(m_status, screenIndex);
    m_window.WMSendStatus(screenIndex, 0, text);
}

void TMainCommands::reportPrepared(int screenIndex, const QString& text)
{
    SendStateList& list = m_window.sendStateList();
    // A busy slot keeps its state so that the request still running there can complete.
    if (!list.isBusy(screenIndex))
        list.setState(screenIndex, SlotPreparing);
    report(screenIndex, text);
}

bool TMainCommands::RunPattern(int screenIndex, const CommandRequest& request, QObject* owner)
{
    // Checked first, so an invalid screen neither marks a slot nor builds a payload.
    if (refuseWithoutScreen(screenIndex, request.caption))
        return false;
    // 1. The record.
    SendInfoRecord record = PrepareRecord(screenIndex);
    if (request.adjustRecord)
        request.adjustRecord(record);
    // Quiet requests skip both the slot marking and every status text.
    const bool reports = request.steps != CommandRequest::Steps::Quiet;
    // 2. Prepared, unless a request still runs in the slot (StartSend refuses then).
    SendStateList& list = m_window.sendStateList();
    if (reports && !list.isBusy(screenIndex))
        list.setState(screenIndex, SlotPreparing);
    // 3.
    if (request.steps == CommandRequest::Steps::All)
        report(screenIndex, request.emptyFirstStatus ? QString() : ktr("Sending Program..."));
    // 4.
    CommandPayload payload;
    QString error;
    // A request without a build function fails like one whose build fails. The failure text
    // appends the reason in parentheses only when there is one, and it goes both to the status
    // pane and to a warning box.
    if (!request.build || !request.build(payload, &error)) {
        const QString text = request.caption + ktr(" failed!")
            + (error.isEmpty() ? QString() : QStringLiteral("(") + error + QStringLiteral(")"));
        report(screenIndex, text);
        prompt().message(&m_window, text, Prompt::Icon::Warning);
        return false;
    }
    // 5.
    if (reports)
        report(screenIndex, ktr("Completed data converting!"));
    // 6.-7.
    if (!startRequest(screenIndex, record, request.commandId, request.sendKind, request.caption, payload, owner))
        return false;
    // Registered only after StartSend took the request, so a refused request leaves the result of
    // a request still running untouched.
    awaitResult(screenIndex, request.commandId, request.sendKind, request.caption, request.onConfirmed);
    return true;
}

void TMainCommands::awaitResult(int screenIndex, int commandId, uint8_t sendKind, const QString& caption,
                                const KeyValues& values)
{
    // Requests that change nothing on confirmation register nothing.
    if (values.empty())
        return;
    // The result is keyed by the screen's "Screen_src" rather than its index.
    m_status.results().Register(m_window.store(),
                                PendingResult{screenSrc(screenIndex), commandId, sendKind, values, caption});
}

const Json* TMainCommands::pendingValue(int screenIndex, int commandId, const char* key) const
{
    const PendingResult* waiting = m_status.results().Waiting(screenSrc(screenIndex));
    // Only a result of the same command counts; a waiting lock-program result gives null to a
    // lock-screen query.
    if (!waiting || waiting->commandId != commandId)
        return nullptr;
    for (const auto& [k, v] : waiting->values)
        if (k == key)
            return &v;
    return nullptr;
}

// ---- the commands --------------------------------------------------------------

void TMainCommands::ResiveTime()
{
    // The time is read once, when the command is issued, and captured by value, so the builder
    // sends the moment of the command rather than the moment of the build.
    const QDateTime now = m_clock();
    const QDate d = now.date();
    const QTime t = now.time();
    CommandRequest r;
    r.commandId = CommandId::TimeCorrect;
    r.caption = ktr("Sending correct time command");
    r.build = [d, t](CommandPayload& out, QString* error) {
        // Monday 1 to Saturday 6, Sunday 7, as QDate numbers them.
        return BuildTimeCorrectCmd(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), d.dayOfWeek(),
                                   out, error);
    };
    // A -1 from TargetScreen is refused inside RunPattern.
    RunPattern(TargetScreen(), r);
}

int TMainCommands::CheckProgramSend(const QString& caption)
{
    DocumentStore& store = m_window.store();
    // 1.-2. The screen node and its ticks.
    QTreeWidgetItem* screenNode = selectedScreenNode();
    QString src;
    const int screen = screenNode ? GetNodeScreenIndex(screenNode, store.screenList(), src) : -1;
    // The ticks are stored before any refusal check, so they are kept even when the send is then
    // refused.
    const int ticked = screenNode && screen >= 0 ? m_window.UpdateProgramSelectStatus(screen, screenNode) : 0;
    // 3. Nothing ticked; 4. only blank programs ticked.
    const Json none = Json::array();
    // With no screen or nothing ticked, an empty array is checked, which always gives the
    // nothing-ticked refusal.
    if (const char* refusal = ProgramSendRefusal(ticked > 0 ? store.programList(screen) : none)) {
        refuse(caption, ktr(refusal));
        return -1;
    }
    // 5.
    return refuseOverlap(screen, caption) ? -1 : screen;
}

void TMainCommands::SendPrograms()
{
    const QString caption = ktr("Send program data");
    const int screen = CheckProgramSend(caption);
    if (screen < 0)
        return;
    // 6. Steps 1 and 6 of the pattern.
    const SendInfoRecord record = PrepareRecord(screen);
    // The slot is not marked and no status text is sent here; StartSend receives the screen's
    // program list, which startRequest adds for ProgramSend, together with an empty payload.
    startRequest(screen, record, CommandId::ProgramSend, SendKind::Program, caption, CommandPayload());
}

void TMainCommands::Ping()
{
    CommandRequest r;
    r.commandId = CommandId::Ping;
    r.caption = ktr("Send Ping command");
    r.build = [](CommandPayload& out, QString* error) { return BuildPingCmd(out, error); };
    RunPattern(TargetScreen(), r);
}

void TMainCommands::SendParameter()
{
    // The screen is known before the code is asked for: without one nothing is asked and nothing sent.
    const int screen = TargetScreen();
    if (refuseWithoutScreen(screen, ktr("Send parameter data")))
        return;
    // Either listed code is accepted; None ends the command with no further message from this
    // method.
    if (m_gates.AskCode({AccessCode::ServiceA, AccessCode::ServiceB}) == AccessCode::None)
        return;
    if (!confirm(m_window, "Reset controller on-screen reference information will be deleted all programs, clear "
                           "timer switches to restore the maximum brightness, continue?"))
        return;
    // Stored once the operator has confirmed and before the send starts, so it stays set even when
    // the request later fails.
    m_currentScreenSrc = screenSrc(screen);
    // The screen list and identifier are copied into the builder, so it works on their state at
    // the moment of the command.
    const Json screens = m_window.store().screenList();
    const QString src = m_currentScreenSrc;
    const int language = m_window.UiLanguage();
    CommandRequest r;
    r.commandId = CommandId::WriteFile;
    r.sendKind = SendKind::ParameterFile;
    r.caption = ktr("Send parameter data");
    r.build = [screens, src, language](CommandPayload& out, QString* error) {
        return BuildScreenParameterFile(screens, src, language, out, error);
    };
    RunPattern(screen, r);
}

void TMainCommands::SystemReset()
{
    const int screen = TargetScreen();
    if (refuseWithoutScreen(screen, ktr("Send reset command")))
        return;
    // Only ServiceA is accepted here, unlike SendParameter.
    if (m_gates.AskCode({AccessCode::ServiceA}) == AccessCode::None)
        return;
    if (!confirm(m_window, "System reset will delete all the parameters of the controller information and program "
                           "information, continue?"))
        return;
    CommandRequest r;
    r.commandId = CommandId::SystemReset;
    r.caption = ktr("Send reset command");
    r.build = [](CommandPayload& out, QString* error) { return BuildSystemResetCmd(out, error); };
    RunPattern(screen, r);
}

void TMainCommands::PowerSwitch(bool on)
{
    CommandRequest r;
    r.commandId = CommandId::PowerSwitch;
    r.caption = on ? ktr("Send turn on command") : ktr("Send turn off command");
    // The command encodes on as 1 and off as 2.
    const uint8_t state = on ? 1 : 2;
    r.build = [state](CommandPayload& out, QString* error) { return BuildPowerSwitchCmd(state, out, error); };
    RunPattern(TargetScreen(), r);
}

void TMainCommands::Format()
{
    const int screen = TargetScreen();
    if (refuseWithoutScreen(screen, ktr("Send format command")))
        return;
    if (m_gates.AskCode({AccessCode::ServiceA}) == AccessCode::None)
        return;
    if (!confirm(m_window, "System reset will format the controller information and program information, continue?"))
        return;
    CommandRequest r;
    r.commandId = CommandId::Format;
    r.caption = ktr("Send format command");
    r.build = [](CommandPayload& out, QString* error) { return BuildFormatCmd(out, error); };
    RunPattern(screen, r);
}

void TMainCommands::LockScreen(bool lock)
{
    const int screen = TargetScreen();
    CommandRequest r;
    r.commandId = CommandId::LockScreen;
    r.caption = lock ? ktr("Send lock screen command") : ktr("Send unlock screen command");
    r.build = [lock](CommandPayload& out, QString* error) { return BuildLockScreenCmd(lock ? 1 : 0, 0, out, error); };
    // The lock state belongs to this request of this screen; a refused
    // request leaves the one of the request that still runs.
    r.onConfirmed = {{"Screen_LockScreen", lock}};
    RunPattern(screen, r);
}

void TMainCommands::Nonvolatile()
{
    const int screen = TargetScreen();
    // An invalid screen counts as unlocked, so the toggle asks to lock, and RunPattern then
    // refuses -1.
    const bool locked = validScreen(screen) && jBool(m_window.store().screen(screen), "Screen_LockScreen");
    LockScreen(!locked);
}

void TMainCommands::LockProgram()
{
    const int screen = TargetScreen();
    if (refuseWithoutScreen(screen, ktr("Send lock program command")))
        return;
    // Steps 1 to 3 first.
    const SendInfoRecord record = PrepareRecord(screen);
    // Marked and reported before the program check, so the refusal below follows a status text
    // already shown.
    reportPrepared(screen, ktr("Sending Program..."));
    const int program = m_window.editContext().program;
    if (program < 0) {
        // No current program: nothing to lock (the slot stays prepared).
        refuse(ktr("Send lock program command"), ktr("Please select a program in the project tree first."));
        return;
    }
    const QString name = programName(program);
    // Toggles: if the screen's locked program is this one, the command unlocks it, otherwise it
    // locks it; with "Screen_LockProgram" set to "P003", program 3 unlocks and program 5 locks.
    const bool lock = jStr(m_window.store().screen(screen), "Screen_LockProgram") != name;
    const QString caption = lock ? ktr("Send lock program command") : ktr("Send unlock program command");
    CommandPayload payload;
    QString error;
    if (!BuildLockProgramCmd(name, lock ? 1 : 0, 0, payload, &error)) {
        // Unlike RunPattern, the parentheses appear even when the reason is empty.
        const QString text = caption + ktr(" failed!") + QStringLiteral("(") + error + QStringLiteral(")");
        report(screen, text);
        prompt().message(&m_window, text, Prompt::Icon::Warning);
        return;
    }
    report(screen, ktr("Completed data converting!"));
    // On confirmation the screen stores the program name for a lock and an empty string for an
    // unlock.
    if (startRequest(screen, record, CommandId::LockProgram, SendKind::None, caption, payload))
        awaitResult(screen, CommandId::LockProgram, SendKind::None, caption,
                    {{"Screen_LockProgram", lock ? toStd(name) : ""}});
}

void TMainCommands::ConvertOnly(bool writeFile)
{
    DocumentStore& store = m_window.store();
    QTreeWidgetItem* node = m_window.projectTree()->currentItem();
    // Any node that is not a program node ends the command silently.
    if (!isProgramKind(nodeKind(node)))
        return;
    QString src;
    const int screen = GetNodeScreenIndex(node, store.screenList(), src);
    // The program index is the node's position among its siblings.
    const int program = nodePosition(node);
    if (screen < 0 || !store.isProgramValid(screen, program))
        return;
    const Json& item = store.program(screen, program);
    if (jArr(item, "Pro_lstArea").empty()) {
        info(m_window, "The program information is empty, please re-edit before sending!");
        return;
    }
    const QString projectFolder = m_window.projectFolder();
    const int showStyle = jInt(item, "Pro_showstyle");
    if (!writeFile) {
        // The hidden button: the status texts around the conversion, nothing kept.
        (void)PrepareRecord(screen);
        reportPrepared(screen, ktr("Sending Program..."));
        // The hidden button only converts; no request is started and nothing is kept.
        const ConvertResult r = ConvertProgramToFile(projectFolder, screen, program, showStyle);
        if (!r.ok) {
            report(screen, ktr("Converting the program data") + ktr(" failed!")
                               + (r.reason.isEmpty() ? QString() : QStringLiteral("(") + r.reason + QStringLiteral(")")));
            return;
        }
        report(screen, ktr("Completed data converting!"));
        return;
    }
    // The test item: the converted bytes into "ProgramFile" beside the executable.
    const ConvertResult r = ConvertProgramToFile(projectFolder, screen, program, showStyle);
    if (!r.ok) {
        prompt().message(&m_window, ktr("Converting the program data") + ktr(" failed!") + QStringLiteral("(") + r.reason
                                        + QStringLiteral(")"),
                         Prompt::Icon::Warning);
        return;
    }
    QString error;
    const QString path = QDir(m_window.programFolder()).filePath(QStringLiteral("ProgramFile"));
    // A write failure names the path in native separators together with the reason.
    if (!writeFileAtomic(path, r.bytes, &error))
        prompt().message(&m_window, ktr("The file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), error),
                         Prompt::Icon::Warning);
}

// ---- lock done -------------------------------------------------------------------

// The lock state a confirmed lock command asked for is in the screen's
// record already (the send-status handler wrote it as the request's result);
// what remains is the button.

void TMainCommands::WMLockScreenDone(int screenIndex, int lParam)
{
    // Any lParam other than 1 is ignored, as is a screen that is no longer valid.
    if (lParam != 1 || !validScreen(screenIndex))
        return;
    // The button shows the lock of the screen being edited; a lock that ends
    // after the operator moved to another screen must not show on it.
    if (m_window.editContext().screen == screenIndex)
        m_window.UpdateLockScreenButton(screenIndex);
}

void TMainCommands::WMLockProgramDone(int screenIndex, int lParam)
{
    if (lParam != 1 || !validScreen(screenIndex))
        return;
    const int program = m_window.editContext().program;
    // The button changes only when a program is current and it belongs to the finished screen.
    if (program >= 0 && m_window.editContext().screen == screenIndex)
        m_window.UpdateLockProgramButton(screenIndex, program);
}

// has tells "no pending result" apart from "pending unlock", since both return false.
bool TMainCommands::PendingLockScreen(int screenIndex, bool* has) const
{
    const Json* v = pendingValue(screenIndex, CommandId::LockScreen, "Screen_LockScreen");
    if (has)
        *has = v != nullptr;
    return v && jAsBool(*v);
}

QString TMainCommands::PendingLockProgram(int screenIndex, bool* has) const
{
    const Json* v = pendingValue(screenIndex, CommandId::LockProgram, "Screen_LockProgram");
    if (has)
        *has = v != nullptr;
    // Returns an empty string when no result waits.
    return v ? jAsStr(*v) : QString();
}

} // namespace kestrova
