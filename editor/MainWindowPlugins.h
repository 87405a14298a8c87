#pragma once
// The plug-in point of the main window for its controller commands: the
// single-screen commands, the access-code gates, the hot key and the
// handler of the send tasks' status reports live in the maintenance part of
// the program, which the start-up installs with SetCommandPlugin. The main
// window keeps the named operations as its methods; they forward to the
// plug-in (MainWindowPlugins.cpp).
#include "editor/MainWindow.h"
#include "link/SendEngine.h"

namespace kestrova {

// The commands of the main window that the plug-in carries out.
enum class MainCommand {
    ResiveTime,        // tnttlbtn_ResiveTimeClick
    SendProgram,       // tnttlbtn_Send_ProgramClick
    Ping,              // tntmntm_Send_PingClick
    SendParameter,     // tntmntm_Send_ParameterClick
    SystemReset,       // tntmntm_Send_SystemResetClick
    PowerOn,           // tnttlbtn_PowerONClick
    PowerOff,          // tnttlbtn_PowerOFFClick
    Format,            // tntmntm_FormatClick
    LockScreen,        // tntmntm_LockScreenClick
    UnlockScreen,      // tntmntm_UnlockscreenClick
    Nonvolatile,       // tnttlbtn_NonvolatileClick
    LockProgram,       // tntbtn_LockProgramClick
    ScreenStatus,      // tntmntm_ScreenStatusClick
    ConvertOnly,       // tntbtn_Send_ProgramClick
    ConvertTest,       // tntpopmntm_N1Click
    Parameter,         // tntmntm_ParameterClick
    Firmware,          // tntmntm_FirmwareClick
    AdvancedOption,    // tntmntm_AdvancedOptionClick
    ScreenEncryption,  // tntmntm_ScreenEncryptionClick
    FontConfiguration, // tntmntm_FontconfigurationClick
    LogoConfiguration, // tntmntm_LOGOconfiguration1Click
    TimerOnOff,        // tntmntm_Send_TimerONOFFClick
    AdjustLight,       // tntmntm_Send_LightClick
    HotKey,            // WMHotKey (Alt+F10)
    SelectSend,        // S_selectClick: the cluster send dialog
    // The dynamic-zone commands (MainWindowDynamic.cpp)
    DynamicProgram,    // tntbtn_Send_DynamicProgramClick
    SendDynamic,       // tnttlbtn_SendDynamicClick
    DeleteAllDynamic,  // tntmntm_DeleteAllDynamicZoneClick
    Dynamic2Properties, // tnttlbtn_Send_SetDyanmic2Click
    Dynamic2UpdatePage, // tntpopmntm_UpdateCurrentClick
    Dynamic2SendDot,   // tntbtn_AreaDY2_SendDotClick
    Dynamic2Delete,    // tntpopmntm_DeleteDY2Click
    Dynamic2DeletePage, // tntpopmntm_DeleteDY2CurrPageClick
};

class TFrm_Main::CommandPlugin {
public:
    virtual ~CommandPlugin() = default;
    virtual void Run(MainCommand command) = 0;
    // WM_SENDSTATUS of a send task (or of a command handler before it starts one).
    virtual void WMSendStatus(int screenIndex, const tagSendStatus& status) = 0;
    // StartSend asks for the progress bar.
    virtual void ShowSendProgress() = 0;
    // WM_LOCKSCREENDONE and WM_LOCKPROGRAMDONE.
    virtual void WMLockScreenDone(int screenIndex, int lParam) = 0;
    virtual void WMLockProgramDone(int screenIndex, int lParam) = 0;

    // Closing. The closing question's line for each running request whose
    // result waits for the controller's confirmation (the program waits for
    // those before it exits).
    virtual QStringList ClosingNotice() { return QStringList(); }
    // Once the operator agreed to close: those requests are given their reply
    // wait (bounded), and their ends are handled as usual, so a confirmed
    // result is written; every other send task is asked to stop. The operator
    // is told of each request whose outcome stayed unknown.
    virtual void FinishRequests() {}
};

// The receiver of the main window's WM_SENDSTATUS reports (its
// sendStatusWindow()): a child object of the window, delivered on its thread.
class TMainSendStatusPort : public QObject, public SendStatusReceiver {
    Q_OBJECT
public:
    explicit TMainSendStatusPort(TFrm_Main* window);
    void WMSendStatus(int screenIndex, const tagSendStatus& status) override;
    void ShowSendProgress() override;

private:
    TFrm_Main* m_window;
};

} // namespace kestrova
