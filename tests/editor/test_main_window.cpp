// The main window's start-up and shut-down: first start, the close
// question, the GPRS server start, the language menu and the pop-up notice.
#include "test_main_window_fixture.h"

#include "editor/PopupNotice.h"
#include "convert/ProgramFile.h"
#include "link/Payloads.h"
#include "link/SerialPorts.h"
#include "link/SendEngine.h"
#include "model/Settings.h"
#include "support/ControllerEmulator.h"
#include "support/SendTestKit.h"
#include "model/Language.h"
#include "support/Translated.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

using namespace kestrova;
using namespace kestrova::test;

TEST_F(MainWindowTest, FirstStartWritesTheDefaultsAndShowsTheDefaultProject)
{
    englishSettings = false; // a true first start
    auto w = open();
    EXPECT_EQ(w->windowTitle(), T("Kestrova 2016"));
    for (const char* f : {"Setup.ini", "projectlist/screenlist.json", "projectlist/QVLED1.pj",
                          "projectlist/ShareProgram.pj"})
        EXPECT_TRUE(QFileInfo::exists(path(QString::fromLatin1(f)))) << f;

    TProjectTree* tree = treeOf(*w);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* screen = tree->topLevelItem(0);
    EXPECT_EQ(nodeKind(screen), NodeKind::ScreenOnline);
    ASSERT_EQ(screen->childCount(), 1);
    QTreeWidgetItem* program = screen->child(0);
    EXPECT_EQ(nodeKind(program), NodeKind::ProgramNormal);
    EXPECT_EQ(nodeState(program), NodeCheckState::Ticked);
    // the last program node loaded is the one shown
    EXPECT_EQ(tree->currentItem(), program);
    EXPECT_EQ(w->editContext().screen, 0);
    EXPECT_EQ(w->editContext().program, 0);
    EXPECT_EQ(w->FirstComPortName(), QStringLiteral("COM0"));
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(QLatin1Char('|')).toStdString();

    // the counters reach "Setup.ini" when the window goes
    IniFile before(path(QStringLiteral("Setup.ini")));
    EXPECT_FALSE(before.hasKey(QStringLiteral("Other"), QStringLiteral("ncurtxtfOrd")));
    w.reset();
    IniFile after(path(QStringLiteral("Setup.ini")));
    EXPECT_TRUE(after.hasKey(QStringLiteral("Other"), QStringLiteral("ncurtxtfOrd")));
    EXPECT_EQ(after.readInteger(QStringLiteral("Other"), QStringLiteral("Language"), -1), 2);
}

TEST_F(MainWindowTest, AProgramFolderThatCannotBeWrittenIsToldAtStart)
{
    auto w = open(false, QStringLiteral("/proc/kestrova-no-such-folder"));
    bool told = false;
    for (const QString& m : prompt.messages)
        told |= m.contains(QStringLiteral("cannot be written"));
    EXPECT_TRUE(told) << prompt.messages.join(QLatin1Char('|')).toStdString();
    // the window still works with the documents in memory
    EXPECT_GE(treeOf(*w)->topLevelItemCount(), 1);
}

