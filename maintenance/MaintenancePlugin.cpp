/*
 * Ties the main window's command plug-in interface to four helpers that each hold the window: the
 * send-status handler, the access-code gates, the single-screen commands (which use the handler
 * and the gates) and the dynamic-area commands (which use the commands). Run sends each
 * main-window command to one helper method. The WM calls, the progress call and the closing calls
 * are forwarded to the status handler or the commands. InstallMaintenancePlugin gives a window its
 * plug-in once and then sets the lock button's icon.
 */
#include "maintenance/MaintenancePlugin.h"

#include "maintenance/DeviceListFactory.h"
#include "maintenance/LockImages.h"

#include <QAction>

namespace kestrova {

// Members are built in declaration order (m_window, m_status, m_gates, m_commands, m_dynamic), so
// m_commands gets an already built handler and gates and m_dynamic gets built commands; reordering
// the members in the header would pass unbuilt objects.
TMaintenancePlugin::TMaintenancePlugin(TFrm_Main& window)
    : m_window(window), m_status(window), m_gates(window), m_commands(window, m_status, m_gates),
      m_dynamic(window, m_commands)
{
}

// Each command reaches exactly one helper method, and paired commands share a method through a
// flag, e.g. PowerOn and PowerOff call PowerSwitch(true) and PowerSwitch(false). A value with no
// case here does nothing, since there is no default.
void TMaintenancePlugin::Run(MainCommand command)
{
    switch (command) {
    case MainCommand::ResiveTime: m_commands.ResiveTime(); break;
    case MainCommand::SendProgram: m_commands.SendPrograms(); break;
    case MainCommand::Ping: m_commands.Ping(); break;
    case MainCommand::SendParameter: m_commands.SendParameter(); break;
    case MainCommand::SystemReset: m_commands.SystemReset(); break;
    case MainCommand::PowerOn: m_commands.PowerSwitch(true); break;
    case MainCommand::PowerOff: m_commands.PowerSwitch(false); break;
    case MainCommand::Format: m_commands.Format(); break;
    case MainCommand::LockScreen: m_commands.LockScreen(true); break;
    case MainCommand::UnlockScreen: m_commands.LockScreen(false); break;
    case MainCommand::Nonvolatile: m_commands.Nonvolatile(); break;
    case MainCommand::LockProgram: m_commands.LockProgram(); break;
    case MainCommand::ScreenStatus: m_gates.tntmntm_ScreenStatusClick(); break;
    case MainCommand::ConvertOnly: m_commands.ConvertOnly(false); break;
    case MainCommand::ConvertTest: m_commands.ConvertOnly(true); break;
    case MainCommand::Parameter: m_gates.tntmntm_ParameterClick(); break;
    case MainCommand::Firmware: m_gates.tntmntm_FirmwareClick(); break;
    case MainCommand::AdvancedOption: m_gates.tntmntm_AdvancedOptionClick(); break;
    case MainCommand::ScreenEncryption: m_gates.tntmntm_ScreenEncryptionClick(); break;
    case MainCommand::FontConfiguration: m_gates.tntmntm_FontconfigurationClick(); break;
    case MainCommand::LogoConfiguration: m_gates.tntmntm_LOGOconfiguration1Click(); break;
    case MainCommand::TimerOnOff: m_gates.tntmntm_Send_TimerONOFFClick(); break;
    case MainCommand::AdjustLight: m_gates.tntmntm_Send_LightClick(); break;
    case MainCommand::HotKey: m_gates.WMHotKey(); break;
    case MainCommand::SelectSend:
        // The cluster send dialog, modal, owned by the main window; it
        // concerns no single screen.
        OpenMaintenanceDialog(m_window, MaintenanceDialog::MuliSelectSend, DialogOpenRequest{}, false);
        break;
    case MainCommand::DynamicProgram: m_dynamic.SendDynamicProgram(); break;
    case MainCommand::SendDynamic: m_dynamic.SendDynamicAreaData(false); break;
    case MainCommand::DeleteAllDynamic: m_dynamic.SendDynamicAreaData(true); break;
    case MainCommand::Dynamic2Properties: m_dynamic.SetDynamic2Properties(); break;
    case MainCommand::Dynamic2UpdatePage: m_dynamic.UpdateCurrentPage(); break;
    case MainCommand::Dynamic2SendDot: m_dynamic.UpdateDynamic2Dot(); break;
    case MainCommand::Dynamic2Delete: m_dynamic.DeleteDynamic2(); break;
    case MainCommand::Dynamic2DeletePage: m_dynamic.DeleteDynamic2Page(); break;
    }
}

// Send-status reports go only to the status handler, which updates the panes, completes requests
// and writes the log.
void TMaintenancePlugin::WMSendStatus(int screenIndex, const tagSendStatus& status)
{
    m_status.WMSendStatus(screenIndex, status);
}

void TMaintenancePlugin::ShowSendProgress() { m_status.ShowSendProgress(); }

// Lock completions are handled by the commands, not by the status handler.
void TMaintenancePlugin::WMLockScreenDone(int screenIndex, int lParam)
{
    m_commands.WMLockScreenDone(screenIndex, lParam);
}

void TMaintenancePlugin::WMLockProgramDone(int screenIndex, int lParam)
{
    m_commands.WMLockProgramDone(screenIndex, lParam);
}

QStringList TMaintenancePlugin::ClosingNotice() { return m_status.ClosingNotice(); }

void TMaintenancePlugin::FinishRequests() { m_status.FinishRequests(); }

// dynamic_cast yields null both when the window has no plug-in and when its plug-in is of another
// type.
TMaintenancePlugin* MaintenancePluginOf(TFrm_Main& window)
{
    return dynamic_cast<TMaintenancePlugin*>(window.commandPlugin());
}

void InstallMaintenancePlugin(TFrm_Main& window)
{
    RegisterDeviceListDialog(); // the parameters dialog behind "Set Screen Parameters"
    // A second install keeps the existing plug-in, but the dialog registration above still runs on
    // every call.
    if (MaintenancePluginOf(window))
        return;
    // The window holds the plug-in through a shared pointer, so it lives as long as the window
    // keeps it.
    window.SetCommandPlugin(std::make_shared<TMaintenancePlugin>(window));
    // The lock screen button's picture follows its caption (images 79 and 80).
    if (window.tnttlbtn_Nonvolatile)
        window.tnttlbtn_Nonvolatile->setIcon(LockScreenButtonIcon(window.tnttlbtn_Nonvolatile));
}

} // namespace kestrova
