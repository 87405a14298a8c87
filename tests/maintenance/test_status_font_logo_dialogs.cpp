// The screen status, font download and start logo dialogs.
#include "test_dialog_fixture.h"

#include "convert/LogoFile.h"
#include "link/ParamFiles.h"
#include "maintenance/dialogs/FontDownloadRules.h"
#include "maintenance/dialogs/ScreenLogoDialog.h"
#include "maintenance/dialogs/ScreenStatusDialog.h"
#include "maintenance/dialogs/ScreenStatusReply.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// A status reply: the head, then bytes 5 to 29 as given.
QByteArray statusReply(int power, int brightness, int font, int firmware, const QByteArray& clock)
{
    QByteArray r = QByteArray::fromHex("A00000A202");
    r.append(char(power));
    r.append(char(brightness));
    r.append(char(font));
    r.append(char(firmware));
    // The 13 zero bytes fill offsets 9 to 21, so the clock begins at offset 22; with the 8-byte
    // kClock the reply ends at offset 29 and is 30 bytes long, and any other pad length would
    // shift every clock byte the decoder reads.
    r.append(QByteArray(13, '\0')); // bytes 9 to 21 are not read
    r.append(clock);
    return r;
}

// Shared by the tests below; the weekday loop overwrites its byte 7, so that byte is the one the
// decoder reads as the weekday.
const QByteArray kClock = QByteArray::fromHex("1620091514300502"); // 2016-09-15 14:30:05, Tuesday

} // namespace

// ---- screen status -------------------------------------------------------------------

TEST(ScreenStatusReply, EachFieldWithTheTextOfItsPart)
{
    // Codes 1 in power, font and firmware read as on and normal, and the brightness byte is shown
    // as its plain decimal value, 12.
    ScreenStatusView v = DecodeScreenStatus(statusReply(1, 12, 1, 1, kClock));
    EXPECT_EQ(v.power, QStringLiteral("Power on"));
    EXPECT_EQ(v.brightness, QStringLiteral("12"));
    EXPECT_EQ(v.fontLibrary, QStringLiteral("Normal"));
    EXPECT_EQ(v.firmware, QStringLiteral("Normal"));
    EXPECT_EQ(v.clock, QStringLiteral("2016-09-15 14:30:05,Tues."));

    // a firmware fault reads as a firmware fault, a font fault as a font fault
    v = DecodeScreenStatus(statusReply(2, 0, 2, 2, kClock));
    // Code 2 in each of the three status bytes gives power off and a different error text for font
    // and firmware, so a swap of the font and firmware offsets would fail here.
    EXPECT_EQ(v.power, QStringLiteral("Power off"));
    EXPECT_EQ(v.fontLibrary, QStringLiteral("Font library error"));
    EXPECT_EQ(v.firmware, QStringLiteral("Firmware error"));

    // weekdays outside 1..7 leave the text after the comma empty
    for (char weekday : {char(0), char(8)}) {
        // Only the weekday byte differs from the good case; 0 and 8 lie just outside 1..7, and the
        // date, the time and the comma are still shown.
        QByteArray clock = kClock;
        clock[7] = weekday;
        EXPECT_EQ(DecodeScreenStatus(statusReply(1, 1, 1, 1, clock)).clock, QStringLiteral("2016-09-15 14:30:05,"));
    }
    // 7, the top of the valid range, is the last weekday text.
    EXPECT_EQ(WeekdayText(7), QStringLiteral("Sun."));

    // a short reply covers only its fields
    const QByteArray full = statusReply(1, 12, 1, 1, kClock);
    // The decoded fields are optional: 7 bytes reach power at offset 5 and brightness at offset 6,
    // and every later field stays unset.
    v = DecodeScreenStatus(full.left(7));
    EXPECT_TRUE(v.power && v.brightness);
    EXPECT_FALSE(v.fontLibrary || v.firmware || v.clock);
    // 29 bytes reach firmware at offset 8 but end one byte before the clock's last byte at offset
    // 29, so the clock is set only when all 8 of its bytes are present.
    v = DecodeScreenStatus(full.left(29));
    EXPECT_TRUE(v.firmware);
    EXPECT_FALSE(v.clock);
    // Five bytes are the head alone, so no field is set.
    v = DecodeScreenStatus(full.left(5));
    EXPECT_FALSE(v.power || v.brightness || v.fontLibrary || v.firmware || v.clock);
}

