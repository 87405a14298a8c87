// Start-up and shut-down of the main window, its show event, the close
// question and the notification pop-up.
#include "editor/MainWindow.h"

#include "convert/ProgramFile.h"
#include "editor/FileVersion.h"
#include "editor/MainWindowPlugins.h"
#include "editor/Prompt.h"
#include "link/GprsLayer.h"
#include "link/GprsTransport.h"
#include "link/SendEngine.h"
#include "link/SerialPorts.h"
#include "link/ServerMode.h"
#include "model/ControllerCatalogue.h"
#include "model/DocumentStore.h"
#include "model/FileUtil.h"
#include "model/Language.h"
#include "model/Translate.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QTimer>

namespace kestrova {

TFrm_Main::TFrm_Main(const MainWindowOptions& options, QWidget* parent)
    : QMainWindow(parent), m_options(options)
{
    setObjectName(QStringLiteral("Frm_Main"));
    FormCreate();
}

TFrm_Main::~TFrm_Main()
{
    FormDestroy();
}

void TFrm_Main::computeFolders()
{
    QString folder = m_options.programFolder;
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    folder = QDir::fromNativeSeparators(QDir(folder).absolutePath());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    m_programFolder = folder;
    m_logFolder = folder + QStringLiteral("LogFiles/");
    m_settingsFilePath = folder + QString::fromLatin1(kSetupIniName);
    m_documentsFolder = folder + QStringLiteral("Documents/");
    m_resourceFolder = folder + QStringLiteral("Res/");
}

void TFrm_Main::readProtocolHeader()
{
    m_protocolHeader = ProtocolHeaderFromValues(ReadProtocolHeaderValues(m_programFolder));
    SetProtocolHeaderSettings(m_protocolHeader);
}

void TFrm_Main::listSerialPorts()
{
    m_firstComPortName = QStringLiteral("COM0");
    m_excludedComPorts.clear();
    if (!m_options.probeSerialPorts)
        return;
    SetSerialPortsIniPath(m_programFolder + QString::fromLatin1(kSetupIniName));
    QStringList names;
    ListSerialPorts(names);
    QString first, excluded;
    ProbeSerialPorts(names, first, excluded);
    if (!first.isEmpty())
        m_firstComPortName = first;
    m_excludedComPorts = excluded;
}

void TFrm_Main::FormCreate()
{
    // The program folder first: every other path hangs off it.
    computeFolders();
    const bool writable = isFolderWritable(m_programFolder);

    // Widgets of the form (what the form file held).
    createActions();
    createMenus();
    createToolBars();
    createPopupMenus();
    createLayout();
    createStatusBar();
    connectCommands();
    installProgramCommands(); // program files, delete and move, shared programs
    connectDynamicCommands();
    msnp_Main = new PopupNotice(this);
    msnp_Main->setObjectName(QStringLiteral("msnp_Main"));
    connect(msnp_Main, &PopupNotice::clicked, this, [this] { msnp_MainClick(); });
    tmr_GPRSList = new QTimer(this);
    tmr_GPRSList->setObjectName(QStringLiteral("tmr_GPRSList"));
    tmr_GPRSList->setInterval(10000);
    connect(tmr_GPRSList, &QTimer::timeout, this, [this] { tmr_GPRSListTimer(); });
    m_gprs = m_options.gprs ? m_options.gprs : CurrentGprsLayer();
    setWindowTitle(ktr("Kestrova 2016"));

    // 1. Sockets need no start-up here.
    // 2. The program version: "FileVersion" of the executable.
    m_programVersion = GetFileVersionString(QCoreApplication::applicationFilePath(), QStringLiteral("FileVersion"),
                                            int(VersionInfoKind::FileVersion));
    // 3. The hot key Alt+F10.
    if (m_options.registerHotKey) {
        auto* hotKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F10), this);
        hotKey->setObjectName(QStringLiteral("hot key"));
        hotKey->setContext(Qt::ApplicationShortcut);
        connect(hotKey, &QShortcut::activated, this, [this] { WMHotKey(); });
    }
    // 4. The controller type catalogue.
    const ControllerTypeTable& catalogue = ControllerTypeTable::builtin();
    if (!catalogue.isLoaded())
        prompt().message(this, ktr("The controller type catalogue could not be read."), Prompt::Icon::Warning);
    // 5. The protocol header settings.
    readProtocolHeader();
    // 6. The border pattern lists and the sensor zones' font lists.
    FillFrameColorLists();
    InitCombFontList();
    // 8. The folders (computed above).
    if (!writable)
        prompt().message(this,
                         ktr("The program folder %1 cannot be written. Settings and documents will not be saved.")
                             .arg(QDir::toNativeSeparators(m_programFolder)),
                         Prompt::Icon::Warning);
    // 9. The system settings, which choose the language. They are read before
    //    the serial ports are listed: the port numbering is kept in the same
    //    file, and a first start must still write the file with its defaults.
    ReadSys();
    // 7. The serial ports.
    listSerialPorts();
    // 10. The tool bars by the language.
    applyToolBarStyle();
    // 11. The editing state.
    m_treeClick = TreeClickState{};
    m_edit = EditContext{};
    // 12. The project folder.
    m_projectFolder = m_programFolder + QString::fromLatin1(kProjectFolderName) + QLatin1Char('/');
    // 13. The design surface.
    CreatScreenPanel();
    // 14. The send slots, empty.
    m_sendStates = new SendStateList(this);
    m_sendStates->setObjectName(QStringLiteral("SendStateList"));
    SendEngineConfig config;
    config.programFolder = m_programFolder;
    // A send converts the saved documents: they must be what the operator
    // sees. A program whose last save failed is saved again, or not sent.
    // The programs of one send are converted in one batch, during which the
    // documents cannot change: their screen is checked once per batch.
    auto checked = std::make_shared<QPair<quint64, int>>(0, -1);
    config.converter = [this, checked](const QString& projectFolder, int screen, int program, int showStyle) {
        const quint64 batch = TFrm_parent::instance()->batchNumber();
        const bool known = batch != 0 && *checked == qMakePair(batch, screen);
        if (!known && m_store && !m_store->ensureScreenSaved(screen))
            return ConvertResult::Failure(
                ktr("The program \"%1\" was not sent: its last changes could not be saved.")
                    .arg(m_store->isProgramValid(screen, program) ? jStr(m_store->program(screen, program), "Pro_name")
                                                                  : QString::number(program + 1)));
        *checked = qMakePair(batch, screen);
        return DefaultProgramConverter(projectFolder, screen, program, showStyle);
    };
    m_sendStates->setConfig(config);
    // 15. The documents and the project tree.
    m_store = std::make_unique<DocumentStore>(m_programFolder, catalogue);
    m_store->settings().programVersion = m_programVersion;
    m_store->settings().firstComPortName = m_firstComPortName;
    m_store->settings().defaultFontName = m_defaultFontName;
    connect(m_store.get(), &DocumentStore::warningRaised, this, [this](const QString& text) {
        prompt().message(this, text, Prompt::Icon::Warning);
    });
    connect(m_store.get(), &DocumentStore::documentChanged, this, &TFrm_Main::DocumentChanged);
    ReadDeviceSP();
    // Temporary files of saves cut short (the program was killed mid-save):
    // in the program's folders and beside every program document.
    removeInterruptedSaves(m_programFolder);
    for (int s = 0; s < m_store->screenCount(); ++s) {
        const QString document = jStr(m_store->screen(s), "Screen_ProjectName");
        if (!document.isEmpty())
            removeInterruptedSaves(QFileInfo(QDir(m_programFolder), document).absolutePath(), 0);
    }
    // 16. The preview and editor layer.
    m_preview.createotherform(this);
    m_preview.initotherfile();
    m_preview.createtxtfform(this);
    m_preview.inittxtffile();
    m_preview.createtxtsform(this);
    m_preview.inittxtsfile();
    // 17. The scan item lists of the parameters dialog.
    m_scanItemLists = QList<QStringList>(5);

    setWindowState(windowState() | Qt::WindowMaximized);
    m_created = true;
}

