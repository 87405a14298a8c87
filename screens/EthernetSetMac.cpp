/*
 * Edits one screen's MAC address as six fields of up to two hex digits, writes it into the
 * screen's "Net_mac" key at each change, makes an automatic address and sends the address to the
 * controller. Every change goes through the owner's EditScreen; ShowMac refills the fields from
 * the record and sets m_showing so that refilling stores nothing. After an automatic address the
 * button stays disabled for a countdown driven by a one-second timer. TntFormShow must run before
 * the button is used, since it keeps the caption and unit the countdown restores and shows.
 */
#include "screens/EthernetSetMac.h"

#include "link/Payloads.h"
#include "model/DocumentStore.h"
#include "screens/DeviceList.h"
#include "screens/FieldHelpers.h"
#include "screens/logic/NetworkChecks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kestrova {

// Without a parent of its own the dialog is parented to the owner dialog.
TFrm_EthernetSetMAC::TFrm_EthernetSetMAC(TFrm_DeviceList& owner, int screenIndex, QWidget* parent)
    : TFormDialog(parent ? parent : &owner), m_owner(owner), m_screen(screenIndex)
{
    setObjectName(QStringLiteral("Frm_EthernetSetMAC"));
    setWindowTitle(ScreenDialogTitle(owner, screenIndex, QT_TRANSLATE_NOOP("Kestrova", "MAC Address")));
    createControls();
}

void TFrm_EthernetSetMAC::createControls()
{
    auto* root = new QVBoxLayout(this);
    auto* fields = new QHBoxLayout;
    fields->addWidget(TextLabel("MAC Address", this));
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "tntedt_MAC_Num" + QByteArray::number(i + 1);
        QLineEdit* edit = FilteredEdit(this, name.constData(), 2, &IsHexDigitChar);
        edit->setText(QStringLiteral("0"));
        edit->setMaximumWidth(44);
        edit->setAlignment(Qt::AlignCenter);
        tntedt_MAC_Num[size_t(i)] = edit;
        if (i > 0)
            fields->addWidget(new QLabel(QStringLiteral("-"), this));
        fields->addWidget(edit);
        // The handler gets the field's number counted from 1, as does moveToNext.
        connect(edit, &QLineEdit::textChanged, this, [this, i] { tntedt_MAC_NumChange(i + 1); });
        connect(edit, &QLineEdit::returnPressed, this, [this, i] { moveToNext(i + 1); });
    }
    fields->addStretch(1);
    root->addLayout(fields);

    tntlbl_Status = BlueNote(kLanOneControllerNote, this, "tntlbl_Status");
    root->addWidget(tntlbl_Status);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    tntbtn_AutoCreate = Named(new QPushButton(ktrNet("Auto Refresh"), this), "tntbtn_AutoCreate");
    tntbtn_AutoCreate->setToolTip(ktrNet("Click button, the program automatically generates a new MAC address"));
    tntbtn_EthernetSetMAC = Named(new QPushButton(ktrNet("Setup"), this), "tntbtn_EthernetSetMAC");
    for (QPushButton* b : {tntbtn_AutoCreate, tntbtn_EthernetSetMAC}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);

    tmr_MAC = Named(new QTimer(this), "tmr_MAC");
    tmr_MAC->setInterval(1000);
    connect(tmr_MAC, &QTimer::timeout, this, [this] { tmr_MACTimer(); });
    connect(tntbtn_AutoCreate, &QPushButton::clicked, this, [this] { tntbtn_AutoCreateClick(); });
    connect(tntbtn_EthernetSetMAC, &QPushButton::clicked, this, [this] { tntbtn_EthernetSetMACClick(); });
}

void TFrm_EthernetSetMAC::TntFormShow()
{
    m_normalCaption = tntbtn_AutoCreate->text();
    m_unit = ktrNet("s");
    ShowMac();
}