TEST_F(DialogTest, TheScreenStatusDialogShowsTheControllersReply)
{
    openWithDialogs();
    // mid(5) drops the five head bytes, so the reply data handed to the emulator for A202h starts
    // with the power byte.
    emu.core().setReplyData(0xA202, statusReply(1, 12, 1, 2, kClock).mid(5));
    whenShown("tntfrm_ScreenStatus", [&](QWidget* d) {
        // The title joins the screen's stored name, four dashes and the translated caption.
        EXPECT_EQ(d->windowTitle(), jStr(w->store().screen(0), "Screen_name") + QStringLiteral("----")
                                        + T("Check the screen state"));
        click(d, "tntbtn_CheckScreenStatus");
        ASSERT_TRUE(waitIdle());
        // One click sends exactly one A202h query, and its payload is checked byte for byte.
        ASSERT_EQ(emu.core().framesOf(0xA202).size(), 1);
        EXPECT_EQ(emu.core().framesOf(0xA202)[0].payload.toHex(), QByteArray("a202010000"));
        EXPECT_EQ(text(d, "tntedt_curPowerStatus"), T("Power on"));
        EXPECT_EQ(text(d, "tntedt_curBrightness"), QStringLiteral("12"));
        EXPECT_EQ(text(d, "tntedt_FontStatus"), T("Normal", "state: working properly"));
        EXPECT_EQ(text(d, "tntedt_Firmwarestatus"), T("Firmware error"));
        EXPECT_EQ(text(d, "tntedt_RTCDateTime"), QStringLiteral("2016-09-15 14:30:05,") + T("Tues."));
        // The reply carries nothing for these fields, so they stay empty.
        for (const char* never : {"tntedt_TimerONOFF", "tntedt_BrightnessAdjMode", "tntedt_Programnumber",
                                  "tntedt_curProgram", "tntedt_LockScreen", "tntedt_LockProgram", "tntedt_RTCState"})
            EXPECT_TRUE(text(d, never).isEmpty()) << never;

        // a reply of 7 bytes after a full one: power and brightness only
        auto* dialog = static_cast<Ttntfrm_ScreenStatus*>(d);
        // A 7-byte reply changes only power and brightness; font, firmware and clock keep the text
        // of the earlier full reply, and the dialog records the reply length as 7.
        dialog->SetStatusData(statusReply(2, 3, 2, 2, kClock).left(7));
        EXPECT_EQ(text(d, "tntedt_curPowerStatus"), T("Power off"));
        EXPECT_EQ(text(d, "tntedt_curBrightness"), QStringLiteral("3"));
        EXPECT_EQ(text(d, "tntedt_FontStatus"), T("Normal", "state: working properly"));
        EXPECT_EQ(text(d, "tntedt_RTCDateTime"), QStringLiteral("2016-09-15 14:30:05,") + T("Tues."));
        EXPECT_EQ(dialog->ReplyLength, 7);

        // a failed query: what an earlier reply showed is no longer the controller's state
        refuse(0xA202);
        click(d, "tntbtn_CheckScreenStatus");
        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(w->sendStateList().slot(0).state, SlotFailed);
        for (const char* field : {"tntedt_curPowerStatus", "tntedt_curBrightness", "tntedt_FontStatus",
                                  "tntedt_Firmwarestatus", "tntedt_RTCDateTime"})
            EXPECT_TRUE(text(d, field).isEmpty()) << field;
        // the next good reply shows again
        emu.core().clearFaults();
        // After clearFaults the same button succeeds again and refills the fields from the reply
        // data set at the start.
        click(d, "tntbtn_CheckScreenStatus");
        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(text(d, "tntedt_curPowerStatus"), T("Power on"));
        EXPECT_EQ(text(d, "tntedt_Firmwarestatus"), T("Firmware error"));
    });
    // The checks run inside the whenShown body when this menu action opens the dialog; shownBodies
    // confirms that the body ran exactly once.
    trigger("tntmntm_ScreenStatus");
    EXPECT_EQ(shownBodies, 1);
}

// ---- font download ---------------------------------------------------------------------

