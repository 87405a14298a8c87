// The page "Parameters Read-back" and "Write parameters": what the buttons
// send, the reply shown beside the stored values with the differences in
// red, and the export into the screen's record on disk.
#include "device_list_requests.h"

#include "link/ParamFiles.h"
#include "screens/ReadBackPage.h"
#include "screens/logic/ScanConfig.h"
#include "support/HexBytes.h"
#include "support/ReadBackReply.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class ReadBackPageTest : public DeviceListRequestTest {
protected:
    // Found by object name rather than tab index; the first test checks that the tab with this
    // name comes after the first tab and carries the translated caption.
    TReadBackPage& readBack() const { return pageNamed<TReadBackPage>("TntTabSheet1"); }
    // The write button is looked up through control() rather than as a member of the read-back
    // page, and its enabled state follows the selected node.
    QPushButton* writeButton() const { return control<QPushButton>("tntbtn_ParameterDownload"); }

    // The fields a reply marks red, by object name.
    QStringList marked() const
    {
        // Every QLineEdit child of the page counts, so an edit outside the read-value fields that
        // got marked would show up here too.
        QStringList names;
        for (QLineEdit* f : readBack().findChildren<QLineEdit*>())
            if (TReadBackPage::isMarked(f))
                names << f->objectName();
        // Sorted so that tests can compare against a fixed alphabetical list, whatever order
        // findChildren returns.
        names.sort();
        return names;
    }

    // A reply of the controller of the selected screen.
    void receive(const QByteArray& reply)
    {
        // The reply is tagged with the Screen_src of the selected screen, and pump() lets queued
        // events run before the test looks at the page.
        dialog->ReceiveReadBack(jStr(store().screen(dialog->SelectedScreenIndex), "Screen_src"), reply);
        pump();
    }
};

} // namespace

TEST_F(ReadBackPageTest, WriteParametersAsksThenSendsTheScreensParameterFile)
{
    openWithRunner();
    const int tab = dialog->tabOf(QStringLiteral("TntTabSheet1"));
    ASSERT_GT(tab, 0); // after "Screen parameters"
    EXPECT_EQ(dialog->TntPageControl1->tabText(tab), T("Parameters Read-back"));
    // The first click's question is answered Cancel, so no request may be queued.
    prompt.confirmAnswers = {false};
    click(writeButton());
    EXPECT_TRUE(requests.empty());
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(prompt.messages[0], T("Load controller on-screen reference information will be deleted all programs, "
                                    "clear timer switches to restore the maximum brightness, continue?"));

    // This time the question is confirmed and exactly one request follows.
    click(writeButton());
    ASSERT_EQ(requests.size(), 1u);
    const SentRequest& sent = requests[0];
    EXPECT_EQ(sent.request.screenIndex, 0);
    EXPECT_EQ(sent.request.commandId, 0xA105);
    EXPECT_EQ(sent.request.sendKind, 1);
    EXPECT_EQ(sent.request.caption, T("Set the screen parameters"));
    EXPECT_FALSE(sent.request.ownedByDialog);
    CommandPayload file;
    // The expected payload is built from the same screen list with the same call, so only the
    // bytes 1 to 4 are pinned, to "C000".
    ASSERT_TRUE(BuildScreenParameterFile(store().screenList(), jStr(store().screen(0), "Screen_src"), 1, file));
    EXPECT_EQ(sent.payload, file);
    EXPECT_EQ(sent.payload.mid(1, 4), QByteArray("C000"));
    // a serial screen in the normal mode: its own address and type
    EXPECT_EQ(sent.record.DstAddr, 1);
    EXPECT_EQ(sent.record.DeviceType, jInt(store().screen(0), "Screen_control"));
    // Two messages in all: the declined question of the first click and the single question of the
    // second.
    EXPECT_EQ(prompt.messages.size(), 2); // one question, no second one in the normal mode
}

TEST_F(ReadBackPageTest, TheSerialSingleScreenModeAddressesAnyControllerOnTheLine)
{
    openWithRunner(DeviceListSerialSingle);
    // the second question, answered Cancel, sends nothing
    prompt.confirmAnswers = {true, false};
    click(writeButton());
    EXPECT_TRUE(requests.empty());
    ASSERT_EQ(prompt.messages.size(), 2);
    EXPECT_EQ(prompt.messages[1], T("Set screen parameters using the serial port, please ensure that the computer "
                                    "serial port to connect online to connect only one screen, continue?"));

    click(writeButton());
    click(readBack().tntbtn_ReadDevice);
    ASSERT_EQ(requests.size(), 2u);
    // Both the write request and the read request use 0xFFFE as destination and type in this mode,
    // so any single controller on the line answers.
    for (const SentRequest& sent : requests) {
        EXPECT_EQ(sent.record.DstAddr, 0xFFFE) << sent.request.commandId;
        EXPECT_EQ(sent.record.DeviceType, 0xFFFE) << sent.request.commandId;
    }
}

