#pragma once
// The access-code gates in front of the maintenance menus of the main
// window and its three dangerous commands, the two maintenance dialogs that
// open without a code, and the Alt+F10 hot key. Which codes a menu accepts
// and what each code opens is fixed per menu:
//
//   menu                      A                  B                  F
//   Set Screen Parameters     DeviceListMode 0   DeviceListMode 1   wrong
//   Firmware Maintenance      yes                yes                copyright button shown
//   Sensors Configurations    wrong              yes                wrong
//   Screen Encryption         old password in   old password in    old password empty
//   Font configuration        yes                yes                yes
//   Start LOGO configuration  yes                yes                yes
//   Reset Screen Parameters   yes                yes                wrong
//   Controller Reset          yes                wrong              wrong
//   Format                    yes                wrong              wrong
//
// What a code changes in a dialog is the dialog's own business: its factory
// (DialogPorts.h) gets the accepted code.
#include "maintenance/DialogPorts.h"

#include <initializer_list>

namespace kestrova {

class TFrm_Main;

class TAccessGates {
public:
    explicit TAccessGates(TFrm_Main& window);

    // Asks for the code with the prompt of every gate ("Password...",
    // "Please Enter the Password", "*", empty). Returns the code when the
    // menu accepts it; None after Cancel (silently) or for a code it does not
    // accept ("Password Wrong!").
    AccessCode AskCode(std::initializer_list<AccessCode> accepted);

    // The gated menus.
    void tntmntm_ParameterClick();
    void tntmntm_FirmwareClick();
    void tntmntm_AdvancedOptionClick();
    void tntmntm_ScreenEncryptionClick();
    void tntmntm_FontconfigurationClick();
    void tntmntm_LOGOconfiguration1Click();
    // Without a gate.
    void tntmntm_Send_TimerONOFFClick();
    void tntmntm_Send_LightClick();
    void tntmntm_ScreenStatusClick();
    // Alt+F10: the Screen Encryption gate for controllers from the fourth
    // version on ("Screen_control" 64 and above).
    void WMHotKey();

    // The dialog opener for a screen; refuses (and says so) an index of no screen.
    bool OpenScreenDialog(MaintenanceDialog kind, int screenIndex, AccessCode code = AccessCode::None);

private:
    // The screen of the selected node; -1 when no screen owns it.
    int selectedScreen() const;
    // True (after telling the operator) when there is no such screen.
    bool refuseWithoutScreen(int screenIndex);

    TFrm_Main& m_window;
};

} // namespace kestrova