TEST(FontDownloadRules, TypesAddressesAndFiles)
{
    struct Case {
        const char* type;
        int encodingBefore;
        bool size, encodingEnabled;
        int encoding;
    };
    // "E" and "T" force encoding 0 and disable it, and "T" also disables the size; "O" enables
    // both and raises encoding 0 to 1 but keeps 1 or 2. The dialog test below shows 0, 1 and 2 as
    // ASCII, GB2312 and GBK.
    const Case cases[] = {
        {"E", 2, true, false, 0}, {"T", 1, false, false, 0}, {"O", 0, true, true, 1},
        {"O", 1, true, true, 1},  {"O", 2, true, true, 2},
    };
    for (const Case& c : cases) {
        const FontTypeState s = FontTypeRule(QString::fromLatin1(c.type), c.encodingBefore);
        EXPECT_EQ(s.sizeEnabled, c.size) << c.type << c.encodingBefore;
        EXPECT_EQ(s.encodingEnabled, c.encodingEnabled) << c.type << c.encodingBefore;
        EXPECT_EQ(s.encoding, c.encoding) << c.type << c.encodingBefore;
    }
    // only a network screen is addressed by FFFEh; GPRS and WiFi by their address
    for (int mode : {0, 1, 2, 3, 4}) {
        // Of send modes 0 to 4, only mode 2 gives FFFEh; every other mode uses the screen's
        // Com_address, 7 here.
        const Json screen = {{"Screen_SendMode", mode}, {"Com_address", 7}};
        EXPECT_EQ(FontDownloadAddress(screen), mode == 2 ? 0xFFFE : 7) << mode;
    }
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.fnt"));
    // Opening for write creates the file, and the temporary QFile closes it at once, so the file
    // exists with zero bytes.
    QFile(empty).open(QIODevice::WriteOnly);
    // Each of these inputs (an empty file, a missing file, an empty path, a folder) yields a
    // non-empty problem text.
    EXPECT_FALSE(FontFileProblem(empty).isEmpty());
    EXPECT_FALSE(FontFileProblem(dir.filePath(QStringLiteral("gone.fnt"))).isEmpty());
    EXPECT_FALSE(FontFileProblem(QString()).isEmpty());
    EXPECT_FALSE(FontFileProblem(dir.path()).isEmpty()); // a folder
}