void TFrm_Main::ReadSys()
{
    const SysReadResult r = ReadSysParameter(m_programFolder, m_sys, m_counters);
    retranslateUi();
    m_uiLanguage = m_sys.Language;
    if (r.existed) {
        checkLanguageItem(m_uiLanguage);
        Languageuse(m_uiLanguage);
    } else {
        // A first start: the defaults and no check mark. The catalogue still
        // follows the language in use, so that the texts agree with the text
        // face and the tool bars that the language chooses.
        Languageuse(m_uiLanguage);
        if (!r.error.isEmpty())
            prompt().message(this, ktr("The settings file could not be written: %1").arg(r.error),
                             Prompt::Icon::Warning);
    }
    m_defaultFontName = kestrova::DefaultFontName(m_uiLanguage);
}

void TFrm_Main::SaveSys()
{
    m_sys.Language = m_uiLanguage;
    QString error;
    if (!SaveSysParameter(m_programFolder, m_sys, m_counters, &error)) {
        qWarning("Setup.ini could not be written: %s", qPrintable(error));
        // Said at exit too: the language and counters of this run are lost.
        prompt().message(this,
                         ktr("The settings file could not be written: %1")
                             .arg(QDir::toNativeSeparators(m_settingsFilePath) + QStringLiteral(" (") + error
                                  + QLatin1Char(')')),
                         Prompt::Icon::Warning);
    }
}

void TFrm_Main::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFrm_Main::FormShow()
{
    // 1. The options of "Setup.ini".
    const ShowOptions opt = ReadShowOptions(m_programFolder, LocalIPAddress());
    if (opt.existed) {
        tnttlbtn_Temperature->setVisible(opt.showTemperature);
        tnttlbtn_Humidity->setVisible(opt.showHumidity);
        tnttlbtn_Noise->setVisible(opt.showNoise);
    } else {
        tnttlbtn_Noise->setVisible(false);
    }
    tntmntm_TemperatureArea->setVisible(tnttlbtn_Temperature->isVisible());
    tntmntm_HumidityArea->setVisible(tnttlbtn_Humidity->isVisible());
    tntmntm_NoiseArea->setVisible(tnttlbtn_Noise->isVisible());
    // 2. The command hints of the send style.
    SetSendModeHints(opt.existed ? opt.sendStyle : 0);
    // 3. The default text face.
    m_defaultFontName = kestrova::DefaultFontName(m_uiLanguage);
    m_store->settings().defaultFontName = m_defaultFontName;
    // 4.-5. The GPRS server, for the first GPRS screen.
    startGprsServer(opt);
    // 6. Nothing selected yet: the creation commands are off.
    SetNavigation(0, NodeKind::None);
    // 7. Handle the selected node.
    TntTree_Project->setFocus();
    m_treeClick.returnNode = TreeNodeHandle();
    TntTree_ProjectClick();
}

