// The access codes, the password prompt, the gates of the maintenance menus,
// the dialog opener and the Alt+F10 hot key.
#include "test_maintenance_fixture.h"

#include "maintenance/AccessCodes.h"
#include "maintenance/DialogPorts.h"
#include "model/IniFile.h"
#include "model/Settings.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// What a registered dialog saw when it was opened.
struct Opened {
    // The dialog kind the factory was registered for, captured by the factory lambda rather than
    // read from the dialog.
    MaintenanceDialog kind;
    DialogOpenRequest request;
    QString caption;
    // True when OpenDialogPort(kind) was non-null while the dialog was running; the tests then
    // check it is null once the dialog has closed, so the port exists only while the dialog is
    // shown.
    bool portWhileShown = false;
};

// Replaces the factory of every maintenance dialog with a fake that records how it was opened and
// then accepts itself. This lets the gates, the prompts and the captions be checked without the
// real dialogs.
class GateTest : public MaintenanceWindowTest {
protected:
    void SetUp() override
    {
        MaintenanceWindowTest::SetUp();
        // Walks the kinds as the integers 0 to kMaintenanceDialogCount - 1, so a fake is
        // registered for each enumerator counted in that range.
        for (int k = 0; k < kMaintenanceDialogCount; ++k)
            registerFake(MaintenanceDialog(k));
    }
    void TearDown() override
    {
        // Unregisters the fakes before the base teardown, because each fake captures `this` and
        // must not outlive the fixture. Passing nullptr is the same call the tests use to make a
        // dialog "not available".
        for (int k = 0; k < kMaintenanceDialogCount; ++k)
            RegisterDialogFactory(MaintenanceDialog(k), nullptr);
        MaintenanceWindowTest::TearDown();
    }

    void registerFake(MaintenanceDialog kind)
    {
        RegisterDialogFactory(kind, [this, kind](TFrm_Main& owner, const DialogOpenRequest& request, DialogPort&) {
            // The dialog is parented to the owner window, so the window deletes it if the opener
            // does not.
            auto* dialog = new QDialog(&owner);
            dialog->setWindowTitle(QStringLiteral("Own caption"));
            // The zero-delay timer fires only once an event loop runs, which is after the opener
            // has started showing the dialog. The caption and the port are therefore read as the
            // opener left them, for example "Main----Own caption" rather than the factory's own
            // "Own caption". With the dialog as the context object, the timer is dropped if the
            // dialog is deleted first.
            QTimer::singleShot(0, dialog, [this, dialog, kind, request] {
                opened << Opened{kind, request, dialog->windowTitle(), OpenDialogPort(kind) != nullptr};
                // Accepting ends the modal run, so the opener returns and the test can go on.
                dialog->accept();
            });
            return dialog;
        });
    }

    QList<Opened> opened;
};

} // namespace

