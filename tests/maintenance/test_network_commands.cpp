// The network settings of a screen reach its controller: "MAC Setup" and
// "IP Setup" of the parameters dialog's network page send their commands
// through the main window's command pattern, by broadcast to the transport's
// broadcast target (the loopback emulator here); and a server-mode screen,
// once "Start the server" of the controller IP dialog runs the server mode
// on 127.0.0.1, receives its program from a controller that connected and
// announced its network id.
#include "test_maintenance_fixture.h"

#include "convert/ProgramFile.h"
#include "link/ServerMode.h"
#include "maintenance/DeviceListFactory.h"
#include "screens/DeviceList.h"
#include "screens/EthernetSetMac.h"
#include "screens/NetSetupPage.h"
#include "screens/SocketAdvancedConfig.h"
#include "screens/server_mode_start.h"
#include "support/EmulatorCore.h"
#include "support/ServerModeClient.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class NetworkCommands : public MaintenanceWindowTest {
protected:
    void TearDown() override
    {
        if (dialog) {
            dialog->hide();
            dialog.reset();
        }
        StopServer();
        MaintenanceWindowTest::TearDown();
    }

    // The parameters dialog as its opener makes it, on the network page.
    void openDialog()
    {
        dialog = std::make_unique<TFrm_DeviceList>(*w, DeviceListNormal);
        ConnectDeviceListCommands(*w, *dialog);
        dialog->show();
        dialog->activateWindow();
        QApplication::setActiveWindow(dialog.get());
        pump();
        page = dialog->findChild<TNetSetupPage*>(QStringLiteral("tntbsht_NetSetup"));
        ASSERT_NE(page, nullptr);
        dialog->TntPageControl1->setCurrentWidget(page);
        pump();
    }

    // Clicks a button that opens a modal dialog of type D and runs drive in it.
    template <class D>
    void inModal(QPushButton* opener, const std::function<void(D&)>& drive)
    {
        opener->setFocus(Qt::MouseFocusReason); // as the mouse gives it
        pump();
        QString failure = QStringLiteral("the dialog did not open");
        QTimer::singleShot(0, dialog.get(), [&] {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!d)
                return;
            failure.clear();
            d->activateWindow();
            QApplication::setActiveWindow(d);
            pump();
            drive(*d);
            d->close();
        });
        ClickWidget(opener);
        pump();
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    std::unique_ptr<TFrm_DeviceList> dialog;
    TNetSetupPage* page = nullptr;
};

} // namespace

TEST_F(NetworkCommands, MacAndNetworkSettingsReachTheControllerByBroadcast)
{
    open();
    openDialog();
    ASSERT_TRUE(page->tntbtn_EthernetSetMAC->isVisible());

    // "MAC Setup": a new last part, then "Setup" with both questions answered OK.
    inModal<TFrm_EthernetSetMAC>(page->tntbtn_EthernetSetMAC, [](TFrm_EthernetSetMAC& d) {
        QLineEdit* last = d.tntedt_MAC_Num[5];
        last->setFocus(Qt::TabFocusReason);
        last->selectAll();
        SendKey(last, Qt::Key_unknown, QStringLiteral("7"));
        SendKey(last, Qt::Key_unknown, QStringLiteral("e"));
        ClickAsOperator(d.tntbtn_EthernetSetMAC);
    });
    ASSERT_TRUE(waitIdle(0, 30000));
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone) << statusText().toStdString();
    const QString mac = jStr(w->store().screen(0), "Net_mac");
    EXPECT_TRUE(mac.endsWith(QStringLiteral("-7e"))) << mac.toStdString();
    CommandPayload expected;
    ASSERT_TRUE(BuildMacSetCmd(w->store().screenList(), jStr(w->store().screen(0), "Screen_src"), expected));
    QList<ReceivedFrame> frames = emu.core().framesOf(CommandId::MacSet);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].payload, expected);
    EXPECT_EQ(frames[0].payload.right(1), QByteArray("\x7e"));
    EXPECT_EQ(frames[0].dstAddr, 0xFFFE);

    // "IP Setup": a new gateway, then "Setup".
    inModal<Ttntfrm_SocketAdvancedConfig>(page->tntbtn_EthernetSetIP2, [](Ttntfrm_SocketAdvancedConfig& d) {
        TypeInto(d.tntedt_StaticIP_Gateway, QStringLiteral("127.0.0.254"));
        ClickAsOperator(d.tntbtn_EthernetSetIP);
    });
    ASSERT_TRUE(waitIdle(0, 30000));
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone) << statusText().toStdString();
    ASSERT_TRUE(BuildNetworkSetCmd(w->store().screenList(), jStr(w->store().screen(0), "Screen_src"), expected));
    frames = emu.core().framesOf(CommandId::NetworkSet);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].payload, expected);
    EXPECT_EQ(frames[0].payload.mid(14, 4), QByteArray::fromHex("7F0000FE"));
    EXPECT_TRUE(prompt.messages.size() == 4) << prompt.messages.join('|').toStdString(); // two questions each

    // A stored address that is none refuses the command: nothing more reaches the controller.
    w->store().screen(0)["Net_ServerIP"] = "10.0.0";
    prompt.messages.clear();
    inModal<Ttntfrm_SocketAdvancedConfig>(page->tntbtn_EthernetSetIP2, [](Ttntfrm_SocketAdvancedConfig& d) {
        ClickAsOperator(d.tntbtn_EthernetSetIP);
    });
    ASSERT_TRUE(waitIdle(0, 30000));
    EXPECT_EQ(emu.core().framesOf(CommandId::NetworkSet).size(), 1);
    ASSERT_EQ(prompt.messages.size(), 3);
    EXPECT_TRUE(prompt.messages[2].startsWith(T("Server IP address"))) << prompt.messages[2].toStdString();
}