TEST_F(DialogTest, TheFontDialogSendsTheFontFileItDescribes)
{
    openWithDialogs();
    // 300 bytes of i*13 wrapping at 256 are not uniform, so a truncated, padded or reordered copy
    // fails the byte comparison.
    QByteArray font(300, '\0');
    for (int i = 0; i < font.size(); ++i)
        font[i] = char(i * 13);
    const QString fontPath = path(QStringLiteral("song16.fnt"));
    {
        QFile f(fontPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(font);
    }
    codes = {QStringLiteral("quendar")};
    whenShown("Frm_Fontconfiguration", [&](QWidget* d) {
        auto* type = d->findChild<QComboBox*>(QStringLiteral("tntcomb_Fonttype"));
        auto* encoding = d->findChild<QComboBox*>(QStringLiteral("tntcbb_Encoding"));
        auto* width = d->findChild<QSpinBox*>(QStringLiteral("rzspnedt_FontWidth"));
        auto* height = d->findChild<QSpinBox*>(QStringLiteral("rzspnedt_FontHeight"));
        EXPECT_EQ(type->currentText(), QStringLiteral("E"));
        EXPECT_EQ(encoding->currentText(), QStringLiteral("ASCII"));
        EXPECT_FALSE(encoding->isEnabled());

        // no file yet: cancelling the file dialog leaves "Download" disabled
        click(d, "tntspnbtn_Font_Filename");
        // The first click got no file answer, as if cancelled, so "Download" stays disabled; the
        // second click answers fontPath and enables it.
        EXPECT_FALSE(d->findChild<QWidget*>(QStringLiteral("tntbtn_Font_Filename"))->isEnabled());
        prompt.fileAnswers = {fontPath};
        click(d, "tntspnbtn_Font_Filename");
        EXPECT_EQ(text(d, "tntedt_Font_Filename"), fontPath);
        EXPECT_TRUE(d->findChild<QWidget*>(QStringLiteral("tntbtn_Font_Filename"))->isEnabled());

        // "T": no width and height, ASCII; back to "O": both again and GB2312; GBK kept when "O" is chosen again
        QTest::keyClick(type, Qt::Key_Down);
        // Two Down presses go from "E" to "T" and one Up comes back to "O", so the list order is
        // E, O, T.
        QTest::keyClick(type, Qt::Key_Down);
        ASSERT_EQ(type->currentText(), QStringLiteral("T"));
        EXPECT_FALSE(width->isEnabled());
        EXPECT_FALSE(height->isEnabled());
        EXPECT_EQ(encoding->currentText(), QStringLiteral("ASCII"));
        QTest::keyClick(type, Qt::Key_Up);
        ASSERT_EQ(type->currentText(), QStringLiteral("O"));
        EXPECT_TRUE(width->isEnabled());
        EXPECT_EQ(encoding->currentText(), QStringLiteral("GB2312"));
        EXPECT_TRUE(encoding->isEnabled());
        QTest::keyClick(encoding, Qt::Key_Down);
        ASSERT_EQ(encoding->currentText(), QStringLiteral("GBK"));
        // Choosing the current item again does not change the index, so only the activated signal
        // shows that the rule ran; GBK (encoding 2) survives because the rule keeps a non-zero
        // encoding.
        QSignalSpy chosen(type, &QComboBox::activated);
        type->showPopup(); // "O" chosen again from the list
        QTest::keyClick(type->view()->viewport(), Qt::Key_Return);
        EXPECT_GE(chosen.count(), 1); // the rule ran again
        EXPECT_EQ(encoding->currentText(), QStringLiteral("GBK"));

        // number 5, width 256 (written as 0), height 12
        d->findChild<QSpinBox*>(QStringLiteral("rzspnedt_FontName"))->setValue(5);
        // 256 does not fit in one byte, so byte 9 of the sent file holds 0, and height 12 lands in
        // byte 10.
        width->setValue(256);
        height->setValue(12);
        click(d, "tntbtn_Font_Filename");
        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone) << statusText().toStdString();
        // The sent file's name is the type letter followed by the number 5 in three digits.
        const auto sent = emu.core().file("O005");
        ASSERT_TRUE(sent);
        EXPECT_TRUE(sent->complete && sent->crcOk);
        CommandPayload expected;
        // The expected bytes are rebuilt from the same path, type, number, size and encoding 2
        // (GBK).
        ASSERT_TRUE(BuildFontFile(fontPath, QStringLiteral("O"), 5, 256, 12, 2, expected));
        EXPECT_EQ(sent->data, expected);
        EXPECT_EQ(uint8_t(sent->data[9]), 0);  // width 256
        EXPECT_EQ(uint8_t(sent->data[10]), 12);
        EXPECT_EQ(emu.core().framesOf(0xA105).last().dstAddr, 0xFFFE); // a network screen

        // a file that is gone by the time it is sent: refused, nothing sent
        ASSERT_TRUE(QFile::remove(fontPath));
        // reset clears the recorded frames, so the emptiness check covers only this second
        // attempt.
        emu.core().reset();
        prompt.messages.clear();
        click(d, "tntbtn_Font_Filename");
        pump();
        // Exactly one message names the missing path and no frame at all goes out, so the file is
        // checked before any command is sent.
        ASSERT_EQ(prompt.messages.size(), 1);
        EXPECT_TRUE(prompt.messages[0].contains(fontPath));
        EXPECT_TRUE(emu.core().frames().isEmpty());
    });
    trigger("tntmntm_Fontconfiguration");
    EXPECT_EQ(shownBodies, 1);
}

// ---- start logo --------------------------------------------------------------------

TEST(LogoSettings, TheScreenLimitsTheShownSize)
{
    const Json screen = {{"Screen_Width", 128}, {"Screen_Height", 300}, {"Screen_LOGO_Width", 200},
                         {"Screen_LOGO_Height", 280}, {"Screen_LOGOHoldtime", 6}, {"Screen_LOGOInfo", "Hello"}};
    // Width 200 is cut to the screen's 128, while height 280 stays because the limit is the
    // screen's own 300.
    const LogoSettings s = LogoSettingsOf(screen);
    EXPECT_EQ(s.maxWidth, 128);
    EXPECT_EQ(s.width, 128);
    EXPECT_EQ(s.maxHeight, 300); // a screen larger than 255 allows its own size
    EXPECT_EQ(s.height, 280);
    EXPECT_EQ(s.holdTime, 6);
    EXPECT_EQ(s.text, QStringLiteral("Hello"));
}