TEST(AccessCodes, TheDefaultCodesAreKeptOnlyAsSaltedHashes)
{
    QTemporaryDir a, b;
    // Each settings file starts with one unrelated entry, so the test can show that seeding the
    // codes keeps the rest of the file.
    for (QTemporaryDir* d : {&a, &b}) {
        IniFile ini(SetupIniPath(d->path()));
        ASSERT_TRUE(ini.writeString(QStringLiteral("Other"), QStringLiteral("Language"), QStringLiteral("1")));
    }
    const TAccessCodes codes(a.path());
    // A temporary built only for its side effect: it seeds b's file with its own salted hashes,
    // which are compared with a's below.
    TAccessCodes(b.path());
    EXPECT_EQ(codes.Match(QStringLiteral("503")), AccessCode::ServiceA);
    EXPECT_EQ(codes.Match(QStringLiteral("274")), AccessCode::ServiceB);
    EXPECT_EQ(codes.Match(QStringLiteral("quendar")), AccessCode::Factory);
    // Matching is exact: a leading or trailing blank, another case, a tab, the letter O for zero
    // or a prefix of a code all give None.
    for (const char* wrong : {"", "503 ", " 503", "Quendar", "QUENDAR", "quendar\t", "5O3", "27"})
        EXPECT_EQ(codes.Match(QString::fromLatin1(wrong)), AccessCode::None) << wrong;

    QFile fa(SetupIniPath(a.path())), fb(SetupIniPath(b.path()));
    ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
    const QByteArray ta = fa.readAll(), tb = fb.readAll();
    // Searches the raw bytes. The numeric codes are searched with a leading '=', so only a value
    // written as plain text after its key counts as a hit.
    for (const char* code : {"=503", "=274", "quendar"})
        EXPECT_FALSE(ta.contains(code)) << code;
    IniFile ia(SetupIniPath(a.path())), ib(SetupIniPath(b.path()));
    const QString section = QString::fromLatin1(kAccessCodeSection);
    StoredAccessCode stored;
    // The stored text must parse as a hash record, and Matches must check the plain code against
    // that record.
    ASSERT_TRUE(TAccessCodes::ParseHashText(ia.readString(section, QStringLiteral("ServiceCodeA")), stored));
    EXPECT_TRUE(TAccessCodes::Matches(stored, QStringLiteral("503")));
    // the same code hashes differently in another file (random salt)
    EXPECT_NE(ia.readString(section, QStringLiteral("ServiceCodeA")), ib.readString(section, QStringLiteral("ServiceCodeA")));
    // the other settings of the file stay
    EXPECT_EQ(ia.readString(QStringLiteral("Other"), QStringLiteral("Language")), QStringLiteral("1"));
}

TEST(AccessCodes, ACodeSetInTheSettingsReplacesItsDefault)
{
    QTemporaryDir d;
    IniFile(SetupIniPath(d.path())).writeString(QStringLiteral("Other"), QStringLiteral("Language"), QStringLiteral("1"));
    // Setting Factory replaces only that code; ServiceA still matches its default "503".
    ASSERT_TRUE(TAccessCodes::SetCode(d.path(), AccessCode::Factory, QStringLiteral("Open Sesame")));
    const TAccessCodes codes(d.path());
    EXPECT_EQ(codes.Match(QStringLiteral("Open Sesame")), AccessCode::Factory);
    EXPECT_EQ(codes.Match(QStringLiteral("quendar")), AccessCode::None);
    EXPECT_EQ(codes.Match(QStringLiteral("503")), AccessCode::ServiceA);
    // An empty code is refused, and SetCode reports it with false.
    EXPECT_FALSE(TAccessCodes::SetCode(d.path(), AccessCode::ServiceA, QString()));
    // a stored value that is not a hash falls back to the default, and stays as it is
    IniFile ini(SetupIniPath(d.path()));
    // A plain "274" is not hash text, so Match falls back to the default ServiceB code.
    ASSERT_TRUE(ini.writeString(QString::fromLatin1(kAccessCodeSection), QStringLiteral("ServiceCodeB"), QStringLiteral("274")));
    EXPECT_EQ(TAccessCodes(d.path()).Match(QStringLiteral("274")), AccessCode::ServiceB);
    // Rereads the file from disk, so the check sees whatever the constructor above left. The value
    // is still "274", so it was not rewritten.
    ini.reload();
    EXPECT_EQ(ini.readString(QString::fromLatin1(kAccessCodeSection), QStringLiteral("ServiceCodeB")), QStringLiteral("274"));
    EXPECT_TRUE(ConstantTimeEquals(QByteArray("abc"), QByteArray("abc")));
    EXPECT_FALSE(ConstantTimeEquals(QByteArray("abc"), QByteArray("abd")));
    // Inputs of different lengths compare unequal.
    EXPECT_FALSE(ConstantTimeEquals(QByteArray("abc"), QByteArray("ab")));
}

