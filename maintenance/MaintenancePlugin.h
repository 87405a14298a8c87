#pragma once
// The command plug-in of the main window: the send-status handler, the
// single-screen commands and the access-code gates, installed at start-up
// with InstallMaintenancePlugin(window) (declared with TFrm_Main).
#include "editor/MainWindowPlugins.h"
#include "maintenance/AccessGates.h"
#include "maintenance/DynamicCommands.h"
#include "maintenance/MainCommands.h"
#include "maintenance/SendStatusHandler.h"

namespace kestrova {

class TMaintenancePlugin final : public TFrm_Main::CommandPlugin {
public:
    explicit TMaintenancePlugin(TFrm_Main& window);

    void Run(MainCommand command) override;
    void WMSendStatus(int screenIndex, const tagSendStatus& status) override;
    void ShowSendProgress() override;
    void WMLockScreenDone(int screenIndex, int lParam) override;
    void WMLockProgramDone(int screenIndex, int lParam) override;
    QStringList ClosingNotice() override;
    void FinishRequests() override;

    TSendStatusHandler& statusHandler() { return m_status; }
    TMainCommands& commands() { return m_commands; }
    TAccessGates& gates() { return m_gates; }
    TDynamicCommands& dynamicCommands() { return m_dynamic; }

private:
    TFrm_Main& m_window;
    TSendStatusHandler m_status;
    TAccessGates m_gates;
    TMainCommands m_commands;
    TDynamicCommands m_dynamic;
};

// The plug-in of a window installed by InstallMaintenancePlugin (null when none).
TMaintenancePlugin* MaintenancePluginOf(TFrm_Main& window);

} // namespace kestrova