TEST_F(MainWindowTest, TheCloseQuestionDecidesAndExitAsksTheSame)
{
    auto w = open();
    prompt.messages.clear();
    prompt.confirmAnswers = {false};
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(prompt.messages.last(), T("Continue to exit Kestrova 2016?"));

    // "Exit" from the menu and from the tool bar ask the same question
    prompt.confirmAnswers = {false, false};
    action(*w, "tntmntm_Quit")->trigger();
    action(*w, "tnttlbtn_Exit")->trigger();
    EXPECT_EQ(prompt.messages.size(), 3);
    EXPECT_TRUE(w->isVisible());

    prompt.confirmAnswers = {true};
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(MainWindowTest, GprsServerStartsForTheFirstGprsScreen)
{
    {
        auto w = open(false);
        setupProject(*w);
    }
    writeSetup(QStringLiteral("ZI-DIRA"), QStringLiteral("ZI-DIRA_SERVER_IP"), QStringLiteral("127.0.0.1"));
    writeSetup(QStringLiteral("ZI-DIRA"), QStringLiteral("ZI-DIRA_SERVER_PORT"), QStringLiteral("8123"));

    gprs->setStartResult(true);
    auto w = open();
    EXPECT_EQ(gprs->startedIp(), QByteArray("127.0.0.1"));
    EXPECT_EQ(gprs->startedPort(), 8123);
    EXPECT_TRUE(w->GprsServerStarted());
    EXPECT_TRUE(w->tmr_GPRSList->isActive());
    EXPECT_EQ(w->tmr_GPRSList->interval(), 10000);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("rzstspn_Server_Status"))->text(),
              T("ZI-DIRA server has started successfully! (IP:%1; port:%2)").arg("127.0.0.1").arg(8123));
    w.reset();

    gprs->setStartResult(false);
    w = open();
    EXPECT_FALSE(w->GprsServerStarted());
    EXPECT_FALSE(w->tmr_GPRSList->isActive());
    EXPECT_EQ(w->serverStatusText(), T("ZI-DIRA server start failed! (IP:%1, Port:%2)").arg("127.0.0.1").arg(8123));
}

TEST_F(MainWindowTest, AGprsServerPortThatIsNoPortIsNotHandedOn)
{
    {
        auto w = open(false);
        setupProject(*w);
    }
    writeSetup(QStringLiteral("ZI-DIRA"), QStringLiteral("ZI-DIRA_SERVER_IP"), QStringLiteral("127.0.0.1"));
    gprs->setStartResult(true);
    for (const char* port : {"65536", "0", "-1"}) {
        SCOPED_TRACE(port);
        writeSetup(QStringLiteral("ZI-DIRA"), QStringLiteral("ZI-DIRA_SERVER_PORT"), QString::fromLatin1(port));
        prompt.messages.clear();
        auto w = open();
        // the GPRS layer is not asked to listen on some other port; the operator is told why
        EXPECT_TRUE(gprs->startedIp().isEmpty());
        EXPECT_FALSE(w->GprsServerStarted());
        EXPECT_FALSE(w->tmr_GPRSList->isActive());
        const QString text = T("The ZI-DIRA server was not started: its port %1 in \"%2\" is not a port from 1 to 65535.")
                                 .arg(QString::fromLatin1(port), QStringLiteral("Setup.ini"));
        EXPECT_EQ(w->serverStatusText(), text);
        EXPECT_EQ(prompt.messages, QStringList{text});
    }
}

TEST_F(MainWindowTest, WithoutAGprsScreenTheServerIsNotStarted)
{
    auto w = open();
    EXPECT_TRUE(gprs->startedIp().isEmpty());
    EXPECT_FALSE(w->tmr_GPRSList->isActive());
    EXPECT_TRUE(w->serverStatusText().isEmpty());
}

