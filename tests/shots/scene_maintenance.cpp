// The firmware maintenance dialog of a screen, in English: the controller
// answered the firmware query, and a firmware file for the screen's
// controller type passed its check and is ready to be written.
#include "Shots.h"
#include "SceneWindows.h"

#include "app/Startup.h"
#include "link/LinkFrame.h"
#include "maintenance/DialogPorts.h"
#include "maintenance/dialogs/FirmwareDialog.h"
#include "model/ControllerCatalogue.h"
#include "model/DocumentStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace {

// A firmware image with the CRC trailer for a controller type.
QByteArray firmwareFile(int wType)
{
    QByteArray b(4096, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char((i * 31 + 7) & 0xFF);
    b[0] = 0x04;
    b[2] = char(wType & 0xFF);
    b[3] = char((wType >> 8) & 0xFF);
    b.replace(4, 8, QByteArray::fromHex("0205000100000003"));
    b.replace(12, 19, "2016-12-28 10:42:17");
    uint16_t crc = 0;
    kestrova::CrcUpdate(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()), crc);
    b.append(char(crc & 0xFF));
    b.append(char(crc >> 8));
    return b;
}

} // namespace

KESTROVA_SCENE("maintenance")
{
    using namespace kestrova;
    TFrm_Main& main = kestrova::shots::SceneMainWindow(ctx, 1);
    kestrova::shots::ShowOverTheScreen(main);

    const int control = jInt(main.store().screen(0), "Screen_control");
    const int wType = FindControllerType(main.store().catalogue(), control).record.wControllerType();
    const QString file = QDir(ctx.folder).filePath(QStringLiteral("QVM20_V2.5.REL"));
    QFile f(file);
    if (f.open(QIODevice::WriteOnly))
        f.write(firmwareFile(wType));
    f.close();

    // Filled in once the dialog is up (it is modal: the opener waits in it).
    QTimer::singleShot(300, [file] {
        auto* d = qobject_cast<TFrm_Firmware*>(QApplication::activeModalWidget());
        if (!d)
            return;
        d->tntpgcntrl_Firmware->setCurrentWidget(d->tntbsht_Cur_Firmware);
        d->WMShowFirmwareInfo(QByteArray::fromHex("A00000A204") + "QVM2" + "02040001" + "2016-09-15 14:30:05");
        d->CheckFirmwareFile(file);
        d->setStatusText(QStringLiteral("Check the current firmware Successfully!"));
    });
    QTimer::singleShot(0, [&main] {
        DialogOpenRequest request;
        request.screenIndex = 0;
        request.code = AccessCode::ServiceA;
        OpenMaintenanceDialog(main, MaintenanceDialog::Firmware, request);
    });
    ctx.target = nullptr; // the active modal dialog
}