TEST_F(DialogTest, TheStartLogoIsStoredSentAndDeleted)
{
    openWithDialogs();
    Json& screen = w->store().screen(0);
    // The record is edited in memory and then saved so the dialog opens on these values; the logo
    // width of 200 exceeds the 128-wide screen.
    screen["Screen_Width"] = 128;
    screen["Screen_Height"] = 32;
    screen["Screen_LOGO_Width"] = 200;
    screen["Screen_LOGO_Height"] = 16;
    screen["Screen_LOGOHoldtime"] = 4;
    screen["Screen_LOGOInfo"] = "Tessmark";
    screen["Screen_USB_SaveLOGO"] = false;
    ASSERT_TRUE(w->store().saveScreenList());
    // This snapshot proves that opening the dialog writes nothing, although it shows the width
    // limited to 128.
    const QByteArray before = screenListBytes();
    // A non-empty status pane lets the end of the test see that closing the dialog clears it.
    w->rzstspn_SendMessage->setText(QStringLiteral("before"));
    codes = {QStringLiteral("503")};
    whenShown("tntfrm_ScreenLOGO", [&](QWidget* d) {
        auto* width = d->findChild<QSpinBox*>(QStringLiteral("rzspnedt_LogoWidth"));
        EXPECT_EQ(width->value(), 128);
        EXPECT_EQ(width->maximum(), 128);
        EXPECT_EQ(text(d, "tntedt_LOGO_Name"), QStringLiteral("Tessmark"));
        EXPECT_EQ(screenListBytes(), before); // opening wrote nothing back, not even the limited width

        type(d, "tntedt_LOGO_Name", QStringLiteral("Welcome"));
        auto* hold = d->findChild<QSpinBox*>(QStringLiteral("rzspnedt_Holdtime"));
        hold->setFocus();
        // Up raises the hold time from 4 to 5; each of the three edits is stored at once, as
        // savedScreen shows before any send.
        QTest::keyClick(hold, Qt::Key_Up);
        width->setValue(96);
        Json saved = savedScreen();
        EXPECT_EQ(saved["Screen_LOGOInfo"], "Welcome");
        EXPECT_EQ(saved["Screen_LOGOHoldtime"], 5);
        EXPECT_EQ(saved["Screen_LOGO_Width"], 96);

        click(d, "tntbtn_Setup");
        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone) << statusText().toStdString();
        const auto logo = emu.core().file("LOGO");
        ASSERT_TRUE(logo);
        // The expected file is built from the record as edited, now 96 wide with the new name and
        // hold time.
        const ConvertResult expected = BuildLogoFile(w->store().screen(0));
        ASSERT_TRUE(expected.ok);
        EXPECT_EQ(logo->data, expected.bytes);
        EXPECT_TRUE(logo->crcOk);
        // its status shows in the main window only
        EXPECT_TRUE(d->findChild<QLabel*>(QStringLiteral("rzstspn_Status"))->text().isEmpty());

        click(d, "tntbtn_DeleteLOGO");
        ASSERT_TRUE(waitIdle());
        // Delete sends exactly one A101h command, whose payload is compared byte for byte.
        ASSERT_EQ(emu.core().framesOf(0xA101).size(), 1);
        EXPECT_EQ(emu.core().framesOf(0xA101)[0].payload, QByteArray::fromHex("A10101000001004C4F474F"));
        click(d, "tntbtn_Close");
    });
    trigger("tntmntm_LOGOconfiguration1");
    EXPECT_EQ(shownBodies, 1);
    // closing: the main window's status pane is empty; a network screen keeps its USB flag
    EXPECT_TRUE(w->rzstspn_SendMessage->text().isEmpty());
    // The fixture's screen is a network screen, so closing leaves its USB flag false.
    EXPECT_EQ(savedScreen()["Screen_USB_SaveLOGO"], false);

    // a USB screen: closing (here with Esc) saves the flag at once
    w->store().screen(0)["Screen_SendMode"] = 3;
    ASSERT_TRUE(w->store().saveScreenList());
    codes = {QStringLiteral("274")};
    whenShown("tntfrm_ScreenLOGO", [&](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    trigger("tntmntm_LOGOconfiguration1");
    EXPECT_EQ(shownBodies, 2);
    EXPECT_EQ(savedScreen()["Screen_USB_SaveLOGO"], true);
}

TEST_F(DialogTest, ALogoWiderThanTheScreenIsSentAsShownAndStoredOnceConfirmed)
{
    openWithDialogs();
    Json& screen = w->store().screen(0);
    screen["Screen_Width"] = 384;
    screen["Screen_Height"] = 64;
    // Logo 456 x 80 exceeds the 384 x 64 screen and hold time 300 exceeds 255, so the dialog shows
    // 384, 64 and 255.
    screen["Screen_LOGO_Width"] = 456;
    screen["Screen_LOGO_Height"] = 80;
    screen["Screen_LOGOHoldtime"] = 300;
    screen["Screen_LOGOInfo"] = "Tessmark";
    ASSERT_TRUE(w->store().saveScreenList());
    codes = {QStringLiteral("503")};
    whenShown("tntfrm_ScreenLOGO", [&](QWidget* d) {
        auto* width = d->findChild<QSpinBox*>(QStringLiteral("rzspnedt_LogoWidth"));
        auto* height = d->findChild<QSpinBox*>(QStringLiteral("rzspnedt_LogoHeight"));
        auto* hold = d->findChild<QSpinBox*>(QStringLiteral("rzspnedt_Holdtime"));
        EXPECT_EQ(width->value(), 384);
        EXPECT_EQ(height->value(), 64);
        EXPECT_EQ(hold->value(), 255);
        // what is sent is what the dialog shows
        Json shown = w->store().screen(0);
        shown["Screen_LOGO_Width"] = 384;
        shown["Screen_LOGO_Height"] = 64;
        shown["Screen_LOGOHoldtime"] = 255;
        const ConvertResult expected = BuildLogoFile(shown);
        ASSERT_TRUE(expected.ok) << expected.reason.toStdString();

        // the controller refuses it: the record keeps what it had
        refuse(0xA105, 6);
        prompt.messages.clear();
        click(d, "tntbtn_Setup");
        ASSERT_TRUE(waitIdle());
        EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();
        EXPECT_EQ(emu.core().framesOf(0xA105).size(), 1);
        EXPECT_EQ(w->sendStateList().slot(0).state, SlotFailed);
        EXPECT_EQ(savedScreen()["Screen_LOGO_Width"], 456);

        // it takes it: sent as shown, and the record takes what was sent
        emu.core().clearFaults();
        // reset clears the refused attempt's frames and files, so file("LOGO") sees only this
        // send.
        emu.core().reset();
        click(d, "tntbtn_Setup");
        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone) << statusText().toStdString();
        const auto logo = emu.core().file("LOGO");
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->data, expected.bytes);
        const Json saved = savedScreen();
        // Only after a successful send does the record take the shown size and hold time; the logo
        // text is left as it was.
        EXPECT_EQ(saved["Screen_LOGO_Width"], 384);
        EXPECT_EQ(saved["Screen_LOGO_Height"], 64);
        EXPECT_EQ(saved["Screen_LOGOHoldtime"], 255);
        EXPECT_EQ(saved["Screen_LOGOInfo"], "Tessmark");
    });
    trigger("tntmntm_LOGOconfiguration1");
    EXPECT_EQ(shownBodies, 1);
}

