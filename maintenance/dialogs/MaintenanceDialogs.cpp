/*
 * Connects the maintenance dialogs to the program. The dialog opener gets a Create factory for
 * each MaintenanceDialog id, and the shared maintenance services get two callbacks bound to this
 * main window.
 */
#include "maintenance/dialogs/MaintenanceDialogs.h"

#include "editor/MainWindow.h"
#include "maintenance/DialogPorts.h"
#include "maintenance/dialogs/AdjustLightDialog.h"
#include "maintenance/dialogs/EncryptionDialog.h"
#include "maintenance/dialogs/FirmwareDialog.h"
#include "maintenance/dialogs/FontConfigDialog.h"
#include "maintenance/dialogs/ScreenLogoDialog.h"
#include "maintenance/dialogs/ScreenPasswordDialog.h"
#include "maintenance/dialogs/ScreenStatusDialog.h"
#include "maintenance/dialogs/SecondDelay.h"
#include "maintenance/dialogs/TimerOnOffDialog.h"

#include <QPointer>

namespace kestrova {

void InstallMaintenanceDialogs(TFrm_Main& window)
{
    RegisterDialogFactory(MaintenanceDialog::Firmware, &TFrm_Firmware::Create);
    RegisterDialogFactory(MaintenanceDialog::AdjustLight, &Ttntfrm_AdjustLight::Create);
    RegisterDialogFactory(MaintenanceDialog::TimerOnOff, &Ttntfrm_TimerONOFF::Create);
    RegisterDialogFactory(MaintenanceDialog::Encryption, &Ttntfrm_Encryption::Create);
    RegisterDialogFactory(MaintenanceDialog::ScreenStatus, &Ttntfrm_ScreenStatus::Create);
    RegisterDialogFactory(MaintenanceDialog::FontConfiguration, &TFrm_Fontconfiguration::Create);
    RegisterDialogFactory(MaintenanceDialog::ScreenLogo, &Ttntfrm_ScreenLOGO::Create);

    // A QPointer becomes null when the window is destroyed. The callbacks stored in the services
    // can outlive the window and then do nothing instead of using a deleted window.
    const QPointer<TFrm_Main> main(&window);
    MaintenanceServices& services = maintenanceServices();
    // Plain assignment: any callback set before is replaced.
    services.showPasswordStateDialog = [main](int screenIndex, const tagSendThread& slot) {
        if (main)
            ShowPasswordStateDialog(*main, screenIndex, slot);
    };
    services.showSecondDelay = [main](int seconds, const QString& text) {
        if (main)
            ShowSecondDelay(*main, seconds, text);
    };
}

} // namespace kestrova
