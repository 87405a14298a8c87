// The operator's road from "Set Screen Parameters" to a sent program: the
// parameters dialog opened through its access code adds a screen of a
// second controller type on a serial port ("COM1", one end of a
// pseudo-terminal pair), closes, and the main window sends the new
// screen's program to the controller emulator on the other end.
#include "test_maintenance_fixture.h"

#include "convert/ProgramFile.h"
#include "link/SerialPorts.h"
#include "screens/DeviceList.h"
#include "screens/ScreenParametersPage.h"
#include "support/EmulatorCore.h"
#include "support/PtyPair.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Chooses the entry with that text by the keyboard, as the operator does.
bool chooseText(QComboBox* list, const QString& text)
{
    const int index = list->findText(text);
    if (index < 0)
        return false;
    ChooseByKeys(list, index);
    return list->currentIndex() == index;
}

class DeviceListSerial : public MaintenanceWindowTest {
protected:
    void SetUp() override
    {
        MaintenanceWindowTest::SetUp();
        ASSERT_TRUE(pty.ok()) << pty.error().toStdString();
        SetSerialPortsIniPath(path(QStringLiteral("Setup.ini")));
        const QString device = pty.slavePath();
        SetSerialDeviceLister([device] { return QStringList{device}; });
        pty.serve(EmulatorOnLine(core));
    }
    void TearDown() override
    {
        MaintenanceWindowTest::TearDown();
        pty.stop();
        SetSerialDeviceLister(nullptr);
        SetSerialPortsIniPath(QString());
    }

    PtyPair pty;
    EmulatorCore core;
};

} // namespace

TEST_F(DeviceListSerial, AScreenAddedInTheDialogReceivesItsProgramOverItsSerialPort)
{
    open();
    const int before = w->store().screenCount();
    QString failure; // what went wrong inside the modal dialog
    bool driven = false;
    QTimer::singleShot(0, w.get(), [&] {
        auto* dialog = qobject_cast<TFrm_DeviceList*>(QApplication::activeModalWidget());
        if (!dialog) {
            failure = QStringLiteral("no parameters dialog");
            return;
        }
        dialog->activateWindow();
        QApplication::setActiveWindow(dialog);
        QCoreApplication::processEvents();
        TScreenParametersPage& page = *dialog->screenPage();
        // the first screen is selected; a new screen goes beside it
        ClickWidget(dialog->findChild<QToolButton*>(QStringLiteral("tnttlbtn_AddScreen")));
        QCoreApplication::processEvents();
        // a second controller type, on the serial port COM1 at 57600 Bd
        if (!chooseText(page.Device_Control, QStringLiteral("QV-M15")))
            failure = QStringLiteral("no QV-M15");
        else if (!chooseText(page.tntcbb_Device_SendMode, T("Serial communication")))
            failure = QStringLiteral("no serial send mode");
        else if (!chooseText(page.tntcbb_Device_Comm, QStringLiteral("COM1")))
            failure = QStringLiteral("no COM1: ") + page.tntcbb_Device_Comm->itemText(0);
        else if (!chooseText(page.Device_Baud, QStringLiteral("57600")))
            failure = QStringLiteral("no 57600");
        driven = true;
        ClickWidget(dialog->findChild<QPushButton*>(QStringLiteral("TntButton2")));
    });
    codes = {QStringLiteral("503")};
    trigger("tntmntm_Parameter");
    pump();
    ASSERT_TRUE(driven) << failure.toStdString();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

    // the main window reloaded the new screen with a program document of its own
    DocumentStore& st = w->store();
    ASSERT_EQ(st.screenCount(), before + 1);
    const int s = before;
    const Json& screen = st.screen(s);
    EXPECT_EQ(jInt(screen, "Screen_control"), 81);
    EXPECT_EQ(jInt(screen, "Screen_SendMode"), 0);
    EXPECT_EQ(jInt(screen, "Com_port"), 1);
    EXPECT_EQ(jInt(screen, "Com_baudrate"), 57600);
    EXPECT_EQ(jInt(screen, "Screen_Width"), 512);
    EXPECT_EQ(jInt(screen, "Screen_Height"), 32);
    ASSERT_EQ(st.documentCount(), st.screenCount());
    ASSERT_EQ(st.programCount(s), 1);
    EXPECT_EQ(jInt(st.projectDocument(s), "Screen_control"), 81);

    // a font zone in its program, then "Send" from the main window
    QTreeWidgetItem* node = screenNode(s);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->childCount(), 1);
    selectNode(node->child(0));
    trigger("tnttlbtn_Font");
    pump();
    ASSERT_EQ(st.areaCount(s, 0), 1);
    selectScreen(s);
    prompt.messages.clear();
    trigger("tnttlbtn_Send_Program");
    ASSERT_TRUE(waitIdle(s, 30000));
    EXPECT_EQ(w->sendStateList().slot(s).state, SlotDone) << statusText().toStdString();
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();

    // the controller on the other end of the line stored the program whole
    const ConvertResult expected = ConvertProgramToFile(w->projectFolder(), s, 0, 7);
    ASSERT_TRUE(expected.ok) << expected.reason.toStdString();
    const QList<ReceivedFile> files = core.files();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].complete && files[0].crcOk && files[0].lengthOk && files[0].sequenceOk);
    EXPECT_EQ(files[0].data, expected.bytes);
    EXPECT_EQ(core.badFrames(), 0);
    for (const ReceivedFrame& f : core.frames())
        EXPECT_EQ(f.dstAddr, jInt(screen, "Com_address"));
    EXPECT_TRUE(emu.core().files().isEmpty()); // nothing went to the network screen
}
