// The controller password: the "Screen Encryption" dialog behind its gate,
// the questions after password replies and the "Enter the password" dialog.
#include "test_dialog_fixture.h"

#include "link/LinkFrame.h"
#include "maintenance/dialogs/PasswordRules.h"
#include "model/Settings.h"

#include <QClipboard>
#include <QLabel>
#include <QStatusBar>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class PasswordDialogTest : public DialogTest {
protected:
    // Puts a known password and mode on screen 0 and saves the screen list, so savedScreen
    // comparisons start from it; the tests pair mode 2 with a password and mode 1 with none, as
    // ApplySetPasswordResult and ApplyClearPasswordResult leave a screen.
    void setStoredPassword(const QString& password, int mode)
    {
        w->store().screen(0)["Screen_PA1"] = toStd(password);
        w->store().screen(0)["Screen_PA2"] = "";
        w->store().screen(0)["Screen_PA"] = mode;
        ASSERT_TRUE(w->store().saveScreenList());
    }
    // The key is read from the program folder the window uses, so expected payloads are built with
    // the same key the window sends with.
    PasswordKey key() const { return ReadPasswordKeyConstant(w->programFolder()); }
    // The dialog's own status label; the first test expects it to match the main window's status
    // text once a command ends.
    QString statusPanel(QWidget* d) const { return d->findChild<QLabel*>(QStringLiteral("tntstsbr_StatusPanel"))->text(); }
};

} // namespace

TEST_F(PasswordDialogTest, SettingUsesTheTypedOldPasswordAndStoresTheNewOneOnlyOnceConfirmed)
{
    openWithDialogs();
    setStoredPassword(QStringLiteral("abc123"), 2);
    codes = {QStringLiteral("503")}; // code A: the old password is filled in
    // The body runs while the dialog opened by the trigger below is up; shownBodies counts the
    // bodies that ran.
    whenShown("tntfrm_Encryption", [&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), jStr(w->store().screen(0), "Screen_name") + QStringLiteral("----") + T("Screen Encryption"));
        EXPECT_EQ(control<QLineEdit>(d, "tntedt_OldPassword")->text(), QStringLiteral("abc123"));

        // the checks stop before anything is sent
        struct Check {
            const char* newPassword;
            const char* confirmation;
            QString message;
        };
        // Each case ends in exactly one message and no frame: empty first, then too short (5 of
        // 6), then a confirmation that differs in its last digit.
        const Check checks[] = {
            {"", "", T("Set a new password can not be empty!")},
            {"12345", "12345", T("Password must be %d digits").replace(QStringLiteral("%d"), QStringLiteral("6"))},
            {"123456", "123457", T("Enter the new password twice inconsistent, re-enter new password")},
        };
        for (const Check& c : checks) {
            prompt.messages.clear();
            type(d, "tntedt_NewPassword", QString::fromLatin1(c.newPassword));
            type(d, "tntedt_NewPassword2", QString::fromLatin1(c.confirmation));
            click(d, "tntbtn_OK");
            EXPECT_EQ(prompt.messages, QStringList{c.message});
        }
        EXPECT_TRUE(emu.core().frames().isEmpty());

        // a password edit takes digits and letters only, typed or pasted
        type(d, "tntedt_NewPassword", QStringLiteral("ab c-1"));
        // The space and the hyphen are dropped as they are typed, so "ab c-1" keeps four
        // characters.
        EXPECT_EQ(control<QLineEdit>(d, "tntedt_NewPassword")->text(), QStringLiteral("abc1"));
        auto* confirmation = control<QLineEdit>(d, "tntedt_NewPassword2");
        confirmation->clear();
        // Pasting goes through the same filter: spaces, "_" and "!" are removed, leaving six
        // characters.
        QApplication::clipboard()->setText(QStringLiteral("N e_w!12 3"));
        QTest::keySequence(confirmation, QKeySequence::Paste);
        EXPECT_EQ(confirmation->text(), QStringLiteral("New123"));

        // the controller refuses: nothing of the new password is stored
        type(d, "tntedt_OldPassword", QStringLiteral("typed1"));
        type(d, "tntedt_NewPassword", QStringLiteral("New123"));
        // Every request of the set-password command is answered with status 8, so the command
        // fails after sending.
        refuse(0xA210, 8);
        click(d, "tntbtn_OK");
        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(w->sendStateList().slot(0).state, SlotFailed);
        EXPECT_TRUE(statusPanel(d).contains(ErrorText(8))) << statusPanel(d).toStdString();
        Json saved = savedScreen();
        EXPECT_EQ(jStr(saved, "Screen_PA1"), QStringLiteral("abc123"));
        // The raw bytes of the saved list are searched, so neither password reaches the file under
        // any key.
        EXPECT_FALSE(screenListBytes().contains("New123"));
        EXPECT_FALSE(screenListBytes().contains("typed1"));

        // confirmed: the new password becomes the screen's
        emu.core().clearFaults();
        // Removing the refusal and the recorded frames makes framesOf below count only the retry.
        emu.core().reset();
        // The edits still hold their values, so OK is pressed again without retyping.
        click(d, "tntbtn_OK");
        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone);
        const QList<ReceivedFrame> sent = emu.core().framesOf(0xA210);
        ASSERT_EQ(sent.size(), 1);
        CommandPayload expected;
        // The payload is built from the typed old password, not the stored one.
        ASSERT_TRUE(BuildSetPasswordCmd(QStringLiteral("typed1"), QStringLiteral("New123"), key(), expected));
        EXPECT_EQ(sent[0].payload.toHex(), expected.toHex());
        saved = savedScreen();
        EXPECT_EQ(jStr(saved, "Screen_PA1"), QStringLiteral("New123"));
        EXPECT_EQ(jInt(saved, "Screen_PA"), 2);
        // The old-password edit now holds the new password, ready for a further change.
        EXPECT_EQ(control<QLineEdit>(d, "tntedt_OldPassword")->text(), QStringLiteral("New123"));
        EXPECT_EQ(statusPanel(d), statusText());
    });
    trigger("tntmntm_ScreenEncryption");
    EXPECT_EQ(shownBodies, 1);
    // Once the dialog has closed, no open port for it remains.
    EXPECT_EQ(OpenDialogPort(MaintenanceDialog::Encryption), nullptr);
}

