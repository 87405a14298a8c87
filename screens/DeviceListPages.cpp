// The pages of the parameters dialog, in the order of their tabs. The
// dialog calls the hooks of every page in this order (DeviceListPage.h).
#include "screens/DeviceList.h"
#include "screens/ScanTimePage.h"
#include "screens/ScreenParametersPage.h"

namespace kestrova {

TDeviceListPage::TDeviceListPage(TFrm_DeviceList& dialog) : QWidget(nullptr), m_dialog(dialog) {}

void AddDeviceListPages(TFrm_DeviceList& dialog)
{
    dialog.addPage(new TScreenParametersPage(dialog)); // "Screen parameters": always the first
    // The network, GPRS and WiFi pages, the read-back page and the scan
    // configuration page come here.
    dialog.addPage(new TScanTimePage(dialog));
}

} // namespace kestrova