TEST_F(ReadBackPageTest, AReadBackIsOwnedByTheDialogAndShowsTheValuesWithTheDifferencesInRed)
{
    openWithRunner();
    click(readBack().tntbtn_ReadDevice);
    ASSERT_EQ(requests.size(), 1u);
    const SentRequest& sent = requests[0];
    EXPECT_EQ(sent.request.commandId, 0xA20A);
    EXPECT_EQ(sent.request.sendKind, 255);
    EXPECT_EQ(sent.request.caption, T("Read the current screen parameters"));
    EXPECT_TRUE(sent.request.ownedByDialog);
    // The payload begins with the command id 0xA20A, high byte first.
    EXPECT_EQ(sent.payload, hex("A2 0A 01 00 00"));
    // The type is 0xFFFE even in the normal mode, while the destination stays the screen's own
    // address 1.
    EXPECT_EQ(sent.record.DeviceType, 0xFFFE); // any type answers
    EXPECT_EQ(sent.record.DstAddr, 1);
    // The export stays disabled until a reply has been received.
    EXPECT_FALSE(readBack().tntbtn_ReadDevice_Import->isEnabled());

    // a reply whose every value equals the record: nothing red, the export offered
    const ReadBackFields own = ReadBackFieldsOfScreen(store().screen(0));
    // The reply is built from the record itself, so every shown value equals the stored one.
    receive(ReadBackReply(own));
    EXPECT_TRUE(marked().isEmpty()) << marked().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(readBack().tntbtn_ReadDevice_Import->isEnabled());
    EXPECT_EQ(readBack().tntedt_ReadScreen_Address->text(), QStringLiteral("1"));
    EXPECT_EQ(readBack().tntedt_ReadDevice_Control->text(), QStringLiteral("QV-M20"));
    EXPECT_EQ(readBack().tntedt_ReadDevice_Baud->text(), QStringLiteral("57600"));
    EXPECT_EQ(readBack().tntedt_ReadDevice_Width->text(), QStringLiteral("384"));
    // Combo texts are taken from the editor page's own combos, so these checks hold in any
    // language.
    EXPECT_EQ(readBack().tntedt_ReadDevice_Color->text(), page().Device_Color->itemText(0));
    EXPECT_EQ(readBack().tntedt_ReadDevice_DA->text(), page().Device_DA->itemText(own.dataPolarity));
    EXPECT_EQ(readBack().tntedt_ReadOEFront->text(), page().tntcomb_OEFront->itemText(0));
    EXPECT_EQ(readBack().tntedt_ReadDevice_Pixel->text(), page().Device_Pixel->itemText(0));
    EXPECT_EQ(readBack().tntedt_ReadScan->text(), ScanStyleName(own.scanStyle));
    EXPECT_FALSE(readBack().tntedt_ReadScan->text().isEmpty());

    // baud "Auto" for a screen at 57600, another width, line blanking 4, another type
    ReadBackFields other = own;
    // Four changes, so exactly four fields are marked red; line blanking 4 shows as item 2 of the
    // OE front combo.
    other.baudCode = 0;
    other.width = 512;
    other.lineBlanking = 4;
    other.typeCode = 81;
    receive(ReadBackReply(other));
    EXPECT_EQ(readBack().tntedt_ReadDevice_Baud->text(), T("Auto"));
    EXPECT_EQ(readBack().tntedt_ReadOEFront->text(), page().tntcomb_OEFront->itemText(2));
    EXPECT_EQ(readBack().tntedt_ReadDevice_Control->text(), QStringLiteral("QV-M15"));
    EXPECT_EQ(marked(), (QStringList{"tntedt_ReadDevice_Baud", "tntedt_ReadDevice_Control", "tntedt_ReadDevice_Width",
                                     "tntedt_ReadOEFront"}));

    // 16 bytes: up to the OE polarity; the rest keeps its text, the scan fields are emptied, no export
    ReadBackFields shorter = own;
    // 16 bytes reach the OE polarity but not the line blanking or the scan fields, and a reply
    // needs 17 bytes to be exportable.
    shorter.address = 9;
    receive(ReadBackReply(shorter).left(16));
    EXPECT_EQ(readBack().tntedt_ReadScreen_Address->text(), QStringLiteral("9"));
    EXPECT_EQ(readBack().tntedt_ReadDevice_Width->text(), QStringLiteral("384"));
    // Line blanking lies past byte 16, so the OE front field keeps the text of the previous reply.
    EXPECT_EQ(readBack().tntedt_ReadOEFront->text(), page().tntcomb_OEFront->itemText(2)); // as before
    EXPECT_TRUE(readBack().tntedt_ReadScan->text().isEmpty());
    EXPECT_TRUE(readBack().tntedt_ReadFlow->text().isEmpty());
    EXPECT_FALSE(readBack().tntbtn_ReadDevice_Import->isEnabled());
    // Only the changed address is red; the width, equal to the record's, is not.
    EXPECT_TRUE(TReadBackPage::isMarked(readBack().tntedt_ReadScreen_Address));
    EXPECT_FALSE(TReadBackPage::isMarked(readBack().tntedt_ReadDevice_Width));

    // shorter than 7 bytes: no field but the scan ones changes
    receive(ReadBackReply(own).left(6));
    EXPECT_EQ(readBack().tntedt_ReadScreen_Address->text(), QStringLiteral("9"));
    EXPECT_FALSE(readBack().tntbtn_ReadDevice_Import->isEnabled());
    EXPECT_EQ(readBack().readBackBuffer(), ReadBackReply(own).left(6));
}