TEST_F(PasswordDialogTest, AConfirmedPasswordBecomesTheScreensWhateverTheDialogDoesMeanwhile)
{
    openWithDialogs();
    setStoredPassword(QStringLiteral("abc123"), 2);
    // the controller takes the new password, but answers only after 250 ms
    emu.core().addDelay(0xA210, 250, -1);
    auto setNew = [this](QWidget* d, const QString& password) {
        type(d, "tntedt_NewPassword", password);
        type(d, "tntedt_NewPassword2", password);
        click(d, "tntbtn_OK");
    };

    // pressed twice: the second press, with another password typed by then,
    // is refused as busy and leaves the running request and its result alone
    codes = {QStringLiteral("503")};
    whenShown("tntfrm_Encryption", [&](QWidget* d) {
        setNew(d, QStringLiteral("New123"));
        // The request runs asynchronously: right after the click the slot is already busy.
        ASSERT_TRUE(w->sendStateList().isBusy(0));
        setNew(d, QStringLiteral("Other9"));
        // The second press is only logged as busy, once; it sends no frame and stores nothing.
        EXPECT_EQ(logLines().filter(T("Is to the LED communication, please try again later!")).size(), 1);
        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(statusText(), T("Set password") + T(" Successfully!"));
        EXPECT_EQ(emu.core().framesOf(0xA210).size(), 1);
        const Json saved = savedScreen();
        EXPECT_EQ(jStr(saved, "Screen_PA1"), QStringLiteral("New123"));
        // After a confirmed set, the second key holds the new password as well, unlike
        // setStoredPassword which empties it.
        EXPECT_EQ(jStr(saved, "Screen_PA2"), QStringLiteral("New123"));
        EXPECT_EQ(jInt(saved, "Screen_PA"), 2);
        EXPECT_EQ(text(d, "tntedt_OldPassword"), QStringLiteral("New123"));
    });
    trigger("tntmntm_ScreenEncryption");
    EXPECT_EQ(shownBodies, 1);

    // pressed once and the dialog closed at once: the answer still counts
    emu.core().reset();
    codes = {QStringLiteral("503")};
    whenShown("tntfrm_Encryption", [&](QWidget* d) {
        setNew(d, QStringLiteral("Late45"));
        ASSERT_TRUE(w->sendStateList().isBusy(0));
        // Closing the dialog while the request is still busy must not drop its result.
        d->close();
    });
    trigger("tntmntm_ScreenEncryption");
    EXPECT_EQ(shownBodies, 2);
    EXPECT_EQ(OpenDialogPort(MaintenanceDialog::Encryption), nullptr);
    // The result is applied after the dialog is gone; the saved screen shows the password typed
    // before closing.
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone);
    const Json saved = savedScreen();
    EXPECT_EQ(jStr(saved, "Screen_PA1"), QStringLiteral("Late45"));
    EXPECT_EQ(jInt(saved, "Screen_PA"), 2);

    // no password reaches the status log or a status text
    for (const QString& line : logLines() + QStringList{statusText()})
        for (const char* password : {"New123", "Other9", "Late45", "abc123"})
            EXPECT_FALSE(line.contains(QLatin1String(password))) << line.toStdString();
}

