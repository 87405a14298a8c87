// The help menu's handlers, the sensor sheets' font lists and the online
// monitor of the project tree (GPRS devices and server-mode controllers).
#include "test_main_window_fixture.h"

#include "link/ServerMode.h"
#include "support/SendTestKit.h"
#include "support/ServerModeClient.h"
#include "support/Translated.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QTimer>
#include <QUrl>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Takes the files the desktop is asked to open.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    QStringList paths;
public Q_SLOTS:
    void open(const QUrl& url) { paths << url.toLocalFile(); }
};

class HelpFontsOnlineTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        StopServer();
        MainWindowTest::TearDown();
    }

    void helpFile(const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Res"))));
        QFile f(path(QStringLiteral("Res/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ITSF");
    }

    void trigger(TFrm_Main& w, const char* name)
    {
        auto* a = w.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }

    OpenedFiles opened;
};

} // namespace

TEST_F(HelpFontsOnlineTest, HelpItemsOpenTheirFileOrTellThatItIsMissing)
{
    auto w = open();
    const struct {
        const char* item;
        const char* file;
    } items[] = {{"tntmntmy_Help", "Marlune Help_En.chm"},
                 {"tntmntm_Explain", "Release Notes.chm"},
                 {"tntmntm_UserTips", "Tips.chm"},
                 {"tntmntm_USB", "USB Users Manual.chm"}};
    // No help file is there: each item says which file is missing and opens nothing.
    for (const auto& i : items) {
        prompt.messages.clear();
        trigger(*w, i.item);
        const QString missing = QDir::toNativeSeparators(path(QStringLiteral("Res/") + i.file));
        EXPECT_EQ(prompt.messages, QStringList{T("The help file %1 is not installed.").arg(missing)}) << i.item;
    }
    EXPECT_TRUE(opened.paths.isEmpty());

    // Installed: the whole path (spaces and all) goes to the viewer, nothing is said.
    prompt.messages.clear();
    for (const auto& i : items) {
        helpFile(QString::fromLatin1(i.file));
        trigger(*w, i.item);
    }
    QStringList expected;
    for (const auto& i : items)
        expected << path(QStringLiteral("Res/") + QString::fromLatin1(i.file));
    EXPECT_EQ(opened.paths, expected);
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();

    // The manual in Chinese for both Chinese languages.
    helpFile(QStringLiteral("Marlune Help.chm"));
    opened.paths.clear();
    for (int language : {3, 2, 1}) {
        w->L_LanguageClick(w->languageItems[language]);
        ASSERT_EQ(w->UiLanguage(), language);
        trigger(*w, "tntmntmy_Help");
    }
    EXPECT_EQ(opened.paths, (QStringList{path(QStringLiteral("Res/Marlune Help.chm")),
                                         path(QStringLiteral("Res/Marlune Help.chm")),
                                         path(QStringLiteral("Res/Marlune Help_En.chm"))}));
}

TEST_F(HelpFontsOnlineTest, SensorFontListsHoldTheFontsOfTheMachine)
{
    auto w = open();
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    for (const char* name : {"tntcbb_AreaTmp_Font", "tntcbb_AreaHum_Font", "tntcbb_AreaNos_Font"}) {
        auto* list = w->findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(list, nullptr) << name;
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        EXPECT_EQ(items, families) << name;
        EXPECT_TRUE(list->isEditable()) << name; // a name not in the list may be typed
    }
    // Filled once more: every font once, what was typed stays.
    auto* temperature = w->findChild<QComboBox*>(QStringLiteral("tntcbb_AreaTmp_Font"));
    temperature->setEditText(QStringLiteral("My Face"));
    w->InitCombFontList();
    EXPECT_EQ(temperature->count(), families.size());
    EXPECT_EQ(temperature->currentText(), QStringLiteral("My Face"));
}

TEST_F(HelpFontsOnlineTest, BorderPatternListsNumberEveryPattern)
{
    auto w = open();
    for (auto [name, count] : {std::pair{"tntcomb_Pro_FrameMuliColor", 47}, std::pair{"tntcomb_Pro_FrameSingleColor", 23}}) {
        auto* list = w->findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(list, nullptr) << name;
        ASSERT_EQ(list->count(), count) << name;
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(list->itemText(i), QString::number(i + 1)) << name;
    }
}

