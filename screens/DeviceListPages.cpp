// The pages of the parameters dialog, in the order of their tabs. The
// dialog calls the hooks of every page in this order (DeviceListPage.h).
#include "screens/DeviceList.h"
#include "screens/GprsSetupPage.h"
#include "screens/NetSetupPage.h"
#include "screens/ReadBackPage.h"
#include "screens/ScanConfigPage.h"
#include "screens/ScanTimePage.h"
#include "screens/ScreenParametersPage.h"
#include "screens/WiFiSetupPage.h"

namespace kestrova {

TDeviceListPage::TDeviceListPage(TFrm_DeviceList& dialog) : QWidget(nullptr), m_dialog(dialog) {}

void AddDeviceListPages(TFrm_DeviceList& dialog)
{
    dialog.addPage(new TScreenParametersPage(dialog)); // "Screen parameters": always the first
    dialog.addPage(new TNetSetupPage(dialog));
    dialog.addPage(new TGprsSetupPage(dialog));
    dialog.addPage(new TWiFiSetupPage(dialog));
    dialog.addPage(new TReadBackPage(dialog));
    dialog.addPage(new TScanConfigPage(dialog));
    dialog.addPage(new TScanTimePage(dialog));
}

} // namespace kestrova