TEST_F(PasswordDialogTest, DeletingSendsTheTypedPasswordAndEmptiesTheKeysOnceConfirmed)
{
    openWithDialogs();
    setStoredPassword(QStringLiteral("abc123"), 2);
    codes = {QStringLiteral("quendar")}; // the factory code: the old password stays empty
    whenShown("tntfrm_Encryption", [&](QWidget* d) {
        // With the factory code the old password is not filled in and must be typed.
        EXPECT_TRUE(control<QLineEdit>(d, "tntedt_OldPassword")->text().isEmpty());
        type(d, "tntedt_OldPassword", QStringLiteral("Zz9876"));
        type(d, "tntedt_NewPassword", QStringLiteral("123456"));
        // Delete sends only the typed old password; "123456" in the new-password edit plays no
        // part in the payload.
        click(d, "tntbtn_Delete");
        ASSERT_TRUE(waitIdle());
        const QList<ReceivedFrame> sent = emu.core().framesOf(0xA211);
        ASSERT_EQ(sent.size(), 1);
        const PasswordKey k = key();
        // The payload is a fixed prefix followed by the first six key bytes XORed with the six
        // typed characters, "Z" with key byte 0 and so on.
        const QByteArray expected = QByteArray::fromHex("A2110600")
            + XorStrings(QByteArray(reinterpret_cast<const char*>(k.data()), 6), QByteArray("Zz9876"));
        EXPECT_EQ(sent[0].payload.toHex(), expected.toHex());
        const Json saved = savedScreen();
        EXPECT_TRUE(jStr(saved, "Screen_PA1").isEmpty());
        EXPECT_TRUE(jStr(saved, "Screen_PA2").isEmpty());
        // A confirmed delete empties both keys and sets the mode back to 1.
        EXPECT_EQ(jInt(saved, "Screen_PA"), 1);
        for (const char* edit : {"tntedt_OldPassword", "tntedt_NewPassword", "tntedt_NewPassword2"})
            EXPECT_TRUE(control<QLineEdit>(d, edit)->text().isEmpty()) << edit;
    });
    trigger("tntmntm_ScreenEncryption");
    EXPECT_EQ(shownBodies, 1);
    // the first status text of a password command is empty
    EXPECT_TRUE(logLines().filter(T("Sending Program...")).isEmpty());
}

TEST_F(PasswordDialogTest, PasswordRepliesAskTheOperatorAfterAnyRequest)
{
    openWithDialogs();
    setStoredPassword(QStringLiteral("abc123"), 2);
    const QString name = jStr(w->store().screen(0), "Screen_name");

    // 22: the controller has no password; Cancel changes nothing, OK switches to normal
    refuse(0xA300, 22);
    // A false answer stands for Cancel on the question.
    prompt.confirmAnswers = {false};
    trigger("tntmntm_Send_PowerON");
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(prompt.messages[0], T("The controller does not set a password, the controller switches to communicate "
                                    "with the normal mode?"));
    // Cancel leaves the stored mode at 2.
    EXPECT_EQ(jInt(savedScreen(), "Screen_PA"), 2);
    prompt.confirmAnswers = {true};
    trigger("tntmntm_Send_PowerON");
    ASSERT_TRUE(waitIdle());
    Json saved = savedScreen();
    // OK switches to mode 1 and empties the stored password.
    EXPECT_EQ(jInt(saved, "Screen_PA"), 1);
    EXPECT_TRUE(jStr(saved, "Screen_PA1").isEmpty());

    // 23 and 20: a message, then "Enter the password" for the screen
    for (int status : {23, 20}) {
        SCOPED_TRACE(status);
        // Clearing the previous refusal first makes the controller answer only with this pass's
        // status.
        emu.core().clearFaults();
        refuse(0xA300, status);
        prompt.messages.clear();
        whenShown("tntfrm_Modi_ScreenPassword", [&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), name + QStringLiteral("----") + T("Enter the password"));
            // Five characters fail the length check; nothing is stored, so the mode stays 1.
            type(d, "tntedt_ScreenPassword", QStringLiteral("12345"));
            click(d, "tntbtn_Setup");
            EXPECT_EQ(prompt.messages.last(), T("Password must be %d digits").replace(QStringLiteral("%d"), QStringLiteral("6")));
            EXPECT_EQ(jInt(savedScreen(), "Screen_PA"), 1);
            // status % 10 gives "Kn0wn3" for 23 and "Kn0wn0" for 20, so the saved value shows
            // which pass stored it.
            type(d, "tntedt_ScreenPassword", QStringLiteral("Kn0wn") + QString::number(status % 10));
            click(d, "tntbtn_Setup");
            EXPECT_TRUE(d->isVisible()); // it stays open until "Close"
            click(d, "tntbtn_Close");
        });
        trigger("tntmntm_Send_PowerON");
        ASSERT_TRUE(waitIdle());
        ASSERT_FALSE(prompt.messages.isEmpty());
        // The status message comes before the dialog opens, so it is the first one recorded even
        // though the length message follows.
        EXPECT_EQ(prompt.messages[0], status == 23
                                          ? T("Controller has been set over the password, please use the encryption "
                                              "mode communication, and the need for a password.")
                                          : T("The password system password is inconsistent with the controller, "
                                              "modify the system password and then try to communicate!"));
        saved = savedScreen();
        EXPECT_EQ(jStr(saved, "Screen_PA1"), QStringLiteral("Kn0wn") + QString::number(status % 10));
        EXPECT_EQ(jInt(saved, "Screen_PA"), 2);
        // Back to no password and mode 1, so the next pass starts from the same state.
        setStoredPassword(QString(), 1);
    }
    // One dialog was shown for each of the two statuses.
    EXPECT_EQ(shownBodies, 2);

    // any other status asks nothing
    emu.core().clearFaults();
    // Status 8 stands for any status other than 20, 22 and 23.
    refuse(0xA300, 8);
    prompt.messages.clear();
    trigger("tntmntm_Send_PowerON");
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();
}

