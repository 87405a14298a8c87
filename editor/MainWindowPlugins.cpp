// The main window's controller commands, its send-status entry and the
// lock-done entries: each named operation forwards to the command plug-in
// installed at start-up (see MainWindowPlugins.h). Also the tick read-out
// of the project tree that every program send starts with.
#include "editor/MainWindowPlugins.h"

#include "editor/ProjectTree.h"
#include "model/DocumentStore.h"
#include "model/Translate.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace kestrova {

// ---- the WM_SENDSTATUS receiver ----------------------------------------------

TMainSendStatusPort::TMainSendStatusPort(TFrm_Main* window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("SendStatusPort"));
}

// This unpacks the report into progress and text. The window then passes it on to the plug-in when
// one is installed, or shows it itself.
void TMainSendStatusPort::WMSendStatus(int screenIndex, const tagSendStatus& status)
{
    m_window->WMSendStatus(screenIndex, status.Progress, status.Text);
}

void TMainSendStatusPort::ShowSendProgress()
{
    // With a plug-in installed, the plug-in owns the progress display. Without one, the bar
    // restarts at 0 and is shown; if the form has no bar, nothing happens.
    if (TFrm_Main::CommandPlugin* plugin = m_window->commandPlugin()) {
        plugin->ShowSendProgress();
    } else if (m_window->rzprgrsbr_SendProgress) {
        m_window->rzprgrsbr_SendProgress->setValue(0);
        m_window->rzprgrsbr_SendProgress->show();
    }
}

// ---- the plug-in ---------------------------------------------------------------

QObject* TFrm_Main::sendStatusWindow()
{
    // The port is created on the first call and parented to the window, so it is deleted with the
    // window. Later calls return the same object.
    if (!m_sendStatusPort)
        m_sendStatusPort = new TMainSendStatusPort(this);
    return m_sendStatusPort;
}