TEST_F(ReadBackPageTest, TheExportIsSavedAtOnceUnlessTheAddressBelongsToAnotherScreen)
{
    w = open();
    // The dialog is opened after the project is set up, so its tree holds the three screens.
    setupProject(*w); // A (address 1), B (2), C (3)
    openWithRunner();
    clickNode(dialogNode(QStringLiteral("A")));
    ASSERT_EQ(dialog->SelectedScreenIndex, 0);
    ReadBackFields read = ReadBackFieldsOfScreen(store().screen(0));
    // Address 2 is screen B's, which the export must refuse.
    read.address = 2;
    read.width = 512;
    receive(ReadBackReply(read));
    const Json before = diskScreen(0);

    // Cancel stores nothing
    prompt.confirmAnswers = {false};
    click(readBack().tntbtn_ReadDevice_Import);
    EXPECT_EQ(diskScreen(0), before);
    // B's address: the conflict names B, nothing is stored
    click(readBack().tntbtn_ReadDevice_Import);
    ASSERT_FALSE(prompt.messages.isEmpty());
    EXPECT_EQ(prompt.messages.last(),
              T("Read out the current parameters and software of other screen displays a list of numbers (%s) there "
                "is a conflict,please modify the software screen number in the conflict, and then import the current "
                "screen parameters!")
                  .replace(QLatin1String("%s"), QStringLiteral("B")));
    EXPECT_EQ(diskScreen(0), before);
    // Neither the file on disk nor the record in memory has changed.
    EXPECT_EQ(store().screen(0), before);

    // a free address: on disk at once, the name follows the address, the editor shows the new values
    read.address = 12;
    // Colour mask 3 is stored as colour 2 and line blanking 2 as OE front 1; the marked list is
    // sorted.
    read.colorMask = 3;
    read.lineBlanking = 2;
    receive(ReadBackReply(read));
    EXPECT_EQ(marked(), (QStringList{"tntedt_ReadDevice_Color", "tntedt_ReadDevice_Width", "tntedt_ReadOEFront",
                                     "tntedt_ReadScreen_Address"}));
    click(readBack().tntbtn_ReadDevice_Import);
    const Json s = diskScreen(0);
    EXPECT_EQ(jInt(s, "Com_address"), 12);
    // The controller name is rebuilt from the new address as LED and five digits, here 12 to
    // LED00012.
    EXPECT_EQ(jStr(s, "Screen_controllerName"), QStringLiteral("LED00012"));
    EXPECT_EQ(jInt(s, "Screen_Width"), 512);
    EXPECT_EQ(jInt(s, "Screen_color"), 2);
    EXPECT_EQ(jInt(s, "Screen_oefront"), 1);
    EXPECT_EQ(jStr(s, "Screen_name"), QStringLiteral("A"));
    EXPECT_EQ(dialog->rzstspn_DeviceStatus->text(), T("Export parameters successfully!"));
    // After the export the editor page shows the stored values, and since the record now equals
    // the reply nothing stays red.
    EXPECT_EQ(page().Device_Width->value(), 512);
    EXPECT_EQ(page().tntcbb_Screen_Address->currentText(), QStringLiteral("12"));
    EXPECT_TRUE(marked().isEmpty()) << marked().join(QLatin1Char(' ')).toStdString();
    // the other screens are as they were
    EXPECT_EQ(jInt(diskScreen(1), "Com_address"), 2);
}

