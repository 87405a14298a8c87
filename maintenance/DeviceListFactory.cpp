/*
 * Builds the parameters dialog for the dialog opener. The factory picks the list mode from the
 * accepted code and fills the port's hooks with calls into the dialog. It also gives the dialog a
 * runner that forwards its requests to the maintenance plugin's command pattern.
 */
#include "maintenance/DeviceListFactory.h"

#include "maintenance/DialogPorts.h"
#include "maintenance/MaintenancePlugin.h"
#include "screens/DeviceList.h"

namespace kestrova {

void ConnectDeviceListCommands(TFrm_Main& owner, TFrm_DeviceList& dialog)
{
    dialog.requestRunner = [&owner, d = &dialog](const DeviceListRequest& r) {
        // Looked up on each request, so a missing plugin makes that request return false.
        TMaintenancePlugin* plugin = MaintenancePluginOf(owner);
        if (!plugin)
            return false;
        CommandRequest c;
        c.commandId = r.commandId;
        c.sendKind = r.sendKind;
        c.caption = r.caption;
        c.build = r.build;
        c.adjustRecord = r.adjustRecord;
        c.onConfirmed = r.onConfirmed;
        // The dialog is passed on only for requests marked as owned by it; the others pass null.
        return plugin->commands().RunPattern(r.screenIndex, c, r.ownedByDialog ? d : nullptr);
    };
}

TFrm_DeviceList* MakeDeviceListDialog(TFrm_Main& owner, int deviceListMode, DialogPort& port)
{
    auto* dialog = new TFrm_DeviceList(owner, deviceListMode);
    port.window = dialog;
    port.setStatusText = [dialog](const QString& text) { dialog->SetStatusText(text); };
    port.receiveReadBack = [dialog](const QString& screenSrc, const QByteArray& reply) {
        dialog->ReceiveReadBack(screenSrc, reply);
    };
    port.requestFailed = [dialog](int) { dialog->ReadBackFailed(); }; // only a read's failure is told
    // Only WM_SCANSETRESULT reaches the dialog; other messages and the reply bytes are dropped.
    port.windowMessage = [dialog](int message, int wParam, int lParam, const QByteArray&) {
        if (message == WM_SCANSETRESULT)
            dialog->WMScanSetResult(wParam, lParam);
    };
    ConnectDeviceListCommands(owner, *dialog);
    return dialog;
}

void RegisterDeviceListDialog()
{
    if (HasDialogFactory(MaintenanceDialog::DeviceList))
        return;
    RegisterDialogFactory(MaintenanceDialog::DeviceList,
                          [](TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port) -> QDialog* {
                              // ServiceB chooses the serial single mode; any other code, None
                              // included, chooses the normal one.
                              const int mode = request.code == AccessCode::ServiceB ? DeviceListSerialSingle
                                                                                    : DeviceListNormal;
                              return MakeDeviceListDialog(owner, mode, port);
                          });
}

} // namespace kestrova