// This installs or replaces the plug-in. The one-time wiring below runs only when the window had
// no plug-in and a non-null one arrives, and the kestrovaCommandsConnected property stops a second
// run. Without that guard, every connect would be repeated and each click would run its command
// twice.
void TFrm_Main::SetCommandPlugin(std::shared_ptr<CommandPlugin> plugin)
{
    const bool first = !m_commandPlugin && plugin;
    m_commandPlugin = std::move(plugin);
    // The send-status port is made sure of on every call, even when the plug-in passed is null.
    sendStatusWindow();
    // Example: installing A on an empty window wires the controls. Replacing A with B gives first
    // false, so it returns. Setting null and then C gives first true, but the property is already
    // set, so it returns too.
    if (!first || property("kestrovaCommandsConnected").toBool())
        return;
    setProperty("kestrovaCommandsConnected", true);

    // The two conversion-only controls of the form: a hidden button and a
    // test item that is not on any menu.
    if (!tntbtn_Send_Program) {
        // The button and the item are created only when the form did not supply them. Both are
        // parented to the window, which deletes them with it.
        auto* button = new QPushButton(ktr("发送当前节目"), this);
        button->setObjectName(QStringLiteral("tntbtn_Send_Program"));
        button->hide();
        tntbtn_Send_Program = button;
        connect(button, &QPushButton::clicked, this, [this] { tntbtn_Send_ProgramClick(); });
    }
    if (!tntpopmntm_N1) {
        tntpopmntm_N1 = new QAction(ktr("生成节目测试"), this);
        tntpopmntm_N1->setObjectName(QStringLiteral("tntpopmntm_N1"));
        tntpopmntm_N1->setProperty("kestrovaText", QString::fromUtf8("生成节目测试")); // retranslated with the menus
        tntpopmntm_N1->setVisible(false);
        connect(tntpopmntm_N1, &QAction::triggered, this, [this] { tntpopmntm_N1Click(); });
    }

    // The helper skips controls the form lacks, so a null action never reaches connect.
    auto on = [this](QAction* a, void (TFrm_Main::*fn)()) {
        if (a)
            connect(a, &QAction::triggered, this, fn);
    };
    // Several toolbar buttons and menu items share one handler: ResiveTime, PowerON, PowerOFF, and
    // the light item with the AdjustLight button.
    on(tnttlbtn_ResiveTime, &TFrm_Main::tnttlbtn_ResiveTimeClick);
    on(tntmntm_Send_ResiveTime, &TFrm_Main::tnttlbtn_ResiveTimeClick);
    on(tnttlbtn_Send_Program, &TFrm_Main::tnttlbtn_Send_ProgramClick);
    on(tntmntm_Send_Ping, &TFrm_Main::tntmntm_Send_PingClick);
    on(tntmntm_Send_Parameter, &TFrm_Main::tntmntm_Send_ParameterClick);
    on(tntmntm_Send_SystemReset, &TFrm_Main::tntmntm_Send_SystemResetClick);
    on(tnttlbtn_PowerON, &TFrm_Main::tnttlbtn_PowerONClick);
    on(tntmntm_Send_PowerON, &TFrm_Main::tnttlbtn_PowerONClick);
    on(tnttlbtn_PowerOFF, &TFrm_Main::tnttlbtn_PowerOFFClick);
    on(tntmntm_Send_PowerOFF, &TFrm_Main::tnttlbtn_PowerOFFClick);
    on(tntmntm_Format, &TFrm_Main::tntmntm_FormatClick);
    on(tntmntm_LockScreen, &TFrm_Main::tntmntm_LockScreenClick);
    on(tntmntm_Unlockscreen, &TFrm_Main::tntmntm_UnlockscreenClick);
    on(tnttlbtn_Nonvolatile, &TFrm_Main::tnttlbtn_NonvolatileClick);
    on(tntmntm_ScreenStatus, &TFrm_Main::tntmntm_ScreenStatusClick);
    on(tntmntm_Parameter, &TFrm_Main::tntmntm_ParameterClick);
    on(tntmntm_Firmware, &TFrm_Main::tntmntm_FirmwareClick);
    on(tntmntm_AdvancedOption, &TFrm_Main::tntmntm_AdvancedOptionClick);
    on(tntmntm_ScreenEncryption, &TFrm_Main::tntmntm_ScreenEncryptionClick);
    on(tntmntm_Fontconfiguration, &TFrm_Main::tntmntm_FontconfigurationClick);
    on(tntmntm_LOGOconfiguration1, &TFrm_Main::tntmntm_LOGOconfiguration1Click);
    on(tntmntm_Send_TimerONOFF, &TFrm_Main::tntmntm_Send_TimerONOFFClick);
    on(tntmntm_Send_Light, &TFrm_Main::tntmntm_Send_LightClick);
    on(tnttlbtn_AdjustLight, &TFrm_Main::tntmntm_Send_LightClick);
    // The qobject_cast gives null when tntbtn_LockProgram is not a QPushButton, or is null, and
    // then no connection is made.
    if (auto* button = qobject_cast<QPushButton*>(tntbtn_LockProgram))
        connect(button, &QPushButton::clicked, this, [this] { tntbtn_LockProgramClick(); });
}

// Without a plug-in, every command does nothing. Callers pass int(MainCommand::X), which is cast
// back here.
void TFrm_Main::runPluginCommand(int command)
{
    if (m_commandPlugin)
        m_commandPlugin->Run(static_cast<MainCommand>(command));
}

void TFrm_Main::forwardHotKey() { runPluginCommand(int(MainCommand::HotKey)); }

void TFrm_Main::WMSendStatus(int screenIndex, int progress, const QString& text)
{
    // When a plug-in is installed it gets the whole report, and the window shows nothing itself.
    if (m_commandPlugin) {
        m_commandPlugin->WMSendStatus(screenIndex, tagSendStatus{progress, text});
        return;
    }
    // Without the plug-in the report is only shown.
    if (rzstspn_SendMessage)
        rzstspn_SendMessage->setText(text);
    if (rzprgrsbr_SendProgress)
        rzprgrsbr_SendProgress->setValue(std::clamp(progress, 0, 100));
}

void TFrm_Main::WMLockScreenDone(int screenIndex, int lParam)
{
    // Without a plug-in, lock completions are dropped.
    if (m_commandPlugin)
        m_commandPlugin->WMLockScreenDone(screenIndex, lParam);
}

void TFrm_Main::WMLockProgramDone(int screenIndex, int lParam)
{
    if (m_commandPlugin)
        m_commandPlugin->WMLockProgramDone(screenIndex, lParam);
}

