#pragma once
// The parameters dialog (screens/DeviceList.h) as the dialog opener knows it.
namespace kestrova {

class TFrm_DeviceList;
class TFrm_Main;

// Hands the dialog the command pattern of the main window's command
// plug-in, through which the dialog and its network dialogs send their
// commands (nothing when the window has no plug-in).
void ConnectDeviceListCommands(TFrm_Main& owner, TFrm_DeviceList& dialog);

// Registers the factory of MaintenanceDialog::DeviceList unless one is
// registered already (tests register their own). The access code that
// opened it chooses its DeviceListMode: code A 0, code B 1.
void RegisterDeviceListDialog();

} // namespace kestrova
