/*
 * Runs the start-logo dialog for one screen. LogoSettingsOf turns the screen's record into the
 * values shown, and TntFormShow loads them with the controls' signals blocked. After that, every
 * edit of a control stores its own key in the record through storeKey. Setup copies the record,
 * lays the shown values over the copy and sends a WriteFile command whose payload BuildLogoFile
 * makes from that copy. Delete sends a DeleteFile command for "LOGO". Every way of closing reaches
 * done, which runs TntFormClose once.
 */
#include "maintenance/dialogs/ScreenLogoDialog.h"

#include "convert/LogoFile.h"
#include "editor/MainWindow.h"
#include "link/Payloads.h"
#include "maintenance/RequestResults.h"
#include "model/DocumentStore.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kestrova {

// Gets the shown values from the record. Width and height are each capped at the screen's size,
// while hold time and text are copied unchanged. For example, with Screen_Width 128 a stored logo
// width of 200 gives 128, and a width of 64 stays 64.
LogoSettings LogoSettingsOf(const Json& screen)
{
    LogoSettings s;
    s.maxWidth = jInt(screen, "Screen_Width");
    s.maxHeight = jInt(screen, "Screen_Height");
    const int width = jInt(screen, "Screen_LOGO_Width");
    const int height = jInt(screen, "Screen_LOGO_Height");
    s.width = width < s.maxWidth ? width : s.maxWidth;
    s.height = height < s.maxHeight ? height : s.maxHeight;
    s.holdTime = jInt(screen, "Screen_LOGOHoldtime");
    s.text = jStr(screen, "Screen_LOGOInfo");
    return s;
}

Ttntfrm_ScreenLOGO::Ttntfrm_ScreenLOGO(TFrm_Main& owner)
    : TMaintenanceDialog(owner, "tntfrm_ScreenLOGO", QT_TRANSLATE_NOOP("Kestrova", "Start LOGO configuration"))
{
    tntgrpbx_LOGOEnabled = new QGroupBox(this);
    tntgrpbx_LOGOEnabled->setObjectName(QStringLiteral("tntgrpbx_LOGOEnabled"));
    tntgrpbx_StartLOGO = new QGroupBox(tntgrpbx_LOGOEnabled);
    tntgrpbx_StartLOGO->setObjectName(QStringLiteral("tntgrpbx_StartLOGO"));
    // Adds a form row whose label comes from translatedLabel, given the field's parent widget.
    auto row = [this](QFormLayout* form, const char* text, QWidget* field) {
        form->addRow(translatedLabel(text, field->parentWidget()), field);
    };
    // The range 1 to 255 holds only until TntFormShow lowers the maximum of both size boxes to the
    // screen's size.
    rzspnedt_LogoWidth = makeSpinBox("rzspnedt_LogoWidth", 1, 255, 1, tntgrpbx_StartLOGO);
    rzspnedt_LogoHeight = makeSpinBox("rzspnedt_LogoHeight", 1, 255, 1, tntgrpbx_StartLOGO);
    auto* sizeForm = new QFormLayout(tntgrpbx_StartLOGO);
    row(sizeForm, QT_TRANSLATE_NOOP("Kestrova", "Width"), rzspnedt_LogoWidth);
    row(sizeForm, QT_TRANSLATE_NOOP("Kestrova", "Height"), rzspnedt_LogoHeight);

    rzspnedt_Holdtime = makeSpinBox("rzspnedt_Holdtime", 1, 255, 4, tntgrpbx_LOGOEnabled);
    tntedt_LOGO_Name = new QLineEdit(tntgrpbx_LOGOEnabled);
    tntedt_LOGO_Name->setObjectName(QStringLiteral("tntedt_LOGO_Name"));
    // This text shows only until TntFormShow puts the stored logo text in its place.
    tntedt_LOGO_Name->setText(QStringLiteral("Tessmark"));
    auto* form = new QFormLayout;
    row(form, QT_TRANSLATE_NOOP("Kestrova", "Hold time(0.5s)"), rzspnedt_Holdtime);
    row(form, QT_TRANSLATE_NOOP("Kestrova", "LOGO information"), tntedt_LOGO_Name);
    auto* groupLayout = new QVBoxLayout(tntgrpbx_LOGOEnabled);
    groupLayout->addWidget(tntgrpbx_StartLOGO);
    groupLayout->addLayout(form);

    tntbtn_Setup = makeButton("tntbtn_Setup");
    tntbtn_DeleteLOGO = makeButton("tntbtn_DeleteLOGO");
    tntbtn_Close = makeButton("tntbtn_Close");

    rzstsbr_Devicelist = makeStatusBar("rzstsbr_Devicelist", "rzstspn_Status", rzstspn_Status);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tntgrpbx_LOGOEnabled);
    layout->addLayout(buttonRow({tntbtn_Setup, tntbtn_DeleteLOGO, tntbtn_Close}));
    layout->addWidget(rzstsbr_Devicelist);
    setMinimumWidth(380);

    // These signals also fire when the code sets a value, which is why TntFormShow blocks them
    // while loading.
    connect(rzspnedt_LogoWidth, &QSpinBox::valueChanged, this, [this] { rzspnedt_LogoWidthChange(); });
    connect(rzspnedt_LogoHeight, &QSpinBox::valueChanged, this, [this] { rzspnedt_LogoHeightChange(); });
    connect(rzspnedt_Holdtime, &QSpinBox::valueChanged, this, [this] { rzspnedt_HoldtimeChange(); });
    connect(tntedt_LOGO_Name, &QLineEdit::textChanged, this, [this] { tntedt_LOGO_NameChange(); });
    connect(tntbtn_Setup, &QPushButton::clicked, this, [this] { tntbtn_SetupClick(); });
    connect(tntbtn_DeleteLOGO, &QPushButton::clicked, this, [this] { tntbtn_DeleteLOGOClick(); });
    connect(tntbtn_Close, &QPushButton::clicked, this, [this] { tntbtn_CloseClick(); });
    TntFormCreate();
}

