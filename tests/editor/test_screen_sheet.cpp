// The screen sheet: the communication summary of every send mode, the
// memory and size texts, and the sheet of a selected screen with the design
// area laid out for its program's border.
#include "test_sheet_fixture.h"

#include "editor/sheets/ScreenSheet.h"
#include "model/IniFile.h"

#include <QLabel>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Reuses the main-window fixture unchanged; the temporary folder comes from it.
class ScreenSheetTest : public MainWindowTest {};

// Builds a JSON object from the given pairs; a repeated key keeps its last value.
Json screenWith(std::initializer_list<std::pair<const char*, Json>> keys)
{
    Json s = Json::object();
    for (const auto& [k, v] : keys)
        s[k] = v;
    return s;
}

} // namespace

TEST_F(ScreenSheetTest, TheCommunicationSummaryOfEverySendMode)
{
    // ScreenSendModeText looks for "Setup.ini" in this folder, so the GPRS cases depend on whether
    // the file exists.
    const QString folder = dir.path();
    struct Case {
        Json screen;
        QString text;
    };
    // Send modes 0, 2, 4 and 1 give the serial, network, direct-link and GPRS texts; port 0 shows
    // "No serial port", and mode 4 with "sta" and mode 3 give an empty text.
    const Case cases[] = {
        {screenWith({{"Screen_SendMode", 0}, {"Com_port", 3}, {"Com_baudrate", 57600}, {"Com_address", 1}}),
         QStringLiteral("Serial communicationSerial: Com3  ,BaudRate:57600  ,Screen No.:1")},
        {screenWith({{"Screen_SendMode", 0}, {"Com_port", 0}, {"Com_baudrate", 9600}, {"Com_address", 2}}),
         QStringLiteral("Serial communicationSerial:No serial port  ,BaudRate:9600  ,Screen No.:2")},
        {screenWith({{"Screen_SendMode", 2}, {"Net_IP", "192.168.1.20"}, {"Net_port", 5005},
                     {"Net_mark", "255.255.255.0"}, {"Net_gateway", "192.168.1.1"}}),
         QStringLiteral("Network Communication IP Address: 192.168.1.20, Port: 5005, Subnet Mask: 255.255.255.0, "
                        "Gateway: 192.168.1.1")},
        {screenWith({{"Screen_SendMode", 4}, {"Screen_WiFi_EnWiFIMode", "AP"}, {"Screen_WiFi_Name", "Sign"},
                     {"Screen_WiFi_NetIP", "10.0.0.1"}, {"Screen_WiFi_NetSubMark", "255.0.0.0"},
                     {"Screen_WiFi_Gateway", "10.0.0.254"}, {"Screen_WiFi_NetPort", "5005"}}),
         QStringLiteral("Direct link mode(AP), Network Name(Zo-ZuVa): Sign, IP address: 10.0.0.1, Subnet mask: "
                        "255.0.0.0, Gateway: 10.0.0.254, Port: 5005")},
        {screenWith({{"Screen_SendMode", 4}, {"Screen_WiFi_EnWiFIMode", "sta"}}), QString()},
        {screenWith({{"Screen_SendMode", 3}}), QString()},
        // GPRS without "Setup.ini": no server address, port 0.
        {screenWith({{"Screen_SendMode", 1}, {"Gprs_style", 0}, {"Gprs_id", "12"}, {"Gprs_sim", "555"}}),
         QStringLiteral("GPRS Communication,GPRS module type: ZI-DIRA, The server IP address: , The server port: 0, "
                        "GPRS Terminal Number: 12, SIM number: 555")},
    };
    // The third argument is the PC's address, which the GPRS text uses only when the file has no
    // server address.
    for (const Case& c : cases)
        EXPECT_EQ(ScreenSendModeText(c.screen, folder, QStringLiteral("10.1.1.1")), c.text);
    // With the file: its server, the PC's address when the key is missing.
    IniFile(path(QStringLiteral("Setup.ini"))).writeString(QStringLiteral("ZI-DIRA"), QStringLiteral("ZI-DIRA_SERVER_PORT"),
                                                           QStringLiteral("9000"));
    // The file gives only a port, so the style-1 screen shows port 9000 with the PC's address; the
    // missing terminal and SIM numbers show as empty text.
    EXPECT_EQ(ScreenSendModeText(screenWith({{"Screen_SendMode", 1}, {"Gprs_style", 1}}), folder,
                                 QStringLiteral("10.1.1.1")),
              QStringLiteral("GPRS Communication,GPRS module type: RM-GPRS, The server IP address: 10.1.1.1, "
                             "The server port: 9000, GPRS Terminal Number: , SIM number: "));
}