TEST_F(MainWindowTest, TheOnlineListIsComparedEntryByEntry)
{
    auto w = open();
    setupProject(*w);
    QTreeWidgetItem* c = findNode(*w, QStringLiteral("C"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(nodeKind(c), NodeKind::ScreenOffline);

    // "12" is part of "3123" but not one of the entries
    gprs->setOnline("3123", true);
    w->tmr_GPRSListTimer();
    EXPECT_EQ(nodeKind(c), NodeKind::ScreenOffline);
    EXPECT_TRUE(w->tmr_GPRSList->isActive()); // the tick starts the timer again

    gprs->setOnline("12", true);
    w->tmr_GPRSListTimer();
    EXPECT_EQ(nodeKind(c), NodeKind::ScreenOnline);
    gprs->setOnline("12", false);
    w->tmr_GPRSListTimer();
    EXPECT_EQ(nodeKind(c), NodeKind::ScreenOffline);
    // serial screens keep their icon
    EXPECT_EQ(nodeKind(findNode(*w, QStringLiteral("A"))), NodeKind::ScreenOnline);

    EXPECT_TRUE(OnlineListHas(QStringLiteral("5; 12 ,7|9"), QStringLiteral("12")));
    EXPECT_FALSE(OnlineListHas(QStringLiteral("5;12"), QString()));
    EXPECT_FALSE(OnlineListHas(QStringLiteral("5;123"), QStringLiteral("12")));
}

TEST_F(MainWindowTest, TheSensorOptionsShowTheirButtonsAndMenuItems)
{
    {
        auto w = open(false);
    }
    writeSetup(QStringLiteral("Advanvc_Area"), QStringLiteral("bShow_Area_Noise"), QStringLiteral("1"));
    auto w = open();
    EXPECT_TRUE(action(*w, "tnttlbtn_Noise")->isVisible());
    EXPECT_TRUE(action(*w, "tntmntm_NoiseArea")->isVisible());
    EXPECT_FALSE(action(*w, "tnttlbtn_Temperature")->isVisible());
    EXPECT_FALSE(action(*w, "tntmntm_HumidityArea")->isVisible());
    // send style 0 hints
    EXPECT_EQ(action(*w, "tnttlbtn_Send_Program")->toolTip(), T("Send the programs of current screen"));
}

TEST_F(MainWindowTest, TheLanguageMenuSwitchesAndRetranslates)
{
    auto w = open();
    QAction* english = action(*w, "tntmntm_Language_English");
    QAction* spChina = action(*w, "tntmntm_Language_SpChina");
    QAction* twChina = action(*w, "tntmntm_Language_TwChina");
    QAction* automatic = action(*w, "tntmntm_Language_Auto");
    QAction* german = action(*w, "tntmntm_Language_German");
    QToolBar* bar = w->findChild<QToolBar*>(QStringLiteral("tntlbr_Main"));
    ASSERT_NE(bar, nullptr);

    english->trigger();
    EXPECT_EQ(w->UiLanguage(), 1);
    EXPECT_TRUE(english->isChecked());
    for (QAction* a : w->languageItems) {
        if (a != english) {
            EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
        }
    }
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(w->toolButtonSize(), QSize(24, 24));
    EXPECT_EQ(action(*w, "tntmntm_Quit")->text(), QStringLiteral("Exit"));

    twChina->trigger();
    EXPECT_EQ(w->UiLanguage(), 3);
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(w->toolButtonSize(), QSize(55, 36));
    EXPECT_EQ(w->DefaultFontName(), QStringLiteral("Tahoma"));

    spChina->trigger();
    EXPECT_EQ(w->UiLanguage(), 2);
    EXPECT_EQ(w->DefaultFontName(), QString::fromUtf8("宋体"));
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // every caption is the translation of its source text
    EXPECT_EQ(action(*w, "tntmntm_Quit")->text(), T("Exit"));
    EXPECT_EQ(action(*w, "tnttlbtn_NormalProgram")->text(), T("Program"));
    EXPECT_EQ(action(*w, "tnttlbtn_NormalProgram")->toolTip(), T("General Program"));
    EXPECT_EQ(w->tntmn_File->title(), T("File"));
    EXPECT_EQ(w->windowTitle(), T("Kestrova 2016"));

    // "Automatic" on a German system: German is checked and kept
    SetSystemLocaleProvider([] { return QLocale(QLocale::German, QLocale::Germany); });
    automatic->trigger();
    SetSystemLocaleProvider({});
    EXPECT_EQ(w->UiLanguage(), 10);
    EXPECT_TRUE(german->isChecked());
    EXPECT_FALSE(automatic->isChecked());
    // a system language without an entry gives English
    SetSystemLocaleProvider([] { return QLocale(QLocale::Swahili, QLocale::Kenya); });
    automatic->trigger();
    EXPECT_EQ(w->UiLanguage(), 1);
    EXPECT_TRUE(english->isChecked());
    SetSystemLocaleProvider([] { return QLocale(QLocale::German, QLocale::Germany); });
    automatic->trigger();
    SetSystemLocaleProvider({});
    w.reset();
    IniFile ini(path(QStringLiteral("Setup.ini")));
    EXPECT_EQ(ini.readInteger(QStringLiteral("Other"), QStringLiteral("Language"), -1), 10);
    SwitchLanguage(1);
}

TEST_F(MainWindowTest, PopupNoticesCascadeAndACLickClosesAll)
{
    auto w = open();
    PopupNotice& n = w->popupNotice();
    n.setDesktopArea(QRect(0, 0, 800, 250)); // room for two
    w->ShowPopupNotice(QStringLiteral("one"));
    w->ShowPopupNotice(QStringLiteral("two"));
    w->ShowPopupNotice(QStringLiteral("three")); // no room left: not shown
    ASSERT_EQ(n.openCount(), 2);
    const auto windows = n.openWindows();
    EXPECT_EQ(windows[0]->title(), T("Prompt"));
    EXPECT_EQ(windows[1]->text(), QStringLiteral("two"));
    EXPECT_LT(windows[1]->target().bottom(), windows[0]->target().top());
    EXPECT_EQ(windows[0]->target().size(), QSize(300, 100));

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(windows[1], &press);
    EXPECT_EQ(n.openCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MainWindowTest, ClosingStopsRunningSendTasksAndSaysSo)
{
    EnsureGuiApp();
    ControllerEmulator emulator;
    ASSERT_TRUE(emulator.start());
    emulator.core().setSilent(true); // the controller never answers
    SendTestFolder folder;
    auto w = open(true, folder.path());
    SendStateList& list = w->sendStateList();
    list.setConfig(MakeTestConfig(folder.path(), &emulator));
    ASSERT_EQ(list.count(), 1);

    const Json screen = MakeNetworkScreen(emulator, 20000);
    CommandPayload ping;
    ASSERT_TRUE(BuildPingCmd(ping));
    StatusRecorder status(&list);
    ASSERT_TRUE(StartSend(0, 0, w.get(), list, 2, PrepareSendInfo(screen, ReadPasswordKeyConstant(folder.path())),
                          0xA200, 255, QStringLiteral("Send Ping command"), ping, &status, 0, QString(), screen));
    ASSERT_TRUE(WaitFor([&] { return emulator.connectionCount() > 0; }, 5000));
    ASSERT_EQ(list.runningCount(), 1);

    // Cancel: the task goes on
    prompt.messages.clear();
    prompt.confirmAnswers = {false};
    EXPECT_FALSE(w->close());
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].contains(T("Continue to exit Kestrova 2016?")));
    EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("still running")));
    EXPECT_EQ(list.runningCount(), 1);

    // OK: the task is stopped and waited for, long before its reply wait ends
    prompt.confirmAnswers = {true};
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(list.runningCount(), 0);
    EXPECT_LT(t.elapsed(), 10000);
}

