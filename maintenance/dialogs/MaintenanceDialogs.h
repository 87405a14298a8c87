#pragma once
// The maintenance dialogs of the program (firmware, timed power,
// brightness, controller password, screen status, fonts, start logo) and
// the services that come with them (the password questions after a
// request, the boot countdown). The start-up installs them for the main
// window after its command plug-in.
namespace kestrova {

class TFrm_Main;

// Registers the dialogs' factories with the dialog opener and sets the
// password questions and the boot countdown of the send-status handler to
// those of this window (they do nothing once the window is gone).
void InstallMaintenanceDialogs(TFrm_Main& window);

} // namespace kestrova
