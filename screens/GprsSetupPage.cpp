/*
 * Builds the GPRS page, loads and stores the screen's GPRS terminal keys, and keeps the local GPRS
 * server's address and port in the settings of the program folder. The terminal fields feed the
 * dialog's send-mode change handler. The server fields write the settings directly, unless
 * formCreate is filling them from the settings. Starting the server goes through the main window's
 * GPRS layer and records the result there. Once a server has started, the button offers a program
 * restart instead.
 */
#include "screens/GprsSetupPage.h"

#include "editor/MainWindow.h"
#include "editor/Prompt.h"
#include "link/GprsLayer.h"
#include "link/GprsTransport.h"
#include "model/DocumentStore.h"
#include "model/Settings.h"
#include "model/Tables.h"
#include "screens/DeviceList.h"
#include "screens/FieldHelpers.h"
#include "screens/logic/NetworkChecks.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace kestrova {

TGprsSetupPage::TGprsSetupPage(TFrm_DeviceList& dialog) : TDeviceListPage(dialog)
{
    setObjectName(QStringLiteral("tntbsht_GPRSSetup"));
    // The default restart calls RestartProgram(true) and ends the program with exit code 0 only
    // when that returns true; setRestartProgram replaces it.
    m_restart = [] {
        if (RestartProgram(true))
            QCoreApplication::exit(0);
    };
    // The controls must exist before connectFields connects their signals.
    createControls();
    connectFields();
}

const char* TGprsSetupPage::caption() const { return QT_TRANSLATE_NOOP("Kestrova", "GPRS Settings"); }