void TFrm_EthernetSetMAC::ShowMac()
{
    if (!m_owner.store().isScreenValid(m_screen))
        return;
    // Showing changes nothing stored, also for an address of fewer parts.
    m_showing = true;
    // A missing part yields an empty field, which stores nothing while m_showing is set.
    const QStringList parts = SplitMacParts(jStr(m_owner.store().screen(m_screen), "Net_mac"));
    for (int i = 0; i < 6; ++i)
        tntedt_MAC_Num[size_t(i)]->setText(parts.value(i));
    m_showing = false;
}

void TFrm_EthernetSetMAC::tntedt_MAC_NumChange(int field)
{
    // Refilling by ShowMac and field numbers outside 1 to 6 store nothing.
    if (m_showing || field < 1 || field > 6)
        return;
    QLineEdit* edit = tntedt_MAC_Num[size_t(field - 1)];
    if (edit->text().trimmed().isEmpty()) {
        // An emptied field becomes "0" rather than storing an address with an empty part.
        edit->setText(QStringLiteral("0")); // runs this handler again, which stores
        return;
    }
    SaveMac();
}

void TFrm_EthernetSetMAC::SaveMac()
{
    if (!m_owner.store().isScreenValid(m_screen))
        return;
    QStringList parts;
    // All six fields are stored together as one joined address.
    for (QLineEdit* edit : tntedt_MAC_Num)
        parts << edit->text();
    m_owner.EditScreen(m_screen, {{"Net_mac", toStd(JoinMacParts(parts))}});
}

void TFrm_EthernetSetMAC::moveToNext(int field)
{
    if (field < 6)
        tntedt_MAC_Num[size_t(field)]->setFocus(Qt::TabFocusReason);
    else
        tntbtn_EthernetSetMAC->setFocus(Qt::TabFocusReason);
}

void TFrm_EthernetSetMAC::tntbtn_AutoCreateClick()
{
    if (!m_owner.store().isScreenValid(m_screen))
        return;
    tntbtn_AutoCreate->setEnabled(false);
    // The new address is stored first and then shown, so the fields show what the record holds.
    m_owner.EditScreen(m_screen, {{"Net_mac", toStd(MakeAutoMac(m_owner.now()))}});
    ShowMac();
    MacCountdown = kCountdownLength;
    tntbtn_AutoCreate->setText(QString::number(MacCountdown) + m_unit);
    tmr_MAC->start();
}

void TFrm_EthernetSetMAC::tmr_MACTimer()
{
    // Each tick counts down one second; with a length of 3 the button shows 3, then 2, then 1, and
    // on the third tick it reaches 0 and takes back its caption.
    if (MacCountdown > 0) {
        --MacCountdown;
        tntbtn_AutoCreate->setText(QString::number(MacCountdown) + m_unit);
    }
    if (MacCountdown <= 0) {
        tntbtn_AutoCreate->setText(m_normalCaption);
        tmr_MAC->stop();
        tntbtn_AutoCreate->setEnabled(true);
    }
}

void TFrm_EthernetSetMAC::tntbtn_EthernetSetMACClick()
{
    // Nothing is sent unless the operator confirms and the screen still exists.
    if (!ConfirmLanCommand(this) || !m_owner.store().isScreenValid(m_screen))
        return;
    TFrm_DeviceList& owner = m_owner;
    // The screen is captured by Screen_src, and the payload is built from the screen list when the
    // runner calls the builder, so it carries the address stored then; false addresses the request
    // as the screen's record says.
    const QString screenId = jStr(owner.store().screen(m_screen), "Screen_src");
    owner.RunDeviceCommand(MakeDeviceListRequest(
        m_screen, CommandId::MacSet, SendKind::None, ktrNet("Send command to set the screen MAC information"),
        [&owner, screenId](CommandPayload& out, QString* error) {
            return BuildMacSetCmd(owner.store().screenList(), screenId, out, error);
        },
        false));
}

void TFrm_EthernetSetMAC::TntFormClose()
{
    // A countdown left running is stopped, and the owner's status text is cleared.
    tmr_MAC->stop();
    m_owner.SetMainStatusText(QString());
}

} // namespace kestrova