void TFrm_Main::startGprsServer(const ShowOptions& opt)
{
    QString text;
    const Json& screens = m_store->screenList();
    for (size_t i = 0; screens.is_array() && i < screens.size(); ++i) {
        if (jInt(screens[i], "Screen_SendMode") != 1)
            continue;
        // A number that is no port is not handed on: the GPRS layer would
        // take it as another port. The operator is told which.
        if (!IsServerPort(opt.gprsServerPort)) {
            m_gprsServerStarted = false;
            tmr_GPRSList->stop();
            text = ktr("The ZI-DIRA server was not started: its port %1 in \"%2\" is not a port from 1 to 65535.")
                       .arg(opt.gprsServerPort)
                       .arg(QString::fromLatin1(kSetupIniName));
            prompt().message(this, text, Prompt::Icon::Warning);
            break;
        }
        m_gprsServerStarted = m_gprs && m_gprs->qvstart(GprsText(opt.gprsServerIp), opt.gprsServerPort);
        if (m_gprsServerStarted) {
            tmr_GPRSList->start();
            text = ktr("ZI-DIRA server has started successfully! (IP:%1; port:%2)");
        } else {
            tmr_GPRSList->stop();
            text = ktr("ZI-DIRA server start failed! (IP:%1, Port:%2)");
        }
        text = text.arg(opt.gprsServerIp).arg(opt.gprsServerPort);
        break;
    }
    rzstspn_Server_Status->setText(text);
}

QString TFrm_Main::serverStatusText() const { return rzstspn_Server_Status->text(); }

bool TFrm_Main::sendTasksRunning() const { return m_sendStates && m_sendStates->runningCount() > 0; }

void TFrm_Main::TntFormCloseQuery(bool& canClose)
{
    QString text;
    const int running = m_sendStates ? m_sendStates->runningCount() : 0;
    // A request whose result waits for the controller is waited for, not stopped.
    const QStringList awaited = running > 0 && m_commandPlugin ? m_commandPlugin->ClosingNotice() : QStringList();
    const int stopped = running - int(awaited.size());
    if (stopped > 0)
        text = ktr("%1 send task(s) are still running and will be stopped.").arg(stopped) + QLatin1Char('\n');
    for (const QString& line : awaited)
        text += line + QLatin1Char('\n');
    text += ktr("Continue to exit Kestrova 2016?");
    canClose = prompt().confirm(this, text, Prompt::Icon::Information);
}

void TFrm_Main::tntmntm_QuitClick() { close(); }

void TFrm_Main::closeEvent(QCloseEvent* e)
{
    if (m_closing) { // a close asked again while the last requests finish
        e->ignore();
        return;
    }
    bool canClose = true;
    TntFormCloseQuery(canClose);
    if (!canClose) {
        e->ignore();
        return;
    }
    m_closing = true;
    stopBackgroundWork(true);
    m_closing = false;
    e->accept();
}

void TFrm_Main::stopBackgroundWork(bool awaitResults)
{
    if (tmr_GPRSList)
        tmr_GPRSList->stop();
    msnp_Main->closeAll();
    // A request whose result waits for the controller is given its reply
    // wait, so that what the controller took is written (the command
    // plug-in handles the ends and tells the operator of what stays unknown).
    if (awaitResults && m_commandPlugin && m_sendStates && m_sendStates->runningCount() > 0)
        m_commandPlugin->FinishRequests();
    // No thread outlives the main window: the send tasks and the server mode
    // are stopped and waited for.
    if (m_sendStates && m_sendStates->runningCount() > 0) {
        if (!m_sendStates->StopAll(30000))
            qWarning("Some send tasks did not end within 30 seconds.");
    }
    StopServer();
}

void TFrm_Main::FormDestroy()
{
    if (m_destroyed || !m_created)
        return;
    m_destroyed = true;
    stopBackgroundWork();
    // 1. The system settings.
    SaveSys();
    // 2. The preview layer.
    m_preview.freeotherfile();
    // 3. The documents are released with the window; every edit saved its own.
}

void TFrm_Main::ShowPopupNotice(const QString& text) { msnp_Main->showNotice(ktr("Prompt"), text); }

void TFrm_Main::msnp_MainClick() { msnp_Main->closeAll(); }

void TFrm_Main::WMHotKey()
{
    // The screen encryption gate of the command plug-in (MainWindowPlugins.cpp).
    forwardHotKey();
}

} // namespace kestrova