TEST(PasswordPrompt, TheLayoutUnitsAndTheDialog)
{
    EnsureGuiApp();
    // Rounds a*b/c half away from zero, for example 7*180/4 = 315 exactly and 13*14/8 = 22.75 →
    // 23. A divisor of 0 gives 0 instead of failing.
    EXPECT_EQ(MulDivRound(7, 180, 4), 315);
    EXPECT_EQ(MulDivRound(5, 1, 2), 3);   // halves away from zero
    EXPECT_EQ(MulDivRound(-5, 1, 2), -3);
    EXPECT_EQ(MulDivRound(13, 14, 8), 23); // 22.75
    EXPECT_EQ(MulDivRound(1, 1, 0), 0);
    // The prompt's face is "Tahoma", then the faces of the interface language.
    const QFont appFont = QApplication::font();
    QFont interfaceFont = appFont;
    interfaceFont.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Thai")});
    QApplication::setFont(interfaceFont);
    // Puts the application font back at scope exit, even when an ASSERT returns early.
    struct RestoreFont {
        QFont font;
        ~RestoreFont() { QApplication::setFont(font); }
    } restore{appFont};
    QFont font = interfaceFont;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Thai")});
    font.setPixelSize(11);
    const QSize unit = MeasureAverageCharSize(font);
    QString letters;
    for (char c = 'A'; c <= 'Z'; ++c)
        letters += QLatin1Char(c);
    for (char c = 'a'; c <= 'z'; ++c)
        letters += QLatin1Char(c);
    // The average width is the advance of the 52 letters divided by 52 with integer division; the
    // height is the font's full line height.
    EXPECT_EQ(unit.width(), QFontMetrics(font).horizontalAdvance(letters) / 52);
    EXPECT_EQ(unit.height(), QFontMetrics(font).height());

    // OK returns the typed text (up to 255 characters, shown as '*')
    QString seen;
    // MaintenancePasswordPrompt blocks in its own modal loop, so this zero-delay timer runs inside
    // it and finds the form as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), QStringLiteral("MaintenancePasswordPrompt"));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Password..."));
        EXPECT_EQ(form->font().families(), font.families());
        // 180 dialog units at 4 units per average character: with an average width of 6 px, the
        // form is 270 px wide.
        EXPECT_EQ(form->width(), MulDivRound(unit.width(), 180, 4));
        auto* edit = form->findChild<QLineEdit*>(QStringLiteral("tntedt_Password"));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->maxLength(), 255);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        // The incoming value is shown preselected, so typing replaces it.
        EXPECT_EQ(edit->selectedText(), QStringLiteral("old"));
        // Setting 300 characters is cut to the edit's maximum length of 255, and that is the text
        // OK hands back.
        edit->setText(QString(300, QLatin1Char('x')));
        seen = edit->text();
        form->findChild<QPushButton*>(QStringLiteral("btn_OK"))->click();
    });
    QString value = QStringLiteral("old");
    EXPECT_EQ(MaintenancePasswordPrompt(QStringLiteral("Password..."), QStringLiteral("Please Enter the Password"), value,
                                        QLatin1Char('*')),
              kPromptOk);
    EXPECT_EQ(value, QString(255, QLatin1Char('x')));
    EXPECT_EQ(seen.size(), 255);

    // Cancel returns 2 and an empty text
    QTimer::singleShot(0, [] {
        // Checks for null so that a missing prompt fails the EXPECT on the return value instead of
        // crashing here.
        if (QWidget* form = QApplication::activeModalWidget())
            form->findChild<QPushButton*>(QStringLiteral("btn_Cancel"))->click();
    });
    value = QStringLiteral("kept?");
    EXPECT_EQ(MaintenancePasswordPrompt(QStringLiteral("Password..."), QStringLiteral("Text"), value, QLatin1Char('*')),
              kPromptCancel);
    // Cancel empties the caller's text even though it held a value on entry.
    EXPECT_TRUE(value.isEmpty());
}

