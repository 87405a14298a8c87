#pragma once
// The parameters dialog (screens/DeviceList.h) as the dialog opener knows it.
namespace kestrova {

class TFrm_DeviceList;
class TFrm_Main;
struct DialogPort;

// Registers the factory of MaintenanceDialog::DeviceList unless one is
// registered already (tests register their own). The access code that
// opened it chooses its DeviceListMode: code A 0, code B 1.
void RegisterDeviceListDialog();

// The dialog the factory makes, owned by the caller: its port's hooks are
// filled, and its requests run by the command pattern of the window's
// command plug-in (a request the dialog owns names the dialog as the
// owner of the screen's send slot).
TFrm_DeviceList* MakeDeviceListDialog(TFrm_Main& owner, int deviceListMode, DialogPort& port);

// Hands the dialog the command pattern of the main window's command plug-in,
// through which the dialog and its network dialogs send their requests
// (nothing when the window has no plug-in).
void ConnectDeviceListCommands(TFrm_Main& owner, TFrm_DeviceList& dialog);

} // namespace kestrova
