#pragma once
// A main window with the command plug-in installed, in a temporary program
// folder whose first screen is a network screen on a loopback controller
// emulator. The prompt, the access-code prompt and the GPRS layer are fakes.
#include "editor/MainWindow.h"
#include "editor/ProjectTree.h"
#include "link/Payloads.h"
#include "link/SendEngine.h"
#include "maintenance/MaintenancePlugin.h"
#include "maintenance/PasswordPrompt.h"
#include "model/DocumentStore.h"
#include "model/FileUtil.h"
#include "model/IniFile.h"
#include "model/Language.h"
#include "support/ControllerEmulator.h"
#include "support/FakeGprs.h"
#include "support/FakePrompt.h"
#include "support/SendTestKit.h"
#include "support/Translated.h"
#include "support/TransportScreens.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <memory>

namespace kestrova::test {

class MaintenanceWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        SwitchLanguage(1);
        ASSERT_TRUE(dir.isValid());
        QFile sys(path(QStringLiteral("SysSetup.ini")));
        ASSERT_TRUE(sys.open(QIODevice::WriteOnly));
        sys.write(ShortWaitSysSetup(1).toLatin1());
        sys.close();
        // The texts in English (a first start would take the default language and its catalogue).
        ASSERT_TRUE(IniFile(path(QStringLiteral("Setup.ini")))
                        .writeString(QStringLiteral("Other"), QStringLiteral("Language"), QStringLiteral("1")));
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("LogFiles"))));
        ASSERT_TRUE(emu.start());
        SetPasswordPromptFunction([this](const QString&, const QString&, QString& value, QChar) {
            ++passwordPrompts;
            if (codes.isEmpty()) {
                value.clear();
                return kPromptCancel;
            }
            value = codes.takeFirst();
            return kPromptOk;
        });
    }

    void TearDown() override
    {
        if (w)
            w->sendStateList().WaitIdle(10000);
        w.reset();
        SetPasswordPromptFunction(nullptr);
        emu.stop();
    }

    QString path(const QString& rel) const { return QDir(dir.path()).filePath(rel); }

    // The window, its plug-in, screen 0 on the emulator with a program of
    // one font zone (ticked), the screen node selected.
    void open(bool addZone = true)
    {
        MainWindowOptions o;
        o.programFolder = dir.path();
        o.probeSerialPorts = false;
        o.registerHotKey = false;
        o.gprs = gprs;
        w = std::make_unique<TFrm_Main>(o);
        w->resize(1200, 800);
        InstallMaintenancePlugin(*w);
        w->show();
        pump();
        SendEngineConfig config = MakeTestConfig(dir.path(), &emu);
        config.converter = w->sendStateList().config().converter; // the window's own
        w->sendStateList().setConfig(config);
        DocumentStore& st = w->store();
        makeNetworkScreen(0);
        if (addZone && st.programCount(0) > 0 && st.areaCount(0, 0) == 0) {
            const AddResult r = st.AddArea(0, 0, 1);
            ASSERT_TRUE(r.added) << r.refusal.toStdString();
        }
        ASSERT_TRUE(st.saveScreenList());
        w->ReadDeviceSP();
        selectScreen(0);
    }

    // Points a screen at the emulator (network, TCP), keeping its identity.
    void makeNetworkScreen(int s)
    {
        Json& screen = w->store().screen(s);
        const Json net = MakeNetworkScreen(emu, 400);
        for (const char* key : {"Screen_SendMode", "Screen_PA", "Screen_PA1", "Net_ConnnectMode", "Net_ServerMode",
                                "Net_IP", "Net_port", "Network_ID", "Screen_RealityReadWaitTimeOut"})
            screen[key] = net[key];
    }

    // Adds a copy of screen 0 under another identity (its own program document).
    int addScreenCopy(const QString& name)
    {
        DocumentStore& st = w->store();
        Json copy = st.screen(0);
        copy["Screen_name"] = toStd(name);
        copy["Screen_src"] = toStd(QStringLiteral("SC") + name);
        copy["Screen_ProjectName"] = "";
        copy["Com_address"] = jInt(copy, "Com_address") + st.screenCount();
        st.screenList().push_back(copy);
        EXPECT_TRUE(st.saveScreenList());
        w->ReadDeviceSP();
        return st.screenCount() - 1;
    }

    QTreeWidgetItem* screenNode(int s) const
    {
        return w->GetScreenNode(w->projectTree(), s);
    }

    void selectScreen(int s)
    {
        QTreeWidgetItem* node = screenNode(s);
        ASSERT_NE(node, nullptr);
        w->projectTree()->setCurrentItem(node);
        w->TntTree_ProjectClick();
        pump();
    }

    void selectNode(QTreeWidgetItem* node)
    {
        w->projectTree()->setCurrentItem(node);
        w->TntTree_ProjectClick();
        pump();
    }

    void trigger(const char* name)
    {
        auto* a = w->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }

    // Waits until the screen's request has ended (bounded).
    bool waitIdle(int s = 0, int timeoutMs = 10000)
    {
        const bool idle = WaitFor([&] { return !w->sendStateList().isBusy(s); }, timeoutMs);
        pump();
        return idle;
    }

    static void pump()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QString statusText() const { return w->rzstspn_SendMessage->text(); }

    // The emulator answers every request of the command with the status.
    void refuse(int command, int status = 8)
    {
        FaultRule f;
        f.command = command;
        f.action = FaultAction::Refuse;
        f.status = status;
        f.times = -1;
        emu.core().addFault(f);
    }

    // Every line of every log file.
    QStringList logLines() const
    {
        QStringList lines;
        const QDir logs(path(QStringLiteral("LogFiles")));
        for (const QString& f : logs.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            QFile file(logs.filePath(f));
            if (file.open(QIODevice::ReadOnly))
                lines += QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        }
        return lines;
    }

    QTemporaryDir dir;
    ControllerEmulator emu;
    FakePrompt prompt;
    std::shared_ptr<FakeGprs> gprs = std::make_shared<FakeGprs>();
    QStringList codes; // answers of the access-code prompt, in order (empty: Cancel)
    int passwordPrompts = 0;
    std::unique_ptr<TFrm_Main> w;
};

} // namespace kestrova::test