TEST_F(GateTest, EachMenuAcceptsItsOwnCodes)
{
    open();
    struct Case {
        const char* action;
        const char* code;
        bool opens;
        MaintenanceDialog kind;
        AccessCode expected;
    };
    // Each row pairs a menu action and a typed code with whether the dialog opens and which
    // AccessCode reaches it. For example, "quendar" opens Firmware as Factory but is refused by
    // Parameter.
    const Case cases[] = {
        {"tntmntm_Parameter", "503", true, MaintenanceDialog::DeviceList, AccessCode::ServiceA}, // DeviceListMode 0
        {"tntmntm_Parameter", "274", true, MaintenanceDialog::DeviceList, AccessCode::ServiceB}, // DeviceListMode 1
        {"tntmntm_Parameter", "quendar", false, MaintenanceDialog::DeviceList, AccessCode::None},
        {"tntmntm_Firmware", "503", true, MaintenanceDialog::Firmware, AccessCode::ServiceA},
        {"tntmntm_Firmware", "quendar", true, MaintenanceDialog::Firmware, AccessCode::Factory},
        {"tntmntm_AdvancedOption", "503", false, MaintenanceDialog::Advance, AccessCode::None},
        {"tntmntm_AdvancedOption", "274", true, MaintenanceDialog::Advance, AccessCode::ServiceB},
        {"tntmntm_ScreenEncryption", "quendar", true, MaintenanceDialog::Encryption, AccessCode::Factory},
        {"tntmntm_Fontconfiguration", "quendar", true, MaintenanceDialog::FontConfiguration, AccessCode::Factory},
        {"tntmntm_LOGOconfiguration1", "274", true, MaintenanceDialog::ScreenLogo, AccessCode::ServiceB},
        {"tntmntm_LOGOconfiguration1", "Quendar", false, MaintenanceDialog::ScreenLogo, AccessCode::None},
    };
    // The name of screen 0, expected as the caption prefix of the per-screen dialogs.
    const QString name = jStr(w->store().screen(0), "Screen_name");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.code);
        opened.clear();
        prompt.messages.clear();
        // The fixture's answers to the password prompt; an empty list stands for Cancel, as in the
        // last step below.
        codes = {QString::fromLatin1(c.code)};
        trigger(c.action);
        pump();
        if (!c.opens) {
            EXPECT_TRUE(opened.isEmpty());
            EXPECT_EQ(prompt.messages, QStringList{T("Password Wrong!")});
            continue;
        }
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].kind, c.kind);
        EXPECT_EQ(opened[0].request.code, c.expected);
        EXPECT_TRUE(opened[0].portWhileShown);
        EXPECT_EQ(OpenDialogPort(c.kind), nullptr); // cleared when it closed
        // DeviceList and Advance concern no single screen: they get screen index -1 and keep their
        // own caption. The other gated dialogs get screen 0 and the caption "<name>----Own
        // caption".
        const bool perScreen = c.kind != MaintenanceDialog::DeviceList && c.kind != MaintenanceDialog::Advance;
        EXPECT_EQ(opened[0].request.screenIndex, perScreen ? 0 : -1);
        EXPECT_EQ(opened[0].caption, perScreen ? name + QStringLiteral("----Own caption") : QStringLiteral("Own caption"));
    }
    // Cancel: nothing at all
    opened.clear();
    prompt.messages.clear();
    codes.clear();
    trigger("tntmntm_Firmware");
    pump();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST_F(GateTest, TheUngatedDialogsOpenForTheSelectedScreen)
{
    open();
    // The copy becomes the selected screen, so the ungated dialogs must target its index rather
    // than screen 0.
    const int b = addScreenCopy(QStringLiteral("Second"));
    selectScreen(b);
    for (const char* action : {"tntmntm_Send_TimerONOFF", "tntmntm_Send_Light", "tnttlbtn_AdjustLight", "tntmntm_ScreenStatus"}) {
        SCOPED_TRACE(action);
        opened.clear();
        trigger(action);
        pump();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].request.screenIndex, b);
        EXPECT_EQ(opened[0].request.code, AccessCode::None);
        EXPECT_EQ(opened[0].caption, QStringLiteral("Second----Own caption"));
    }
    // None of these actions asks for a password.
    EXPECT_EQ(passwordPrompts, 0);
    // a dialog that does not exist yet: the operator is told, nothing opens
    RegisterDialogFactory(MaintenanceDialog::TimerOnOff, nullptr);
    // No pump follows, so the "not available" message is given during the trigger itself.
    trigger("tntmntm_Send_TimerONOFF");
    EXPECT_EQ(prompt.messages, QStringList{T("This function is not available in this version.")});
}

