// Closing the main window while a request whose result waits for the
// controller runs ("Set password" here): the closing question says the
// program waits for it, a request already sent is given its reply wait and a
// confirmation is written to disk; one that stays unanswered is named to the
// operator; one still in its handshake is stopped before anything of it is
// sent. The closing stays bounded.
#include "test_dialog_fixture.h"

#include <QElapsedTimer>

using namespace kestrova;
using namespace kestrova::test;

namespace {

struct ClosingCase {
    const char* name;
    int replyWaitMs;      // the screen's reply wait
    int pingDelayMs;      // the handshake's answer comes this late (0: at once)
    int commandDelayMs;   // the answer to "Set password" comes this late (-1: never)
    int closingWaitMs;    // how long the closing waits at most
    bool commandSent;     // "Set password" reached the controller before the closing
    bool stored;          // the new password is the screen's on disk afterwards
    bool unknown;         // the operator is told that the outcome is unknown
    int maxClosingMs;     // the closing took less than this: far less than the wait a fault would take
};

void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

class ClosingRequestTest : public DialogTest, public ::testing::WithParamInterface<ClosingCase> {};

} // namespace

TEST_P(ClosingRequestTest, ARequestWhoseResultWaitsIsGivenItsReplyWaitAtClosing)
{
    const ClosingCase& c = GetParam();
    openWithDialogs();
    Json& screen = w->store().screen(0);
    screen["Screen_PA1"] = "abc123";
    screen["Screen_PA2"] = "";
    screen["Screen_PA"] = 2;
    screen["Screen_RealityReadWaitTimeOut"] = c.replyWaitMs;
    ASSERT_TRUE(w->store().saveScreenList());
    const QString name = jStr(screen, "Screen_name");
    if (c.pingDelayMs > 0)
        emu.core().addDelay(0xA200, c.pingDelayMs, -1);
    if (c.commandDelayMs >= 0) {
        emu.core().addDelay(0xA210, c.commandDelayMs, -1);
    } else {
        FaultRule never;
        never.command = 0xA210;
        never.times = -1;
        never.action = FaultAction::Drop;
        emu.core().addFault(never);
    }
    MaintenancePluginOf(*w)->statusHandler().setClosingWait(c.closingWaitMs);

    // "Set password" pressed, the dialog closed at once
    codes = {QStringLiteral("503")};
    whenShown("tntfrm_Encryption", [&](QWidget* d) {
        type(d, "tntedt_NewPassword", QStringLiteral("New123"));
        type(d, "tntedt_NewPassword2", QStringLiteral("New123"));
        click(d, "tntbtn_OK");
        d->close();
    });
    trigger("tntmntm_ScreenEncryption");
    ASSERT_EQ(shownBodies, 1);
    ASSERT_TRUE(w->sendStateList().isBusy(0));
    if (c.commandSent)
        ASSERT_TRUE(WaitFor([&] { return emu.core().countOf(0xA210) == 1; }, 5000));
    else
        ASSERT_TRUE(WaitFor([&] { return emu.core().countOf(0xA200) >= 1; }, 5000));
    ASSERT_TRUE(w->sendStateList().isBusy(0)); // no answer yet

    // the closing question says that the program waits for it
    prompt.messages.clear();
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(w->close());
    const qint64 took = t.elapsed();
    ASSERT_FALSE(prompt.messages.isEmpty());
    const QString question = prompt.messages.first();
    EXPECT_TRUE(question.contains(
        T("Screen \"%1\": the program waits for the controller to confirm \"%2\" before it exits.")
            .arg(name, T("Set password"))))
        << question.toStdString();
    EXPECT_FALSE(question.contains(QStringLiteral("will be stopped"))) << question.toStdString();
    EXPECT_TRUE(question.endsWith(T("Continue to exit Kestrova 2016?")));

    // bounded, and nothing outlives the window
    EXPECT_LT(took, c.maxClosingMs);
    EXPECT_EQ(w->sendStateList().runningCount(), 0);
    // "Set password" went out at most once: no repetition after the closing began
    EXPECT_EQ(emu.core().countOf(0xA210), c.commandSent ? 1 : 0);

    const Json saved = savedScreen();
    EXPECT_EQ(jStr(saved, "Screen_PA1"), c.stored ? QStringLiteral("New123") : QStringLiteral("abc123"));
    EXPECT_EQ(jInt(saved, "Screen_PA"), 2);

    const QString unknown =
        T("Screen \"%1\": the controller did not confirm \"%2\" before the program closed, so whether it carried it "
          "out is unknown. The program keeps the screen's settings as they were: check them at the screen the next "
          "time you connect to it, and send \"%2\" again if needed.")
            .arg(name, T("Set password"));
    EXPECT_TRUE(unknown.contains(QStringLiteral("send \"") + T("Set password")));
    EXPECT_EQ(prompt.messages.contains(unknown), c.unknown) << prompt.messages.join('|').toStdString();
    EXPECT_EQ(prompt.messages.size(), c.unknown ? 2 : 1) << prompt.messages.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Closing, ClosingRequestTest,
    ::testing::Values(
        // the controller took it and answers 1.5 s later: the closing waits for the answer (not
        // for the reply wait of 30 s) and stores it
        ClosingCase{"AnswersLate", 30000, 0, 1500, 45000, true, true, false, 10000},
        // no answer within the reply wait: one wait (not the closing's 45 s), no repetition, the
        // operator is told
        ClosingCase{"NeverAnswers", 1000, 0, -1, 45000, true, false, true, 10000},
        // a reply wait longer than the closing waits: stopped at the closing's bound (not after the
        // reply wait of 30 s), the operator is told
        ClosingCase{"OutlastsTheClosingWait", 30000, 0, -1, 500, true, false, true, 10000},
        // still in the handshake: stopped at once (not when the handshake is answered 30 s later),
        // "Set password" never sent, nothing unknown
        ClosingCase{"StillInTheHandshake", 45000, 30000, 0, 45000, false, false, false, 10000}),
    [](const ::testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });
