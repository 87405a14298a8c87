/*
 * Puts an access-code prompt in front of the maintenance menus and opens their dialogs through the
 * dialog opener. The per-screen menus first resolve the screen of the project-tree selection and
 * refuse before any code is asked for. The menus that concern no screen ask at once and open
 * without a screen caption. The accepted code travels in the open request, and each dialog's
 * factory decides what it changes.
 */
#include "maintenance/AccessGates.h"

#include "editor/MainWindow.h"
#include "editor/ProjectTree.h"
#include "editor/Prompt.h"
#include "maintenance/AccessCodes.h"
#include "maintenance/PasswordPrompt.h"
#include "model/DocumentStore.h"
#include "model/Translate.h"

#include <QCoreApplication>

namespace kestrova {

TAccessGates::TAccessGates(TFrm_Main& window) : m_window(window) {}

AccessCode TAccessGates::AskCode(std::initializer_list<AccessCode> accepted)
{
    QString typed;
    const int result =
        AskMaintenancePassword(ktr("Password..."), ktr("Please Enter the Password"), typed, QLatin1Char('*'));
    // Any result other than OK, such as Cancel, ends here with no message, unlike a wrong code
    // below.
    if (result != kPromptOk)
        return AccessCode::None;
    // Read again each time, so a code changed in "Setup.ini" applies at once.
    const AccessCode code = TAccessCodes(m_window.programFolder()).Match(typed);
    // Typed text that matches no code yields None, which is never accepted even if listed. A valid
    // code outside the list, such as F at the Sensors gate, falls through to the same "Password
    // Wrong!" message.
    for (AccessCode a : accepted)
        if (code != AccessCode::None && a == code)
            return code;
    prompt().message(&m_window, ktr("Password Wrong!"), Prompt::Icon::Information);
    return AccessCode::None;
}

int TAccessGates::selectedScreen() const
{
    QString src;
    // GetNodeScreenIndex also fills src, which is not used here. The validity check turns any
    // index the store does not hold, negative ones included, into -1.
    const int s = GetNodeScreenIndex(m_window.projectTree()->currentItem(), m_window.store().screenList(), src);
    return m_window.store().isScreenValid(s) ? s : -1;
}

bool TAccessGates::refuseWithoutScreen(int screenIndex)
{
    if (m_window.store().isScreenValid(screenIndex))
        return false;
    prompt().message(&m_window, ktr("Please select a screen in the project tree first."), Prompt::Icon::Information);
    return true;
}

bool TAccessGates::OpenScreenDialog(MaintenanceDialog kind, int screenIndex, AccessCode code)
{
    // Checked here too because the ungated menus pass the unchecked result of selectedScreen
    // straight to this opener.
    if (refuseWithoutScreen(screenIndex))
        return false; // no screen owns the selection
    DialogOpenRequest request;
    request.screenIndex = screenIndex;
    request.code = code;
    return OpenMaintenanceDialog(m_window, kind, request, true);
}

void TAccessGates::tntmntm_ParameterClick()
{
    // Factory code F is not in the list, so it gets "Password Wrong!".
    const AccessCode code = AskCode({AccessCode::ServiceA, AccessCode::ServiceB});
    if (code == AccessCode::None)
        return;
    DialogOpenRequest request;
    request.code = code; // A: DeviceListMode 0, B: DeviceListMode 1
    // false: this dialog concerns no screen, so request.screenIndex stays -1 and the caption is
    // left as the dialog sets it.
    OpenMaintenanceDialog(m_window, MaintenanceDialog::DeviceList, request, false);
}

void TAccessGates::tntmntm_FirmwareClick()
{
    const int screen = selectedScreen();
    if (refuseWithoutScreen(screen))
        return; // nothing is asked for without a screen
    const AccessCode code = AskCode({AccessCode::ServiceA, AccessCode::ServiceB, AccessCode::Factory});
    if (code != AccessCode::None)
        OpenScreenDialog(MaintenanceDialog::Firmware, screen, code);
}

void TAccessGates::tntmntm_AdvancedOptionClick()
{
    const AccessCode code = AskCode({AccessCode::ServiceB});
    if (code == AccessCode::None)
        return;
    DialogOpenRequest request;
    request.code = code;
    OpenMaintenanceDialog(m_window, MaintenanceDialog::Advance, request, false);
}

void TAccessGates::tntmntm_ScreenEncryptionClick()
{
    const int screen = selectedScreen();
    if (refuseWithoutScreen(screen))
        return; // nothing is asked for without a screen
    const AccessCode code = AskCode({AccessCode::ServiceA, AccessCode::ServiceB, AccessCode::Factory});
    if (code != AccessCode::None)
        OpenScreenDialog(MaintenanceDialog::Encryption, screen, code);
}

void TAccessGates::tntmntm_FontconfigurationClick()
{
    const int screen = selectedScreen();
    if (refuseWithoutScreen(screen))
        return; // nothing is asked for without a screen
    const AccessCode code = AskCode({AccessCode::ServiceA, AccessCode::ServiceB, AccessCode::Factory});
    if (code != AccessCode::None)
        OpenScreenDialog(MaintenanceDialog::FontConfiguration, screen, code);
}

void TAccessGates::tntmntm_LOGOconfiguration1Click()
{
    const int screen = selectedScreen();
    if (refuseWithoutScreen(screen))
        return; // nothing is asked for without a screen
    const AccessCode code = AskCode({AccessCode::ServiceA, AccessCode::ServiceB, AccessCode::Factory});
    if (code != AccessCode::None)
        OpenScreenDialog(MaintenanceDialog::ScreenLogo, screen, code);
}

// No code is asked for; an invalid selection is refused inside OpenScreenDialog, which then opens
// with code None.
void TAccessGates::tntmntm_Send_TimerONOFFClick() { OpenScreenDialog(MaintenanceDialog::TimerOnOff, selectedScreen()); }

void TAccessGates::tntmntm_Send_LightClick() { OpenScreenDialog(MaintenanceDialog::AdjustLight, selectedScreen()); }

void TAccessGates::tntmntm_ScreenStatusClick()
{
    OpenScreenDialog(MaintenanceDialog::ScreenStatus, selectedScreen());
}

void TAccessGates::WMHotKey()
{
    const int screen = selectedScreen();
    if (refuseWithoutScreen(screen))
        return;
    // For example, a "Screen_control" of 63 gets this message and stops, while 64 goes on to the
    // gate.
    if (jInt(m_window.store().screen(screen), "Screen_control") < 64) {
        prompt().message(&m_window,
                         ktr("Set control card password unit can only be applied after the fourth version of the "
                             "control card."),
                         Prompt::Icon::Information);
        return;
    }
    // Goes through the full Screen Encryption gate, which resolves and checks the selection again
    // before asking for a code.
    tntmntm_ScreenEncryptionClick();
}

} // namespace kestrova
