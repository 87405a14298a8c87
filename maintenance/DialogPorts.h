#pragma once
// The maintenance dialogs as the main window's command handlers and its
// send-status handler see them.
//
// Every per-screen dialog (and the parameters and sensor dialogs) is modal
// and keeps one global reference to itself while it is shown: here that is
// the dialog's port, registered by the dialog opener before the dialog is
// shown and removed when it closes. The send-status handler reaches a dialog
// only through its port and skips a dialog that is not open.
//
// A dialog plugs in by registering its factory for its kind; the gates and
// openers of the main window open it from then on. A factory makes the
// dialog (owned by the main window), applies what the request asks (screen
// index, the access code that opened it) and fills the port's hooks.
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QDialog;

namespace kestrova {

class TFrm_Main;
struct tagSendThread;

// The window messages the send-status handler sends to dialogs.
inline constexpr int WM_SCANSETRESULT = 0x48C;
inline constexpr int WM_LOCKSCREENDONE = 0x48D;
inline constexpr int WM_LOCKPROGRAMDONE = 0x48E;
inline constexpr int WM_SCREENSTATUS = 0x48F;
inline constexpr int WM_FIRMWAREINFO = 0x4AA;
inline constexpr int WM_FACTORYFIRMWAREINFO = 0x4AB;

enum class MaintenanceDialog {
    DeviceList,        // TFrm_DeviceList: the parameters dialog
    Firmware,          // TFrm_Firmware
    AdjustLight,       // Ttntfrm_AdjustLight: brightness
    TimerOnOff,        // Ttntfrm_TimerONOFF: timed power
    Encryption,        // Ttntfrm_Encryption: controller password
    ScreenStatus,      // Ttntfrm_ScreenStatus
    FontConfiguration, // TFrm_Fontconfiguration
    ScreenLogo,        // Ttntfrm_ScreenLOGO: start logo
    Advance,           // TFrm_Advance: sensor options
    MuliSelectSend,    // TFrm_MuliSelectSend: cluster send (its own send-status handling)
};
inline constexpr int kMaintenanceDialogCount = 10;

// The access code a gate accepted (None: the dialog opens without a gate).
enum class AccessCode { None, ServiceA, ServiceB, Factory };

// What the send-status handler may do with an open dialog. Every hook is
// optional; a missing one is skipped.
struct DialogPort {
    QPointer<QWidget> window; // the dialog itself
    // The "Screen_src" of the screen the dialog works on, set by the opener;
    // replies of another screen's requests are not handed to it. Empty: the
    // dialog takes the replies of every screen.
    QString screenSrc;
    // Writes its status pane (the text already in the ANSI code page's range).
    std::function<void(const QString& text)> setStatusText;
    // A synchronous window message: WM_SCANSETRESULT (wParam the screen,
    // lParam 1 success or 0 failure, no reply) or a reply hand-over
    // (WM_SCREENSTATUS, WM_FIRMWAREINFO, WM_FACTORYFIRMWAREINFO: wParam the
    // reply's length, the reply bytes; copy what is kept).
    std::function<void(int message, int wParam, int lParam, const QByteArray& reply)> windowMessage;
    // TFrm_DeviceList.ReceiveReadBack: the reply of a read with the
    // "Screen_src" of the screen that was read.
    std::function<void(const QString& screenSrc, const QByteArray& reply)> receiveReadBack;
    // Ttntfrm_Encryption: SetPasswordResult and ClearPasswordResult, after
    // the record took the confirmed change.
    std::function<void(int screenIndex)> setPasswordResult;
    std::function<void(int screenIndex)> clearPasswordResult;
    // A query whose reply the dialog shows failed (its CommandId): what it
    // shows of an earlier reply is no longer current.
    std::function<void(int commandId)> requestFailed;
};

// The open dialog of a kind; null when it is not shown.
DialogPort* OpenDialogPort(MaintenanceDialog kind);
// Registers (or, with null, clears) the global reference of a kind.
void SetOpenDialogPort(MaintenanceDialog kind, DialogPort* port);

// What the opener asks of a factory.
struct DialogOpenRequest {
    int screenIndex = -1;              // the dialog's ScreenIndex (-1: it concerns no screen)
    AccessCode code = AccessCode::None; // the code its gate accepted
};
using DialogFactory = std::function<QDialog*(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port)>;
void RegisterDialogFactory(MaintenanceDialog kind, DialogFactory factory);
bool HasDialogFactory(MaintenanceDialog kind);

// The dialog opener: creates the dialog owned by the main window, stores its
// port as the global reference, sets its screen index, captions it with the
// screen's "Screen_name", "----" and its own caption (per-screen dialogs
// only), shows it modally, then frees it and clears the reference, also
// when showing it fails. Returns false when no dialog of the kind exists
// (the operator is told) or the factory made none.
bool OpenMaintenanceDialog(TFrm_Main& owner, MaintenanceDialog kind, const DialogOpenRequest& request,
                           bool captionWithScreen = true);

// Services of the dialogs that come with them; until one is set, nothing happens.
struct MaintenanceServices {
    // ShowPasswordStateDialog: the questions after a request whose ReplyStatus
    // is 20, 22 or 23 (it ignores the others).
    std::function<void(int screenIndex, const tagSendThread& slot)> showPasswordStateDialog;
    // ShowSecondDelay: the boot countdown for a number of seconds; text holds "%d".
    std::function<void(int seconds, const QString& text)> showSecondDelay;
};
MaintenanceServices& maintenanceServices();

} // namespace kestrova