TEST_F(ReadBackPageTest, WithoutAScreenNodeNothingIsWrittenOrRead)
{
    w = open();
    setupProject(*w);
    openWithRunner();
    // Hall is not a screen node, so both the write and the read buttons are disabled.
    clickNode(dialogNode(QStringLiteral("Hall")));
    EXPECT_FALSE(writeButton()->isEnabled());
    EXPECT_FALSE(readBack().tntbtn_ReadDevice->isEnabled());
    clickNode(dialogNode(QStringLiteral("B")));
    EXPECT_TRUE(writeButton()->isEnabled());
    click(readBack().tntbtn_ReadDevice);
    ASSERT_EQ(requests.size(), 1u);
    // The request goes to index 1, the screen of the selected node B.
    EXPECT_EQ(requests[0].request.screenIndex, 1);
}

TEST_F(ReadBackPageTest, AReplyOfAnUninitialisedControllerIsNotExported)
{
    openWithRunner();
    const Json before = diskScreen(0);
    // The document path is remembered to check that closing neither moves nor removes it.
    const QString document = jStr(before, "Screen_ProjectName");
    ASSERT_TRUE(QFileInfo::exists(document));
    // no size, a type code of no type, no colour mask
    ReadBackFields blank = ReadBackFieldsOfScreen(store().screen(0));
    blank.width = 0;
    blank.height = 0;
    blank.typeCode = 238;
    blank.colorMask = 0;
    receive(ReadBackReply(blank));
    // Receiving does not check the values; the refusal comes only when the export is clicked.
    ASSERT_TRUE(readBack().tntbtn_ReadDevice_Import->isEnabled());
    prompt.messages.clear();
    click(readBack().tntbtn_ReadDevice_Import);
    // The first message is the confirmation question, the second the refusal.
    ASSERT_EQ(prompt.messages.size(), 2); // the question, then what is refused
    EXPECT_EQ(prompt.messages[1], T("The controller reports the controller type code %1, which no controller type "
                                    "has; nothing was exported.")
                                      .arg(238));
    EXPECT_EQ(diskScreen(0), before);
    EXPECT_NE(dialog->rzstspn_DeviceStatus->text(), T("Export parameters successfully!"));

    // a known type, still no size
    blank.typeCode = jInt(before, "Screen_control");
    receive(ReadBackReply(blank));
    prompt.messages.clear();
    click(readBack().tntbtn_ReadDevice_Import);
    ASSERT_EQ(prompt.messages.size(), 2);
    EXPECT_EQ(prompt.messages[1], T("A screen of %1 x %2 does not fit the controller type %3 (width %4 to %5, "
                                    "height %6 to %7); nothing was exported.")
                                      .arg(0)
                                      .arg(0)
                                      .arg(QStringLiteral("QV-M20"))
                                      .arg(32)
                                      .arg(2048)
                                      .arg(16)
                                      .arg(256));
    EXPECT_EQ(diskScreen(0), before);

    // a known type and a size it allows, but three colours, which it does not offer
    ReadBackFields threeColors = ReadBackFieldsOfScreen(store().screen(0));
    // Mask 7 means three colours, which the record's QV-M20 type does not offer.
    threeColors.colorMask = 7;
    receive(ReadBackReply(threeColors));
    prompt.messages.clear();
    click(readBack().tntbtn_ReadDevice_Import);
    ASSERT_EQ(prompt.messages.size(), 2);
    EXPECT_EQ(prompt.messages[1], T("The controller type %1 does not offer the color type \"%2\"; nothing was exported.")
                                      .arg(QStringLiteral("QV-M20"), T("Three colors")));
    EXPECT_EQ(diskScreen(0), before);

    // closing keeps the screen's programs: nothing was set aside
    prompt.messages.clear();
    // No export was stored, so the record still fits its document: closing shows no report and
    // keeps the same document file.
    dialog->close();
    pump();
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();
    EXPECT_EQ(jStr(store().screen(0), "Screen_ProjectName"), document);
    EXPECT_TRUE(QFileInfo::exists(document));
}