// A GPRS screen is online while its id is one of the GPRS library's list; a
// server-mode screen while its controller is connected to this computer and
// announced its network id. Whole ids only.
TEST_F(HelpFontsOnlineTest, OnlineMonitorFollowsGprsDevicesAndServerModeConnections)
{
    auto w = open();
    setupProject(*w); // A and B serial, C GPRS "12"
    DocumentStore& st = w->store();
    for (auto [s, id] : {std::pair{0, "0042"}, std::pair{1, "NET0042"}}) {
        st.screen(s)["Screen_SendMode"] = 2;
        st.screen(s)["Net_ServerMode"] = 1;
        st.screen(s)["Network_ID"] = id;
    }
    ASSERT_TRUE(st.saveScreenList());
    w->ReadDeviceSP();
    auto kindOf = [&](const char* name) { return nodeKind(findNode(*w, QString::fromLatin1(name))); };
    auto kinds = [&] {
        std::string s;
        for (const char* n : {"A", "B", "C"})
            s += kindOf(n) == NodeKind::ScreenOnline ? "on " : kindOf(n) == NodeKind::ScreenOffline ? "off " : "? ";
        return s;
    };
    EXPECT_EQ(kinds(), "off off off ");
    EXPECT_FALSE(w->tmr_GPRSList->isActive());

    // The server mode runs: the monitor runs with it.
    ASSERT_EQ(StartServer(QStringLiteral("127.0.0.1"), 0), 1);
    w->RefreshOnlineMonitor();
    EXPECT_TRUE(w->tmr_GPRSList->isActive());

    ServerModeClient controller;
    ASSERT_TRUE(controller.connectTo(ServerListenPort()));
    ASSERT_TRUE(controller.announce("NET0042"));
    ASSERT_TRUE(WaitFor([] {
        for (const ServerSlotInfo& slot : ServerConnectedSlots())
            if (slot.online && slot.networkId == QStringLiteral("NET0042"))
                return true;
        return false;
    }, 10000));
    gprs->setOnline("12", true);
    w->tmr_GPRSListTimer();
    EXPECT_EQ(w->NetworkOnlineText(), QStringLiteral("NET0042"));
    EXPECT_EQ(kinds(), "off on on "); // "0042" is part of "NET0042" but not its id
    EXPECT_TRUE(w->tmr_GPRSList->isActive());

    // The controller goes away: offline at the next tick.
    controller.close();
    ASSERT_TRUE(WaitFor([] {
        for (const ServerSlotInfo& slot : ServerConnectedSlots())
            if (slot.online)
                return false;
        return true;
    }, 10000));
    gprs->setOnline("12", false);
    w->tmr_GPRSListTimer();
    EXPECT_EQ(kinds(), "off off off ");

    // A controller that announces the id as the program writes it into the
    // controller (padded with "0" to 12 characters) is the controller of
    // "NET0042", as for the send; still not of "0042".
    ServerModeClient padded;
    ASSERT_TRUE(padded.connectTo(ServerListenPort()));
    ASSERT_TRUE(padded.announce("NET004200000"));
    ASSERT_TRUE(WaitFor([] {
        for (const ServerSlotInfo& slot : ServerConnectedSlots())
            if (slot.online)
                return true;
        return false;
    }, 10000));
    w->tmr_GPRSListTimer();
    EXPECT_EQ(kinds(), "off on off ");
    padded.close();
    ASSERT_TRUE(WaitFor([] { return ServerConnectedSlots().empty(); }, 10000));

    // Neither the server mode nor the GPRS server runs: the monitor stops.
    StopServer();
    w->RefreshOnlineMonitor();
    EXPECT_FALSE(w->tmr_GPRSList->isActive());
    EXPECT_TRUE(w->GetNetworkOnlineList().isEmpty());
}

// The icons of server-mode screens follow the rule of the send: a screen is
// online exactly when a send finds its controller. Ids may hold spaces; a
// controller that announces the field "QV NET 10000" is the controller of
// "QV NET 1" (the program writes that id so), not of "10000"; one that
// announces "NET420" padded with zero bytes is not the controller of "NET42".
TEST_F(HelpFontsOnlineTest, OnlineMonitorUsesTheRuleOfTheSend)
{
    auto w = open();
    setupProject(*w);
    DocumentStore& st = w->store();
    const char* ids[] = {"QV NET 1", "10000", "NET42"};
    for (int s = 0; s < 3; ++s) {
        st.screen(s)["Screen_SendMode"] = 2;
        st.screen(s)["Net_ServerMode"] = 1;
        st.screen(s)["Network_ID"] = ids[s];
    }
    ASSERT_TRUE(st.saveScreenList());
    w->ReadDeviceSP();
    ASSERT_EQ(StartServer(QStringLiteral("127.0.0.1"), 0), 1);
    w->RefreshOnlineMonitor();

    ServerModeClient field, zeroPadded;
    ASSERT_TRUE(field.connectTo(ServerListenPort()));
    ASSERT_TRUE(field.announce("QV NET 10000"));
    ASSERT_TRUE(zeroPadded.connectTo(ServerListenPort()));
    ASSERT_TRUE(zeroPadded.announce(QByteArray("NET420\0\0\0\0\0\0", 12)));
    ASSERT_TRUE(WaitFor([] {
        int online = 0;
        for (const ServerSlotInfo& slot : ServerConnectedSlots())
            online += slot.online ? 1 : 0;
        return online == 2;
    }, 10000));
    w->tmr_GPRSListTimer();

    const char* names[] = {"A", "B", "C"};
    const bool expected[] = {true, false, false};
    for (int s = 0; s < 3; ++s) {
        const bool iconOnline = nodeKind(findNode(*w, QString::fromLatin1(names[s]))) == NodeKind::ScreenOnline;
        EXPECT_EQ(iconOnline, expected[s]) << ids[s];
        EXPECT_EQ(iconOnline, ServerWaitOnline(QString::fromLatin1(ids[s]), 0)) << ids[s];
    }
    field.close();
    zeroPadded.close();
    ASSERT_TRUE(WaitFor([] { return ServerConnectedSlots().empty(); }, 10000));
}

#include "test_help_fonts_online.moc"
