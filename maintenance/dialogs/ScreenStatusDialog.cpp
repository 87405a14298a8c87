/*
 * Shows a controller's state in twelve read-only fields and asks for it with a Check button that
 * sends a ScreenStatus command. Create wires the port so that a WM_SCREENSTATUS message, with its
 * reply cut to wParam bytes, reaches WMScreenStatus. From there SetStatusData keeps the bytes and
 * ShowStatus decodes them. ShowStatus fills only the fields that DecodeScreenStatus returned. A
 * failed request calls ClearStatus, which empties the reply and those same five fields.
 */
#include "maintenance/dialogs/ScreenStatusDialog.h"

#include "editor/MainWindow.h"
#include "link/Payloads.h"
#include "maintenance/dialogs/ScreenStatusReply.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova {

Ttntfrm_ScreenStatus::Ttntfrm_ScreenStatus(TFrm_Main& owner)
    : TMaintenanceDialog(owner, "tntfrm_ScreenStatus", QT_TRANSLATE_NOOP("Kestrova", "Check the screen state"))
{
    // Ties each member pointer to its object name and label, so one loop creates every field and
    // assigns it to its member.
    struct Field {
        QLineEdit** edit;
        const char* name;
        const char* label;
    };
    const Field fields[] = {
        {&tntedt_curPowerStatus, "tntedt_curPowerStatus", QT_TRANSLATE_NOOP("Kestrova", "On/Off")},
        {&tntedt_TimerONOFF, "tntedt_TimerONOFF", QT_TRANSLATE_NOOP("Kestrova", "Timer for switch state")},
        {&tntedt_BrightnessAdjMode, "tntedt_BrightnessAdjMode", QT_TRANSLATE_NOOP("Kestrova", "Brightness adjust mode")},
        {&tntedt_curBrightness, "tntedt_curBrightness", QT_TRANSLATE_NOOP("Kestrova", "Current brightness level")},
        {&tntedt_Programnumber, "tntedt_Programnumber", QT_TRANSLATE_NOOP("Kestrova", "Programs number")},
        {&tntedt_curProgram, "tntedt_curProgram", QT_TRANSLATE_NOOP("Kestrova", "Current program")},
        {&tntedt_LockScreen, "tntedt_LockScreen", QT_TRANSLATE_NOOP("Kestrova", "Lock screen status")},
        {&tntedt_LockProgram, "tntedt_LockProgram", QT_TRANSLATE_NOOP("Kestrova", "Lock program status")},
        {&tntedt_RTCState, "tntedt_RTCState", QT_TRANSLATE_NOOP("Kestrova", "RTC's state")},
        {&tntedt_RTCDateTime, "tntedt_RTCDateTime", QT_TRANSLATE_NOOP("Kestrova", "RTC datetime")},
        {&tntedt_FontStatus, "tntedt_FontStatus", QT_TRANSLATE_NOOP("Kestrova", "Font library status")},
        {&tntedt_Firmwarestatus, "tntedt_Firmwarestatus", QT_TRANSLATE_NOOP("Kestrova", "Firmware status")},
    };
    auto* grid = new QGridLayout;
    int i = 0;
    for (const Field& f : fields) {
        auto* label = translatedLabel(f.label);
        auto* edit = makeReadOnlyEdit(f.name);
        *f.edit = edit;
        // two columns of six
        const int row = i % 6;
        // Example: the eighth field (i = 7) goes to row 1, with its label in column 2 and its edit
        // in column 3.
        const int column = (i / 6) * 2;
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
        ++i;
    }
    tntbtn_CheckScreenStatus = makeButton("tntbtn_CheckScreenStatus");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow({tntbtn_CheckScreenStatus}));
    resize(600, 260);
    connect(tntbtn_CheckScreenStatus, &QPushButton::clicked, this, [this] { tntbtn_CheckScreenStatusClick(); });
    TntFormCreate();
}

void Ttntfrm_ScreenStatus::TntFormCreate() { translateForm(); }

void Ttntfrm_ScreenStatus::retranslateUi()
{
    tntbtn_CheckScreenStatus->setText(ktr("Check"));
}

void Ttntfrm_ScreenStatus::tntbtn_CheckScreenStatusClick()
{
    // The answer does not come back from this call; it arrives later through the port's
    // windowMessage.
    sendCommand(CommandId::ScreenStatus, ktr("Check the screen state"),
                [](CommandPayload& out, QString* error) { return BuildScreenStatusCmd(out, error); });
}

void Ttntfrm_ScreenStatus::WMScreenStatus(const QByteArray& reply) { SetStatusData(reply); }

void Ttntfrm_ScreenStatus::SetStatusData(const QByteArray& bytes)
{
    // ReplyLength equals the size of the kept bytes, so ShowStatus decodes the whole reply.
    ReplyData = bytes;
    ReplyLength = int(bytes.size());
    ShowStatus();
}

void Ttntfrm_ScreenStatus::ShowStatus()
{
    const ScreenStatusView v = DecodeScreenStatus(ReplyData.left(ReplyLength));
    // A short reply leaves later fields showing older text. An 8-byte reply updates power,
    // brightness and font library but keeps the firmware and clock texts already shown.
    if (v.power)
        tntedt_curPowerStatus->setText(*v.power);
    if (v.brightness)
        tntedt_curBrightness->setText(*v.brightness);
    if (v.fontLibrary)
        tntedt_FontStatus->setText(*v.fontLibrary);
    if (v.firmware)
        tntedt_Firmwarestatus->setText(*v.firmware);
    if (v.clock)
        tntedt_RTCDateTime->setText(*v.clock);
}

void Ttntfrm_ScreenStatus::ClearStatus()
{
    ReplyData.clear();
    ReplyLength = 0;
    // These are the five fields ShowStatus writes; the other seven are not touched.
    for (QLineEdit* field : {tntedt_curPowerStatus, tntedt_curBrightness, tntedt_FontStatus, tntedt_Firmwarestatus,
                             tntedt_RTCDateTime})
        field->clear();
}

QDialog* Ttntfrm_ScreenStatus::Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port)
{
    auto* d = new Ttntfrm_ScreenStatus(owner);
    d->ScreenIndex = request.screenIndex;
    // Other messages are ignored; wParam is taken as the reply's length.
    port.windowMessage = [d](int message, int wParam, int, const QByteArray& reply) {
        if (message == WM_SCREENSTATUS)
            d->WMScreenStatus(reply.left(wParam));
    };
    port.requestFailed = [d](int) { d->ClearStatus(); }; // only a status query's failure is told
    return d;
}

} // namespace kestrova