// The catalogue always follows the language in use at start, also on the
// first start (no "Setup.ini"), where the language is the default one.
TEST_F(MainWindowTest, TheCatalogueFollowsTheLanguageInUseFromTheFirstStart)
{
    englishSettings = false;
    {
        auto w = open(false);
        EXPECT_EQ(w->UiLanguage(), 2);
        EXPECT_EQ(CurrentCatalogueLanguage(), 2);
        EXPECT_EQ(w->DefaultFontName(), QString::fromUtf8("宋体"));
        EXPECT_TRUE(w->toolBarCaptions());
        // the menu shows no check mark on this start
        for (QAction* a : w->languageItems)
            EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
        EXPECT_EQ(action(*w, "tntmntm_Quit")->text(), T("Exit"));
    }
    // a stored language is switched to as before
    SwitchLanguage(1);
    writeSetup(QStringLiteral("Other"), QStringLiteral("Language"), QStringLiteral("6"));
    auto w = open(false);
    EXPECT_EQ(w->UiLanguage(), 6);
    EXPECT_EQ(CurrentCatalogueLanguage(), 6);
    EXPECT_TRUE(action(*w, "tntmntm_Language_French")->isChecked());
    EXPECT_FALSE(w->toolBarCaptions());
}

// A language picked from the menu reaches the conversion object too (it
// chooses the temperature unit glyph of the program files).
TEST_F(MainWindowTest, TheConversionObjectFollowsTheLanguageMenu)
{
    auto w = open();
    action(*w, "tntmntm_Language_English")->trigger();
    EXPECT_EQ(TFrm_parent::instance()->uiLanguage(), 1);
    action(*w, "tntmntm_Language_SpChina")->trigger();
    EXPECT_EQ(TFrm_parent::instance()->uiLanguage(), 2);
    SetSystemLocaleProvider([] { return QLocale(QLocale::German, QLocale::Germany); });
    action(*w, "tntmntm_Language_Auto")->trigger();
    SetSystemLocaleProvider({});
    EXPECT_EQ(TFrm_parent::instance()->uiLanguage(), 10);
}