void TGprsSetupPage::createControls()
{
    auto* page = new QVBoxLayout(this);

    TntGroupBox_Gprs = Named(new QGroupBox(ktrNet("GPRS terminal"), this), "TntGroupBox_Gprs");
    auto* grid = new QGridLayout(TntGroupBox_Gprs);
    Device_GprsStyle = Named(new QComboBox(TntGroupBox_Gprs), "Device_GprsStyle");
    Device_GprsStyle->addItem(QStringLiteral("ZI-DIRA"));
    // SIM number: at most 11 characters, digits only.
    Device_GprsPhone = FilteredEdit(TntGroupBox_Gprs, "Device_GprsPhone", 11, &IsDigitChar);
    Device_Gprsno = Named(new QLineEdit(TntGroupBox_Gprs), "Device_Gprsno");
    TntLabel41 = TextLabel("Packet Size", TntGroupBox_Gprs, "TntLabel41");
    // Packet size runs 600..1400 in steps of 100, interval 500..3000 ms in steps of 100; a typed
    // value outside is brought to the nearest bound when the field is left.
    Device_GprsPageSize = RangeSpin(TntGroupBox_Gprs, "Device_GprsPageSize", 600, 1400, 100);
    Device_GprsPagetime = RangeSpin(TntGroupBox_Gprs, "Device_GprsPagetime", 500, 3000, 100);
    tntlbl_GPRS_Info = Named(new QLabel(TntGroupBox_Gprs), "tntlbl_GPRS_Info");
    tntlbl_GPRS_Info->setText(
        ktrNet("Packet interval (ms) used to indicate to the GPRS terminal byte packets after sending unit")
        + QLatin1Char('\n') + ktrNet("Send the next unit cell packet interval"));
    tntlbl_GPRS_Info->setWordWrap(true);
    grid->addWidget(TextLabel("GPRS type", TntGroupBox_Gprs), 0, 0);
    grid->addWidget(Device_GprsStyle, 0, 1);
    grid->addWidget(TextLabel("SIM number", TntGroupBox_Gprs), 0, 2);
    grid->addWidget(Device_GprsPhone, 0, 3);
    grid->addWidget(TextLabel("GPRS ID", TntGroupBox_Gprs), 1, 0);
    grid->addWidget(Device_Gprsno, 1, 1);
    grid->addWidget(TntLabel41, 1, 2);
    grid->addWidget(Device_GprsPageSize, 1, 3);
    grid->addWidget(TextLabel("Packet interval (ms)", TntGroupBox_Gprs), 2, 0);
    grid->addWidget(Device_GprsPagetime, 2, 1);
    grid->addWidget(tntlbl_GPRS_Info, 3, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    page->addWidget(TntGroupBox_Gprs);

    TntGroupBox_GprsServer = Named(new QGroupBox(ktrNet("GPRS server of this computer"), this), "TntGroupBox_GprsServer");
    auto* server = new QGridLayout(TntGroupBox_GprsServer);
    Device_GprsServerIP = FilteredEdit(TntGroupBox_GprsServer, "Device_GprsServerIP", 15, &IsIpAddressChar);
    // Port range 4000..65535; the field starts at 8000 until formCreate reads another value from
    // the settings.
    rzspnedt_Device_GprsPort = RangeSpin(TntGroupBox_GprsServer, "rzspnedt_Device_GprsPort", 4000, kLargestPort);
    rzspnedt_Device_GprsPort->setValue(8000);
    tntbtn_LocateIP = Named(new QPushButton(ktrNet("Local IP"), TntGroupBox_GprsServer), "tntbtn_LocateIP");
    tntbtn_Start_Gprs_Server =
        Named(new QPushButton(ktrNet("Start Service"), TntGroupBox_GprsServer), "tntbtn_Start_Gprs_Server");
    // With auto-default off, a focused button does not become the default, so Enter in the dialog
    // does not press it.
    for (QPushButton* b : {tntbtn_LocateIP, tntbtn_Start_Gprs_Server})
        b->setAutoDefault(false);
    server->addWidget(TextLabel("Server IP address", TntGroupBox_GprsServer), 0, 0);
    server->addWidget(Device_GprsServerIP, 0, 1);
    server->addWidget(tntbtn_LocateIP, 0, 2);
    server->addWidget(TextLabel("Server port", TntGroupBox_GprsServer), 1, 0);
    server->addWidget(rzspnedt_Device_GprsPort, 1, 1);
    server->addWidget(tntbtn_Start_Gprs_Server, 1, 2);
    server->setColumnStretch(1, 1);
    page->addWidget(TntGroupBox_GprsServer);
    page->addStretch(1);
}

void TGprsSetupPage::connectFields()
{
    TFrm_DeviceList& d = dialog();
    // Every terminal field change goes through the same handler of the dialog, captured by
    // reference.
    auto store = [&d] { d.tntcbb_Device_SendModeChange(); };
    connect(Device_GprsStyle, &QComboBox::currentIndexChanged, this, store);
    connect(Device_GprsPhone, &QLineEdit::textChanged, this, store);
    connect(Device_Gprsno, &QLineEdit::textChanged, this, store);
    for (QSpinBox* spin : {Device_GprsPageSize, Device_GprsPagetime})
        connect(spin, &QSpinBox::valueChanged, this, store);
    // The server fields bypass the screen store: they write the settings file of the program
    // folder.
    connect(Device_GprsServerIP, &QLineEdit::textChanged, this, [this] { Device_GprsServerIPChange(); });
    connect(rzspnedt_Device_GprsPort, &QSpinBox::valueChanged, this, [this] { rzspnedt_Device_GprsPortChange(); });
    connect(tntbtn_LocateIP, &QPushButton::clicked, this, [this] { tntbtn_LocateIPClick(); });
    connect(tntbtn_Start_Gprs_Server, &QPushButton::clicked, this, [this] { tntbtn_Start_Gprs_ServerClick(); });
}

void TGprsSetupPage::formCreate()
{
    const GprsServerSetting setting = ReadGprsServerSetting(dialog().owner().programFolder(), LocalIPAddress());
    // When no setting exists, the server fields keep their defaults: an empty address and port
    // 8000.
    if (!setting.existed)
        return;
    // The flag stops the change handlers from writing back the values just read.
    m_fillingServer = true;
    Device_GprsServerIP->setText(setting.ip);
    rzspnedt_Device_GprsPort->setValue(setting.port);
    m_fillingServer = false;
}

void TGprsSetupPage::enableEditor(int, bool on)
{
    // Only the terminal group follows the screen's editability; the server group is never touched
    // here.
    for (QWidget* w : TntGroupBox_Gprs->findChildren<QWidget*>())
        w->setEnabled(on);
    // Set after the loop, which has just enabled the label and spin box when on is true.
    TntLabel41->setEnabled(false);
    Device_GprsPageSize->setEnabled(false);
}

void TGprsSetupPage::loadScreen(int s, const ControllerTypeMatch&)
{
    const Json& screen = dialog().store().screen(s);
    Device_GprsStyle->setCurrentIndex(jInt(screen, "Gprs_style"));
    // setValue clamps to the spin range, so a stored 100 shows as 600, and a stored interval of
    // 5000 as 3000.
    Device_GprsPageSize->setValue(jInt(screen, "Gprs_Unitsize"));
    Device_GprsPagetime->setValue(jInt(screen, "Gprs_Unittime"));
    Device_GprsPhone->setText(jStr(screen, "Gprs_sim"));
    Device_Gprsno->setText(jStr(screen, "Gprs_id"));
}

void TGprsSetupPage::storeScreen(int, DeviceStoreContext& context)
{
    Json& screen = *context.record;
    const TFrm_DeviceList& d = dialog();
    // The packet size field is never enabled: "Gprs_Unitsize" stays as stored.
    if (d.isEditable(Device_GprsStyle) && Device_GprsStyle->currentIndex() >= 0)
        screen["Gprs_style"] = Device_GprsStyle->currentIndex();
    // Every key follows the same rule: it is written only when its control is editable now,
    // otherwise the stored value stays.
    if (d.isEditable(Device_GprsPageSize))
        screen["Gprs_Unitsize"] = Device_GprsPageSize->value();
    if (d.isEditable(Device_GprsPagetime))
        screen["Gprs_Unittime"] = Device_GprsPagetime->value();
    if (d.isEditable(Device_GprsPhone))
        jSet(screen, "Gprs_sim", Device_GprsPhone->text());
    if (d.isEditable(Device_Gprsno))
        jSet(screen, "Gprs_id", Device_Gprsno->text());
}

void TGprsSetupPage::Device_GprsServerIPChange()
{
    // Each keystroke writes the whole current text of the field.
    if (!m_fillingServer)
        WriteGprsServerIp(dialog().owner().programFolder(), Device_GprsServerIP->text());
}

void TGprsSetupPage::rzspnedt_Device_GprsPortChange()
{
    if (!m_fillingServer)
        WriteGprsServerPort(dialog().owner().programFolder(), rzspnedt_Device_GprsPort->value());
}

void TGprsSetupPage::tntbtn_LocateIPClick()
{
    Device_GprsServerIP->setText(LocalIPAddress()); // the change handler writes it
}

void TGprsSetupPage::tntbtn_Start_Gprs_ServerClick()
{
    TFrm_Main& main = dialog().owner();
    // A second click cannot start another server; the page returns whether or not the operator
    // accepts the restart.
    if (main.GprsServerStarted()) {
        // The GPRS layer starts its server once per run.
        if (prompt().confirm(&dialog(), ktrNet("GPRS server restart, the software will automatically re-start, continue?"),
                             Prompt::Icon::Warning))
            m_restart();
        return;
    }
    const QString ip = Device_GprsServerIP->text();
    const int port = rzspnedt_Device_GprsPort->value();
    GprsLayer* layer = main.gprsLayer();
    // With no GPRS layer the start counts as failed, and the failure text is shown.
    const bool started = layer && layer->qvstart(GprsText(ip), port);
    // A failed start is recorded as not started, so the next click tries again instead of offering
    // a restart.
    main.setGprsServerStarted(started);
    main.RefreshOnlineMonitor(); // runs on while the server mode runs
    // arg fills %1 with the address text and %2 with the port; the same text goes to the main
    // window's status panel when it exists, to a popup notice and to the dialog's status line.
    const QString text = (started ? ktrNet("ZI-DIRA server has started successfully! (IP:%1; port:%2)")
                                  : ktrNet("ZI-DIRA server start failed! (IP:%1, Port:%2)"))
                             .arg(ip)
                             .arg(port);
    if (main.rzstspn_Server_Status)
        main.rzstspn_Server_Status->setText(text);
    main.ShowPopupNotice(text);
    dialog().SetStatusText(text);
}

} // namespace kestrova
