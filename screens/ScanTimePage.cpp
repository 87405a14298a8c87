/*
 * Builds the display optimisation page, one spin box for a screen's "Screen_ScanTime" in the range
 * 1 to 16. loadScreen fills it from the stored screen, and storeScreen writes it back only while
 * the dialog reports the box as editable.
 */
#include "screens/ScanTimePage.h"

#include "model/DocumentStore.h"
#include "screens/DeviceList.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QSpinBox>

namespace kestrova {

TScanTimePage::TScanTimePage(TFrm_DeviceList& dialog) : TDeviceListPage(dialog)
{
    setObjectName(QStringLiteral("tntbsht_Scantime"));
    auto* form = new QFormLayout(this);
    rzspnedt_Scantime = new QSpinBox(this);
    rzspnedt_Scantime->setObjectName(QStringLiteral("rzspnedt_Scantime"));
    rzspnedt_Scantime->setRange(1, 16);
    form->addRow(QCoreApplication::translate("Kestrova", "Display optimization"), rzspnedt_Scantime);
    // Every value change, including one caused by loadScreen when the new value differs from the
    // shown one, goes to the dialog's send-mode change handler. The lambda holds the dialog by
    // reference.
    connect(rzspnedt_Scantime, &QSpinBox::valueChanged, this, [&dialog] { dialog.tntcbb_Device_SendModeChange(); });
}

const char* TScanTimePage::caption() const { return QT_TRANSLATE_NOOP("Kestrova", "Display optimization"); }

void TScanTimePage::loadScreen(int s, const ControllerTypeMatch&)
{
    // A stored value outside 1 to 16 is clamped by the spin box, so it shows as 1 or 16.
    rzspnedt_Scantime->setValue(jInt(dialog().store().screen(s), "Screen_ScanTime"));
}

void TScanTimePage::storeScreen(int, DeviceStoreContext& context)
{
    // The page's tab is hidden: the value stays as stored unless it is shown.
    if (dialog().isEditable(rzspnedt_Scantime))
        (*context.record)["Screen_ScanTime"] = rzspnedt_Scantime->value();
}

} // namespace kestrova