void Ttntfrm_ScreenLOGO::TntFormCreate() { translateForm(); }

void Ttntfrm_ScreenLOGO::retranslateUi()
{
    tntgrpbx_LOGOEnabled->setTitle(ktr("Start LOGO configuration"));
    // The inner size group is given an empty title.
    tntgrpbx_StartLOGO->setTitle(QString());
    tntbtn_Setup->setText(ktr("Setup"));
    tntbtn_DeleteLOGO->setText(ktr("Delete LOGO"));
    tntbtn_Close->setText(ktr("Close"));
}

void Ttntfrm_ScreenLOGO::TntFormShow()
{
    // Loading writes nothing back: the stored values stay as they are even
    // where the controls show them limited to the screen.
    const LogoSettings s = LogoSettingsOf(screen());
    // Without the blockers, the setMaximum and setValue calls below would emit change signals and
    // store the capped values back into the record.
    const QSignalBlocker a(rzspnedt_LogoWidth);
    const QSignalBlocker b(rzspnedt_LogoHeight);
    const QSignalBlocker c(rzspnedt_Holdtime);
    const QSignalBlocker d(tntedt_LOGO_Name);
    // The maxima are set before the values so a value within the screen's size is not cut by the
    // old range. The floor of 1 keeps the maximum at or above the minimum: a screen width of 0
    // gives a maximum of 1, and the value 0 is raised to 1.
    rzspnedt_LogoWidth->setMaximum(std::max(1, s.maxWidth));
    rzspnedt_LogoHeight->setMaximum(std::max(1, s.maxHeight));
    rzspnedt_Holdtime->setValue(s.holdTime);
    tntedt_LOGO_Name->setText(s.text);
    rzspnedt_LogoWidth->setValue(s.width);
    rzspnedt_LogoHeight->setValue(s.height);
}