// "Setup.ini" has several writers during a run (the serial port numbering,
// the access codes); the settings saved at exit keep what they wrote.
TEST_F(MainWindowTest, TheExitSaveKeepsWhatOthersWroteToSetupIni)
{
    auto w = open();
    const QString ini = path(QStringLiteral("Setup.ini"));
    ASSERT_TRUE(QFileInfo::exists(ini));
    // during the run: a serial device is numbered, another section is written
    SerialPortNumbering numbering(ini);
    ASSERT_EQ(numbering.assign({QStringLiteral("/dev/ttyKestrova0")}), QStringList{QStringLiteral("COM1")});
    writeSetup(QStringLiteral("Maintenance"), QStringLiteral("ServiceCodeA"), QStringLiteral("sha256:00:11"));
    action(*w, "tntmntm_Language_English")->trigger();
    w.reset();
    IniFile after(ini);
    EXPECT_EQ(after.readString(QStringLiteral("SerialPorts"), QStringLiteral("COM1")),
              QStringLiteral("/dev/ttyKestrova0"));
    EXPECT_EQ(after.readString(QStringLiteral("Maintenance"), QStringLiteral("ServiceCodeA")),
              QStringLiteral("sha256:00:11"));
    EXPECT_EQ(after.readInteger(QStringLiteral("Other"), QStringLiteral("Language"), -1), 1);
    EXPECT_TRUE(after.hasKey(QStringLiteral("Other"), QStringLiteral("ncurtxtfOrd")));
}

// Pop-ups closed with their owner are deleted a little later; until then
// their slide timer may still run and must not reach the owner.
TEST_F(MainWindowTest, ClosedPopupsOutliveTheirOwnerSafely)
{
    ensureApp();
    auto owner = std::make_unique<PopupNotice>();
    owner->setDesktopArea(QRect(0, 0, 800, 600));
    ASSERT_TRUE(owner->showNotice(QStringLiteral("Prompt"), QStringLiteral("one")));
    QPointer<PopupNoticeWindow> window = owner->openWindows().value(0);
    ASSERT_FALSE(window.isNull());
    owner.reset(); // closes the pop-up; it is deleted later
    QElapsedTimer t;
    t.start();
    while (!window.isNull() && t.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(window.isNull());
}

// "Setup.ini" is written when the program ends; when that fails the operator
// is told (the language and counters of the run are lost), not only the log.
TEST_F(MainWindowTest, AFailedWriteOfTheSettingsAtExitIsReported)
{
    {
        auto w = open();
        prompt.messages.clear();
    }
    EXPECT_TRUE(prompt.messages.isEmpty()); // written: nothing to say

    auto w = open();
    action(*w, "tntmntm_Language_German")->trigger();
    // A folder stands where the file would be replaced.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Setup.ini"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Setup.ini")));
    prompt.messages.clear();
    w.reset();
    ASSERT_EQ(prompt.messages.size(), 1);
    const QString expected = T("The settings file could not be written: %1");
    EXPECT_TRUE(prompt.messages[0].startsWith(expected.left(expected.indexOf(QStringLiteral("%1")))))
        << prompt.messages[0].toStdString();
    EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("Setup.ini")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Setup.ini"))).isDir());
    SwitchLanguage(1);
}