TEST(PasswordRules, ChecksAndCharacters)
{
    EXPECT_EQ(CheckNewPassword(QString(), QString()), NewPasswordProblem::Empty);
    // A password of spaces only counts as empty.
    EXPECT_EQ(CheckNewPassword(QStringLiteral("   "), QString()), NewPasswordProblem::Empty);
    EXPECT_EQ(CheckNewPassword(QStringLiteral("12345"), QStringLiteral("12345")), NewPasswordProblem::Length);
    // Surrounding spaces are trimmed before the length and match checks, so " 123456 " passes
    // against "123456".
    EXPECT_EQ(CheckNewPassword(QStringLiteral(" 123456 "), QStringLiteral("123456")), NewPasswordProblem::None);
    EXPECT_EQ(CheckNewPassword(QStringLiteral("123456"), QStringLiteral("12345X")), NewPasswordProblem::Mismatch);
    // Only the plain letters and digits survive: space, "-", "_" and the accented letter are
    // dropped.
    EXPECT_EQ(PasswordCharactersOf(QString::fromUtf8("a1 B-2é_Z")), QStringLiteral("a1B2Z"));

    PasswordCharacterFilter filter;
    QString input = QStringLiteral("ab c");
    // Removing the space before the cursor moves the cursor back from 3 to 2.
    int pos = 3; // after "ab "
    EXPECT_EQ(filter.validate(input, pos), QValidator::Acceptable);
    EXPECT_EQ(input, QStringLiteral("abc"));
    EXPECT_EQ(pos, 2);
    input = QStringLiteral("a-b c d e f g h");
    // With the cursor at the end of fifteen characters, the filter drops separators, cuts to six
    // and leaves the cursor at 6.
    pos = int(input.size());
    filter.validate(input, pos);
    EXPECT_EQ(input, QStringLiteral("abcdef")); // six at most
    EXPECT_EQ(pos, 6);

    Json screen = {{"Screen_PA", 1}, {"Screen_PA1", ""}, {"Screen_PA2", ""}};
    // With the first argument true the result is 150; with false it is the screen's mode, 1 before
    // and 2 after a set.
    EXPECT_EQ(EncryptionModeValue(true, screen), 150);
    EXPECT_EQ(EncryptionModeValue(false, screen), 1);
    ApplySetPasswordResult(screen, QStringLiteral("abc123"));
    EXPECT_EQ(jInt(screen, "Screen_PA"), 2);
    EXPECT_EQ(EncryptionModeValue(false, screen), 2);
    ApplyClearPasswordResult(screen);
    EXPECT_EQ(screen, (Json{{"Screen_PA", 1}, {"Screen_PA1", ""}, {"Screen_PA2", ""}}));

    // Only statuses 22, 23 and 20 map to a question; 0, 8, 21 and 254 give none.
    EXPECT_EQ(PasswordQuestionFor(22), PasswordQuestion::SwitchToNormal);
    EXPECT_EQ(PasswordQuestionFor(23), PasswordQuestion::PasswordSet);
    EXPECT_EQ(PasswordQuestionFor(20), PasswordQuestion::Mismatch);
    for (int other : {0, 8, 21, 254})
        EXPECT_EQ(PasswordQuestionFor(other), PasswordQuestion::None);
}
