#pragma once
// The parameters dialog (screens/DeviceList.h) as the dialog opener knows it.
namespace kestrova {

// Registers the factory of MaintenanceDialog::DeviceList unless one is
// registered already (tests register their own). The access code that
// opened it chooses its DeviceListMode: code A 0, code B 1.
void RegisterDeviceListDialog();

} // namespace kestrova
