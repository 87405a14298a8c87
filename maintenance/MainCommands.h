#pragma once
// The single-screen commands of the main window and the command pattern
// every single-screen request of the program follows:
//  1. a copy of the protocol header template for the screen (destination,
//     device type, password mode, random value, mixed password);
//  2. the screen's slot marked prepared (5), unless a request still runs
//     there: its state is left alone so that it still completes;
//  3. "Sending Program..." to the main window;
//  4. the payload;
//  5. "Completed data converting!";
//  6. StartSend with the main window as owner and status window.
// A busy slot refuses in StartSend, which reports the refusal itself.
// The texts of steps 3 and 5 and the refusal are the handler's own reports:
// they complete nothing. A request still running on the screen that ends
// meanwhile (a message box of step 4 is open, say) is completed as usual.
// A request whose confirmation changes the screen's record registers those
// keys with the send-status handler once StartSend has taken it (a refused
// request registers nothing); the handler writes them when the request ends
// confirmed (RequestResults.h).
#include "link/Payloads.h"
#include "link/SendInfo.h"
#include "model/DocumentEdit.h"
#include "model/Json.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QTreeWidgetItem;

namespace kestrova {

class TFrm_Main;
class TSendStatusHandler;
class TAccessGates;

// One request as a command handler describes it.
struct CommandRequest {
    int commandId = 0;
    uint8_t sendKind = SendKind::None;
    QString caption; // translated
    // Builds the payload; false (with a reason) when it cannot.
    std::function<bool(CommandPayload& out, QString* error)> build;
    // Changes the record of step 1 before the request uses it (a request
    // addressed or authenticated otherwise than the screen's record says).
    std::function<void(SendInfoRecord& record)> adjustRecord;
    // Step 3 sends an empty text in place of "Sending Program...".
    bool emptyFirstStatus = false;
    // The keys the screen's record takes when the controller confirms the request.
    KeyValues onConfirmed;
    // The steps the request takes (some requests report less).
    enum class Steps {
        All,           // 1 to 6
        NoSendingText, // 1, 2, 4, 5, 6: no "Sending Program..."
        Quiet,         // 1, 4, 6: the slot is not marked, no status texts
    };
    Steps steps = Steps::All;
};

// `CountSelectedPrograms`: the programs whose "Pro_SelectStatus" is true.
int CountSelectedPrograms(const Json& programs);
// Why the ticked programs of a screen cannot be sent: the English source of
// the message (nothing ticked, or only blank programs ticked); null when
// they can.
const char* ProgramSendRefusal(const Json& programs);

class TMainCommands {
public:
    TMainCommands(TFrm_Main& window, TSendStatusHandler& status, TAccessGates& gates);

    // The screen of the project tree's selected node (the node, its parent
    // or grandparent); -1 when no screen owns it (a group node, no node, a
    // node whose screen is gone). No command acts on -1.
    int TargetScreen() const;
    // The record of step 1 for a screen.
    SendInfoRecord PrepareRecord(int screenIndex) const;
    // Steps 1 to 6 for a screen; false when nothing was started (a payload
    // that could not be built, a busy slot, an invalid screen). owner is the
    // window the slot names as the request's owner (null: the main window).
    bool RunPattern(int screenIndex, const CommandRequest& request, QObject* owner = nullptr);

    // The checks of a program send, in order, each refusal told: the screen
    // of the selected node, the ticks of its programs (stored and saved
    // first, also when it then refuses), not only blank programs ticked, no
    // overlap. The screen, or -1 after a refusal. caption: the request's.
    int CheckProgramSend(const QString& caption);

    // A command refused before anything was started: the operator is told
    // why in a message box, and the status pane says that the request
    // (caption) was refused and why (statusReason, the message when empty).
    void refuse(const QString& caption, const QString& message, const QString& statusReason = QString()) const;
    // True (after the refusal) when no screen owns the selection.
    bool refuseWithoutScreen(int screenIndex, const QString& caption) const;
    // True (after the refusal, which names the two zones) when zones of the
    // screen's ticked programs overlap; false for -1.
    bool refuseOverlap(int screenIndex, const QString& caption) const;

    // ---- the commands ----
    void ResiveTime();
    void SendPrograms();
    void Ping();
    void SendParameter();
    void SystemReset();
    void PowerSwitch(bool on);
    void Format();
    void LockScreen(bool lock);
    void Nonvolatile();
    void LockProgram();
    // Conversion only: the hidden button (status texts, nothing kept) or the
    // test item (the file "ProgramFile" beside the executable).
    void ConvertOnly(bool writeFile);

    // ---- the lock-done messages ----
    void WMLockScreenDone(int screenIndex, int lParam);
    void WMLockProgramDone(int screenIndex, int lParam);

    // The lock state a running lock command of a screen asked for (a result
    // waiting for its request, by "Screen_src"); has is false when none waits.
    bool PendingLockScreen(int screenIndex, bool* has = nullptr) const;
    QString PendingLockProgram(int screenIndex, bool* has = nullptr) const;
    // The screen identifier of the last "Reset Screen Parameters".
    const QString& CurrentScreenSrc() const { return m_currentScreenSrc; }

    // A status text of a request being prepared for the screen: its slot
    // prepared (unless a request still runs there), the text shown and
    // logged as the handler's own report, which completes nothing.
    void reportPrepared(int screenIndex, const QString& text);

    // The clock of the time correction (tests give a fixed one).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

private:
    bool validScreen(int screenIndex) const;
    QString screenSrc(int screenIndex) const;
    QTreeWidgetItem* selectedScreenNode() const;
    // StartSend (a refusal it reports is this handler's own report).
    bool startRequest(int screenIndex, const SendInfoRecord& info, int commandId, uint8_t sendKind,
                      const QString& caption, const CommandPayload& payload, QObject* owner = nullptr);
    // One of the handler's own status texts for a request it prepares: shown
    // and logged, it completes nothing (TSendStatusHandler::OwnReports).
    void report(int screenIndex, const QString& text);
    // Registers what a started request stores when it is confirmed.
    void awaitResult(int screenIndex, int commandId, uint8_t sendKind, const QString& caption, const KeyValues& values);
    // The value of key that the result waiting for the screen's request of commandId holds.
    const Json* pendingValue(int screenIndex, int commandId, const char* key) const;

    TFrm_Main& m_window;
    TSendStatusHandler& m_status;
    TAccessGates& m_gates;
    QString m_currentScreenSrc;
    std::function<QDateTime()> m_clock;
};

} // namespace kestrova