TEST_F(NetworkCommands, AServerModeScreenReceivesItsProgramOnceTheServerModeRuns)
{
    open();
    const QByteArray networkId("QV-NET000042");
    Json& screen = w->store().screen(0);
    screen["Net_ConnnectMode"] = 2;
    screen["Net_ServerMode"] = 1;
    screen["Network_ID"] = networkId.constData();
    screen["Net_ServerIP"] = "127.0.0.1";
    ASSERT_TRUE(w->store().saveScreenList());
    w->ReadDeviceSP();
    openDialog();
    EXPECT_TRUE(page->tntradbtn_NET_ServerMode->isChecked());
    EXPECT_EQ(page->tntedt_Network_ID->text(), QString::fromLatin1(networkId));

    // The server mode starts from the controller IP dialog.
    int port = 0;
    inModal<Ttntfrm_SocketAdvancedConfig>(page->tntbtn_EthernetSetIP2, [&port](Ttntfrm_SocketAdvancedConfig& d) {
        port = StartServerModeFromDialog(d);
    });
    ASSERT_NE(port, 0);
    EXPECT_EQ(w->rzstspn_ServerMode->text(), ServerModeStatusText(true, QStringLiteral("127.0.0.1"), port));
    EXPECT_EQ(jInt(w->store().screen(0), "Net_ServerPort"), port);
    dialog->close();
    pump();
    EXPECT_EQ(jInt(w->store().screen(0), "Net_ServerMode"), 1);

    // A controller connects and announces its network id.
    EmulatorCore core;
    ServerModeClient controller;
    ASSERT_TRUE(controller.connectTo(port));
    std::shared_ptr<EmulatorCore::Session> session = core.newSession();
    controller.setHandler([session](const QByteArray& frame) {
        QByteArray out;
        for (const EmulatorReply& r : session->feed(frame))
            out += r.bytes;
        return out;
    });
    ASSERT_TRUE(controller.announce(networkId));
    ASSERT_TRUE(WaitFor([&] {
        for (const ServerSlotInfo& s : ServerConnectedSlots())
            if (s.online && s.networkId == QString::fromLatin1(networkId))
                return true;
        return false;
    }));

    // "Send" of the main window for the screen.
    selectScreen(0);
    prompt.messages.clear();
    trigger("tnttlbtn_Send_Program");
    ASSERT_TRUE(waitIdle(0, 30000));
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone) << statusText().toStdString();
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();
    const ConvertResult expected = ConvertProgramToFile(w->projectFolder(), 0, 0, 7);
    ASSERT_TRUE(expected.ok) << expected.reason.toStdString();
    const QList<ReceivedFile> files = core.files();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].complete && files[0].crcOk && files[0].lengthOk && files[0].sequenceOk);
    EXPECT_EQ(files[0].data, expected.bytes);
    EXPECT_TRUE(emu.core().files().isEmpty()); // nothing went the fixed-IP way
    controller.close();
}