// Each handler maps to exactly one MainCommand. tnttlbtn_Send_ProgramClick sends SendProgram,
// while the similarly named tntbtn_Send_ProgramClick, on the hidden button, sends ConvertOnly.
void TFrm_Main::tnttlbtn_ResiveTimeClick() { runPluginCommand(int(MainCommand::ResiveTime)); }
void TFrm_Main::tnttlbtn_Send_ProgramClick() { runPluginCommand(int(MainCommand::SendProgram)); }
void TFrm_Main::tntmntm_Send_PingClick() { runPluginCommand(int(MainCommand::Ping)); }
void TFrm_Main::tntmntm_Send_ParameterClick() { runPluginCommand(int(MainCommand::SendParameter)); }
void TFrm_Main::tntmntm_Send_SystemResetClick() { runPluginCommand(int(MainCommand::SystemReset)); }
void TFrm_Main::tnttlbtn_PowerONClick() { runPluginCommand(int(MainCommand::PowerOn)); }
void TFrm_Main::tnttlbtn_PowerOFFClick() { runPluginCommand(int(MainCommand::PowerOff)); }
void TFrm_Main::tntmntm_FormatClick() { runPluginCommand(int(MainCommand::Format)); }
void TFrm_Main::tntmntm_LockScreenClick() { runPluginCommand(int(MainCommand::LockScreen)); }
void TFrm_Main::tntmntm_UnlockscreenClick() { runPluginCommand(int(MainCommand::UnlockScreen)); }
void TFrm_Main::tnttlbtn_NonvolatileClick() { runPluginCommand(int(MainCommand::Nonvolatile)); }
void TFrm_Main::tntbtn_LockProgramClick() { runPluginCommand(int(MainCommand::LockProgram)); }
void TFrm_Main::tntmntm_ScreenStatusClick() { runPluginCommand(int(MainCommand::ScreenStatus)); }
void TFrm_Main::tntbtn_Send_ProgramClick() { runPluginCommand(int(MainCommand::ConvertOnly)); }
void TFrm_Main::tntpopmntm_N1Click() { runPluginCommand(int(MainCommand::ConvertTest)); }
void TFrm_Main::tntmntm_ParameterClick() { runPluginCommand(int(MainCommand::Parameter)); }
void TFrm_Main::tntmntm_FirmwareClick() { runPluginCommand(int(MainCommand::Firmware)); }
void TFrm_Main::tntmntm_AdvancedOptionClick() { runPluginCommand(int(MainCommand::AdvancedOption)); }
void TFrm_Main::tntmntm_ScreenEncryptionClick() { runPluginCommand(int(MainCommand::ScreenEncryption)); }
void TFrm_Main::tntmntm_FontconfigurationClick() { runPluginCommand(int(MainCommand::FontConfiguration)); }
void TFrm_Main::tntmntm_LOGOconfiguration1Click() { runPluginCommand(int(MainCommand::LogoConfiguration)); }
void TFrm_Main::tntmntm_Send_TimerONOFFClick() { runPluginCommand(int(MainCommand::TimerOnOff)); }
void TFrm_Main::tntmntm_Send_LightClick() { runPluginCommand(int(MainCommand::AdjustLight)); }
void TFrm_Main::S_selectClick() { runPluginCommand(int(MainCommand::SelectSend)); }

// ---- the ticks of a screen's programs ------------------------------------------

int TFrm_Main::UpdateProgramSelectStatus(int screenIndex, QTreeWidgetItem* screenNode)
{
    // An invalid screen, or an index at or past documentCount, returns 0 without any edit.
    if (!m_store->isScreenValid(screenIndex) || screenIndex >= m_store->documentCount())
        return 0;
    int ticked = 0;
    std::vector<std::pair<EditTarget, KeyValues>> ticks;
    // With a null node, no ticks are gathered, so no program changes and 0 is returned.
    if (screenNode) {
        // Only programs present in both the tree and the store are written. For example, 5 child
        // nodes and 3 stored programs write programs 0 to 2; the extra nodes are ignored, and
        // extra stored programs keep their status.
        const int n = std::min(screenNode->childCount(), m_store->programCount(screenIndex));
        for (int i = 0; i < n; ++i) {
            // Only the Ticked state counts as selected. Any other state writes false.
            const bool on = nodeState(screenNode->child(i)) == NodeCheckState::Ticked;
            ticks.push_back({EditTarget::Program(screenIndex, i), {{"Pro_SelectStatus", on}}});
            if (on)
                ++ticked;
        }
    }
    // All the selection flags are written in one EditMany call.
    m_store->EditMany(ticks);
    // The result is the number of ticked programs, for example 2 when two of three are ticked.
    return ticked;
}

} // namespace kestrova
