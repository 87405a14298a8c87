/*
 * Builds and runs the WiFi page of the parameters dialog. The constructor lays out the controls
 * and wires them. loadScreen fills them from the selected screen's record, and storeScreen writes
 * back only the fields the dialog reports as editable. Edits of the name, mode or port call the
 * dialog's tntcbb_Device_SendModeChange; the address is instead checked and stored through
 * StoreCheckedField when it is left. The FieldExitGuard m_exits runs the check of the watched
 * field that has the focus when canClose is asked.
 */
#include "screens/WiFiSetupPage.h"

#include "editor/MainWindow.h"
#include "model/DocumentStore.h"
#include "screens/DeviceList.h"
#include "screens/logic/NetworkChecks.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace kestrova {

TWiFiSetupPage::TWiFiSetupPage(TFrm_DeviceList& dialog) : TDeviceListPage(dialog)
{
    setObjectName(QStringLiteral("tntbsht_WiFiSetup"));
    // createControls must run first: connectFields connects signals of the widgets it creates, and
    // those pointers are null until then.
    createControls();
    connectFields();
}

const char* TWiFiSetupPage::caption() const { return QT_TRANSLATE_NOOP("Kestrova", "WiFi configuration"); }

void TWiFiSetupPage::createControls()
{
    auto* page = new QVBoxLayout(this);
    TntGroupBox_WiFi = Named(new QGroupBox(ktrNet("WiFi module"), this), "TntGroupBox_WiFi");
    auto* grid = new QGridLayout(TntGroupBox_WiFi);

    tntradbtn_AP = Named(new QRadioButton(ktrNet("AP (its own network)"), TntGroupBox_WiFi), "tntradbtn_AP");
    tntradbtn_STA = Named(new QRadioButton(ktrNet("STA (joins a wireless router)"), TntGroupBox_WiFi), "tntradbtn_STA");
    // The button group makes the two radios exclusive; it is parented to the page so it lives as
    // long as the page.
    auto* group = new QButtonGroup(this);
    group->addButton(tntradbtn_AP);
    group->addButton(tntradbtn_STA);
    auto* radios = new QHBoxLayout;
    radios->addWidget(tntradbtn_AP);
    radios->addWidget(tntradbtn_STA);
    radios->addStretch(1);
    grid->addWidget(TextLabel("WiFi mode", TntGroupBox_WiFi), 0, 0);
    grid->addLayout(radios, 0, 1, 1, 3);

    tntlbl_AP_NetName = Named(new QLabel(ktrNet("Network Name"), TntGroupBox_WiFi), "tntlbl_AP_NetName");
    tntedt_AP_NetName = Named(new QLineEdit(TntGroupBox_WiFi), "tntedt_AP_NetName");
    tntedt_AP_NetName->setMaxLength(32);
    grid->addWidget(tntlbl_AP_NetName, 1, 0);
    grid->addWidget(tntedt_AP_NetName, 1, 1, 1, 3);

    tntedt_AP_IPAddr = FilteredEdit(TntGroupBox_WiFi, "tntedt_AP_IPAddr", 15, &IsIpAddressChar);
    // The spin box bounds the port to 1024..9999, so a stored value outside that range is clamped
    // when it is loaded.
    rzspedt_AP_Port = RangeSpin(TntGroupBox_WiFi, "rzspedt_AP_Port", 1024, 9999);
    grid->addWidget(TextLabel("IP address", TntGroupBox_WiFi), 2, 0);
    grid->addWidget(tntedt_AP_IPAddr, 2, 1);
    grid->addWidget(TextLabel("Port", TntGroupBox_WiFi), 2, 2);
    grid->addWidget(rzspedt_AP_Port, 2, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    page->addWidget(TntGroupBox_WiFi);

    // The module's own configuration page and its setup guide.
    const QString url = QString::fromLatin1(kModuleSetupUrl);
    tntlbl_WiFi_Setup = Named(new QLabel(this), "tntlbl_WiFi_Setup");
    tntlbl_WiFi_Setup->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(url));
    tntlbl_WiFi_Setup->setTextFormat(Qt::RichText);
    // External opening is off so that a click reaches linkActivated and is handled by
    // tntlbl_WiFi_SetupClick rather than by the label itself.
    tntlbl_WiFi_Setup->setOpenExternalLinks(false);
    tntlbl_WiFi_Setup->setCursor(Qt::PointingHandCursor);
    tntlbl_WiFi_Note = TextLabel("To change the module's own settings, connect this computer to the module's "
                                 "network and open its configuration page:",
                                 this, "tntlbl_WiFi_Note");
    tntlbl_WiFi_Note->setWordWrap(true);
    tntbtn_WiFiHelp = Named(new QPushButton(ktrNet("ZO-ZuVa Setup Guide"), this), "tntbtn_WiFiHelp");
    // Not auto-default, so pressing Enter in a field does not press the guide button.
    tntbtn_WiFiHelp->setAutoDefault(false);
    page->addWidget(tntlbl_WiFi_Note);
    auto* links = new QHBoxLayout;
    links->addWidget(tntlbl_WiFi_Setup);
    links->addStretch(1);
    links->addWidget(tntbtn_WiFiHelp);
    page->addLayout(links);
    page->addStretch(1);
}