TEST_F(DialogTest, AScreenWithoutAnAreaGetsNoLogo)
{
    // What an uninitialised controller reported and the read-back took: a height of 0.
    openWithDialogs();
    Json& screen = w->store().screen(0);
    screen["Screen_Width"] = 384;
    // A height of 0 gives no area for a logo.
    screen["Screen_Height"] = 0;
    screen["Screen_LOGO_Width"] = 128;
    screen["Screen_LOGO_Height"] = 16;
    screen["Screen_LOGOInfo"] = "Tessmark";
    ASSERT_TRUE(w->store().saveScreenList());
    const QString name = jStr(screen, "Screen_name");
    // This snapshot proves that the refused attempt saves nothing.
    const Json before = savedScreen();
    codes = {QStringLiteral("503")};
    whenShown("tntfrm_ScreenLOGO", [&](QWidget* d) {
        prompt.messages.clear();
        click(d, "tntbtn_Setup");
        waitIdle();
        // No A105h frame and no file: the size check stops the send before any command goes out.
        EXPECT_TRUE(emu.core().framesOf(0xA105).isEmpty());
        EXPECT_FALSE(emu.core().file("LOGO"));
        // The message quotes the screen's name and its size, 384 x 0.
        const QString reason =
            T("The screen \"%1\" has a size of %2 x %3: no start logo can be made for it.").arg(name).arg(384).arg(0);
        ASSERT_EQ(prompt.messages.size(), 1);
        EXPECT_TRUE(prompt.messages[0].contains(reason)) << prompt.messages[0].toStdString();
        click(d, "tntbtn_Close");
    });
    trigger("tntmntm_LOGOconfiguration1");
    EXPECT_EQ(shownBodies, 1);
    EXPECT_EQ(savedScreen(), before);
}