// Each handler writes the control's current value under one key of the screen's record.
void Ttntfrm_ScreenLOGO::rzspnedt_LogoWidthChange() { storeKey("Screen_LOGO_Width", rzspnedt_LogoWidth->value()); }
void Ttntfrm_ScreenLOGO::rzspnedt_LogoHeightChange() { storeKey("Screen_LOGO_Height", rzspnedt_LogoHeight->value()); }
void Ttntfrm_ScreenLOGO::rzspnedt_HoldtimeChange() { storeKey("Screen_LOGOHoldtime", rzspnedt_Holdtime->value()); }
void Ttntfrm_ScreenLOGO::tntedt_LOGO_NameChange() { storeKey("Screen_LOGOInfo", toStd(tntedt_LOGO_Name->text())); }

void Ttntfrm_ScreenLOGO::tntbtn_SetupClick()
{
    // The logo sent is the one the dialog shows: a stored size larger than
    // the screen shows (and goes) at the screen's size. The record takes what
    // was sent once the controller has confirmed it.
    Json shown = screen();
    // Only the copy changes here; the record itself is untouched until the command is confirmed.
    shown["Screen_LOGO_Width"] = rzspnedt_LogoWidth->value();
    shown["Screen_LOGO_Height"] = rzspnedt_LogoHeight->value();
    shown["Screen_LOGOHoldtime"] = rzspnedt_Holdtime->value();
    shown["Screen_LOGOInfo"] = toStd(tntedt_LOGO_Name->text());
    CommandRequest r;
    r.commandId = CommandId::WriteFile;
    r.caption = ktr("Send LOGO information");
    // The build captures the copy by value, so the payload matches the dialog at the moment of the
    // click. A failed conversion or empty bytes clears the payload, passes the reason on when an
    // error string is given, and returns false.
    r.build = [shown](CommandPayload& out, QString* error) {
        const ConvertResult logo = BuildLogoFile(shown);
        if (!logo.ok || logo.bytes.isEmpty()) {
            if (error)
                *error = logo.reason;
            out.clear();
            return false;
        }
        out = logo.bytes;
        return true;
    };
    // ChangedKeys compares the record with the copy; the result is handed over as the request's
    // onConfirmed.
    r.onConfirmed = ChangedKeys(screen(), shown);
    sendCommand(r);
}

void Ttntfrm_ScreenLOGO::tntbtn_DeleteLOGOClick()
{
    // The delete payload names the controller file "LOGO" and is built by BuildDeleteFileCmd.
    sendCommand(CommandId::DeleteFile, ktr("Send delete LOGO command"), [](CommandPayload& out, QString* error) {
        return BuildDeleteFileCmd(QStringLiteral("LOGO"), out, error);
    });
}

void Ttntfrm_ScreenLOGO::tntbtn_CloseClick() { close(); }

void Ttntfrm_ScreenLOGO::TntFormClose()
{
    // A USB screen keeps the logo with its saved files; the flag is saved at once.
    if (hasScreen() && jInt(screen(), "Screen_SendMode") == 3)
        storeKey("Screen_USB_SaveLOGO", true);
    // The main window's send message is cleared only when that label exists.
    if (mainWindow().rzstspn_SendMessage)
        mainWindow().rzstspn_SendMessage->clear();
}

void Ttntfrm_ScreenLOGO::done(int result)
{
    // The flag makes TntFormClose run once even if done is called again.
    if (!m_closing) {
        m_closing = true;
        TntFormClose();
    }
    TMaintenanceDialog::done(result);
}

QDialog* Ttntfrm_ScreenLOGO::Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort&)
{
    // The status of its two commands shows in the main window only.
    auto* d = new Ttntfrm_ScreenLOGO(owner);
    // ScreenIndex picks the record that screen(), storeKey and the commands work on; the port is
    // not used.
    d->ScreenIndex = request.screenIndex;
    return d;
}

} // namespace kestrova