void TWiFiSetupPage::connectFields()
{
    TFrm_DeviceList& d = dialog();
    // The name has no check, so every change of its text is passed on at once.
    connect(tntedt_AP_NetName, &QLineEdit::textChanged, this, [&d] { d.tntcbb_Device_SendModeChange(); });
    // The port is stored when it is left (or the dialog closes), brought into its range.
    connect(rzspedt_AP_Port, &QSpinBox::editingFinished, this, [this] { rzspedt_AP_PortExit(); });
    connect(tntradbtn_AP, &QRadioButton::clicked, this, [this] { tntradbtn_APClick(); });
    // Both radios share the AP handler: it only notifies the dialog, and the mode itself is read
    // from the radios in storeScreen.
    connect(tntradbtn_STA, &QRadioButton::clicked, this, [this] { tntradbtn_APClick(); });
    m_exits.watch(tntedt_AP_IPAddr, [this] { return tntedt_AP_IPAddrExit(); });
    // (Leaving the port is its editingFinished; the guard runs it at closing.)
    m_exits.watch(
        rzspedt_AP_Port, [] { return true; },
        [this] {
            rzspedt_AP_PortExit();
            return true;
        });
    connect(tntlbl_WiFi_Setup, &QLabel::linkActivated, this, [this] { tntlbl_WiFi_SetupClick(); });
    connect(tntbtn_WiFiHelp, &QPushButton::clicked, this, [this] { tntbtn_WiFiHelpClick(); });
}

QString TWiFiSetupPage::guidePath() const
{
    // The path is built from the owner's resource folder on each call, so the visibility test and
    // the guide button use the same file.
    return QDir(dialog().owner().resourceFolder()).filePath(QString::fromLatin1(kSetupGuideFile));
}

void TWiFiSetupPage::formCreate() { tntbtn_WiFiHelp->setVisible(QFileInfo::exists(guidePath())); }

void TWiFiSetupPage::enableEditor(int, bool on)
{
    // Every descendant widget of the group box is toggled, the radios, labels and fields alike;
    // the link, note and guide button outside the group keep their state. The screen argument is
    // not used.
    for (QWidget* w : TntGroupBox_WiFi->findChildren<QWidget*>())
        w->setEnabled(on);
}

void TWiFiSetupPage::ShowNetNameLabel(const QString& mode)
{
    // Any other mode, such as an empty or unknown stored value, leaves the label's current caption
    // unchanged.
    const char* kind = mode == QLatin1String("AP")    ? QT_TRANSLATE_NOOP("Kestrova", "ZO-ZuVa")
                       : mode == QLatin1String("STA") ? QT_TRANSLATE_NOOP("Kestrova", "Wireless router")
                                                      : nullptr;
    if (kind)
        tntlbl_AP_NetName->setText(ktrNet("Network Name") + QLatin1Char('(') + ktrNet(kind) + QLatin1Char(')'));
}

void TWiFiSetupPage::loadScreen(int s, const ControllerTypeMatch&)
{
    const Json& screen = dialog().store().screen(s);
    const QString mode = jStr(screen, "Screen_WiFi_EnWiFIMode");
    // With an unknown mode neither radio is set here, so whichever radio was checked before stays
    // checked.
    if (mode == QLatin1String("AP"))
        tntradbtn_AP->setChecked(true);
    else if (mode == QLatin1String("STA"))
        tntradbtn_STA->setChecked(true);
    tntedt_AP_NetName->setText(jStr(screen, "Screen_WiFi_Name"));
    tntedt_AP_IPAddr->setText(jStr(screen, "Screen_WiFi_NetIP"));
    rzspedt_AP_Port->setValue(jInt(screen, "Screen_WiFi_NetPort"));
    ShowNetNameLabel(mode);
}

void TWiFiSetupPage::storeScreen(int, DeviceStoreContext& context)
{
    Json& screen = *context.record;
    const TFrm_DeviceList& d = dialog();
    // The address field holds the stored address or one its check took.
    if (d.isEditable(tntedt_AP_IPAddr))
        jSet(screen, "Screen_WiFi_NetIP", tntedt_AP_IPAddr->text());
    if (tntradbtn_AP->isChecked() && d.isEditable(tntradbtn_AP))
        screen["Screen_WiFi_EnWiFIMode"] = "AP";
    else if (tntradbtn_STA->isChecked() && d.isEditable(tntradbtn_STA))
        screen["Screen_WiFi_EnWiFIMode"] = "STA";
    // The module's keys are texts in the screen list, the port too.
    if (d.isEditable(rzspedt_AP_Port))
        jSet(screen, "Screen_WiFi_NetPort", QString::number(rzspedt_AP_Port->value()));
    if (d.isEditable(tntedt_AP_NetName))
        jSet(screen, "Screen_WiFi_Name", tntedt_AP_NetName->text());
    // The caption follows the stored mode, which can differ from the radios when they are not
    // editable.
    ShowNetNameLabel(jStr(screen, "Screen_WiFi_EnWiFIMode"));
}

// Closing is refused while the focused watched field fails its check.
bool TWiFiSetupPage::canClose() { return m_exits.checkFocusedField(); }

void TWiFiSetupPage::tntradbtn_APClick() { dialog().tntcbb_Device_SendModeChange(); }

void TWiFiSetupPage::rzspedt_AP_PortExit() { dialog().tntcbb_Device_SendModeChange(); }

bool TWiFiSetupPage::tntedt_AP_IPAddrExit()
{
    // The address is tested with AddressRefusal (second argument false) and stored under
    // "Screen_WiFi_NetIP" of the dialog's selected screen; the result tells whether the text was
    // taken.
    return StoreCheckedField(dialog(), &dialog(), dialog().SelectedScreenIndex, tntedt_AP_IPAddr,
                             "Screen_WiFi_NetIP", [](const QString& text) { return AddressRefusal(text, false); });
}

void TWiFiSetupPage::tntlbl_WiFi_SetupClick() { OpenExternalUrl(QUrl(QString::fromLatin1(kModuleSetupUrl))); }

// Opens the guide as a local file URL; formCreate hides this button when the file is missing.
void TWiFiSetupPage::tntbtn_WiFiHelpClick() { OpenExternalUrl(QUrl::fromLocalFile(guidePath())); }

} // namespace kestrova
