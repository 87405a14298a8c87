#include "maintenance/DeviceListFactory.h"

#include "maintenance/DialogPorts.h"
#include "screens/DeviceList.h"

namespace kestrova {

void RegisterDeviceListDialog()
{
    if (HasDialogFactory(MaintenanceDialog::DeviceList))
        return;
    RegisterDialogFactory(MaintenanceDialog::DeviceList,
                          [](TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port) -> QDialog* {
                              const int mode = request.code == AccessCode::ServiceB ? DeviceListSerialSingle
                                                                                    : DeviceListNormal;
                              auto* dialog = new TFrm_DeviceList(owner, mode);
                              port.window = dialog;
                              port.setStatusText = [dialog](const QString& text) { dialog->SetStatusText(text); };
                              port.receiveReadBack = [dialog](const QByteArray& reply) {
                                  dialog->ReceiveReadBack(reply);
                              };
                              port.windowMessage = [dialog](int message, int wParam, int lParam, const QByteArray&) {
                                  if (message == WM_SCANSETRESULT)
                                      dialog->WMScanSetResult(wParam, lParam);
                              };
                              return dialog;
                          });
}

} // namespace kestrova