TEST_F(GateTest, TheHotKeyNeedsAFourthVersionController)
{
    open();
    // A value of 63 is refused before any prompt appears; 64 below passes the gate.
    w->store().screen(0)["Screen_control"] = 63;
    codes = {QStringLiteral("503")};
    w->WMHotKey();
    pump();
    EXPECT_EQ(passwordPrompts, 0);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(prompt.messages, QStringList{T("Set control card password unit can only be applied after the fourth "
                                              "version of the control card.")});
    prompt.messages.clear();
    w->store().screen(0)["Screen_control"] = 64;
    w->WMHotKey();
    pump();
    EXPECT_EQ(passwordPrompts, 1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].kind, MaintenanceDialog::Encryption);
    // Through the hot key, "503" opens Encryption with ServiceA.
    EXPECT_EQ(opened[0].request.code, AccessCode::ServiceA);
    EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST_F(GateTest, APerScreenGateWithoutAScreenAsksNothingAndOpensNothing)
{
    open();
    // With no current item, no screen is selected.
    w->projectTree()->setCurrentItem(nullptr);
    const QString noScreen = T("Please select a screen in the project tree first.");
    for (const char* action : {"tntmntm_Firmware", "tntmntm_ScreenEncryption", "tntmntm_Fontconfiguration",
                               "tntmntm_LOGOconfiguration1"}) {
        SCOPED_TRACE(action);
        prompt.messages.clear();
        codes = {QStringLiteral("503")};
        trigger(action);
        pump();
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(prompt.messages, QStringList{noScreen});
    }
    // The ungated handlers and the hot key are called directly through member pointers. Each must
    // give the same "select a screen" message without asking for a password.
    for (void (TFrm_Main::*ungated)() : {&TFrm_Main::tntmntm_Send_TimerONOFFClick, &TFrm_Main::tntmntm_Send_LightClick,
                                         &TFrm_Main::tntmntm_ScreenStatusClick, &TFrm_Main::WMHotKey}) {
        prompt.messages.clear();
        (w.get()->*ungated)();
        pump();
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(prompt.messages, QStringList{noScreen});
    }
    EXPECT_EQ(passwordPrompts, 0);
    // the parameters dialog concerns no single screen: it still opens
    codes = {QStringLiteral("503")};
    // DeviceList needs no screen, so it still prompts and opens when nothing is selected.
    trigger("tntmntm_Parameter");
    pump();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].kind, MaintenanceDialog::DeviceList);
}

// "Multi-screens Mode" opens the cluster send dialog through the same opener
// as the other dialogs: modal, for no single screen, captioned as it is; until
// the dialog is part of the program the operator is told it is not available.
TEST_F(GateTest, MultiScreensModeOpensTheClusterDialogOrSaysItIsNotAvailable)
{
    open();
    trigger("tntmntm_MuliSend");
    pump();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].kind, MaintenanceDialog::MuliSelectSend);
    // The cluster dialog targets no single screen, so its caption gets no screen-name prefix.
    EXPECT_EQ(opened[0].request.screenIndex, -1);
    EXPECT_EQ(opened[0].request.code, AccessCode::None);
    EXPECT_EQ(opened[0].caption, QStringLiteral("Own caption"));
    EXPECT_TRUE(opened[0].portWhileShown);
    EXPECT_EQ(OpenDialogPort(MaintenanceDialog::MuliSelectSend), nullptr);
    EXPECT_EQ(passwordPrompts, 0);

    opened.clear();
    prompt.messages.clear();
    // With its factory removed, the same menu entry reports "not available" and opens nothing.
    RegisterDialogFactory(MaintenanceDialog::MuliSelectSend, nullptr);
    trigger("tntmntm_MuliSend");
    pump();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(prompt.messages, QStringList{T("This function is not available in this version.")});
}