TEST_F(ScreenSheetTest, MemoryAndSizeTexts)
{
    // The total is shown as whole megabytes, so 1536 gives "1MBytes", while the usable memory
    // keeps up to two decimals without trailing zeros: 3584/1024 gives 3.5, 2048 gives 2, and
    // 1000/1024 = 0.976 gives 0.98.
    const std::tuple<int, int, const char*> memory[] = {
        {4096, 3584, "4MBytes/3.5MBytes"}, {1536, 1536, "1MBytes/1.5MBytes"}, {2048, 2048, "2MBytes/2MBytes"},
        {8192, 1000, "8MBytes/0.98MBytes"}};
    for (const auto& [all, reality, text] : memory)
        EXPECT_EQ(ScreenMemoryText(screenWith({{"Screen_Memory", all}, {"Screen_Reality_Memory", reality}})),
                  QString::fromLatin1(text));
    // Colour 2 gives "Two colors", followed by width*height.
    EXPECT_EQ(ScreenDimensionsText(screenWith({{"Screen_color", 2}, {"Screen_Width", 128}, {"Screen_Height", 32}})),
              QStringLiteral("Two colors, 128*32"));
}

TEST_F(ScreenSheetTest, ASelectedScreenShowsItsSheetAndTheDesignAreaInsideTheBorder)
{
    auto w = open();
    DocumentStore& st = w->store();
    // One Edit call applies all these keys to screen 0 and reports whether they were applied.
    ASSERT_TRUE(st.Edit(EditTarget::Screen(0), {{"Screen_Width", 96}, {"Screen_Height", 48}, {"Screen_SendMode", 0},
                                               {"Com_port", 5}, {"Com_baudrate", 9600}, {"Com_address", 7}})
                    .applied);
    // The design panel is expected at QRect(3, 3, 90, 42), which is the 96*48 screen less 3 pixels
    // on each side.
    layoutProgram(*w, 96, 48, 3, {});
    clickNode(*w, treeOf(*w)->topLevelItem(0));
    // Clicking the screen node shows page 1 of the property pages, the screen sheet.
    ASSERT_EQ(w->PropertyPage->currentIndex(), 1);
    EXPECT_EQ(named<QLabel>(*w, "tntlbl_SendModeValue")->text(),
              QStringLiteral("Serial communicationSerial: Com5  ,BaudRate:9600  ,Screen No.:7"));
    EXPECT_EQ(named<QLabel>(*w, "tntlbl_ControlValue")->text(), st.controllerOf(0).record.name());
    EXPECT_EQ(named<QLabel>(*w, "tntlbl_ProjectValue")->text(), jStr(st.screen(0), "Screen_ProjectName"));
    EXPECT_EQ(w->DesignPanel->geometry(), QRect(3, 3, 90, 42));
    // The X spin's minimum is the border, so a zone cannot be placed over it.
    EXPECT_EQ(w->rzspnedt_AreaTw_X->Min(), 3);
    // A change of the screen shows at once.
    ASSERT_TRUE(st.Edit(EditTarget::Screen(0), "Com_address", 9).applied);
    EXPECT_TRUE(named<QLabel>(*w, "tntlbl_SendModeValue")->text().endsWith(QStringLiteral(",Screen No.:9")));
}
