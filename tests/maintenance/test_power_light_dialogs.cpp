// The timed power and brightness dialogs: every change stored and saved at
// once, nothing written when they are only opened, and "Setup" sending the
// setting the dialog shows (stored as sent once the controller took it).
#include "test_dialog_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimeEdit>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class PowerLightDialogTest : public DialogTest {
protected:
    // Writes each given key and value into screen 0's record, then saves the screen list so the
    // dialog opens on the seeded values and the later byte snapshots start from them. Because this
    // helper returns void, a failed save ASSERT only leaves the helper; the test body goes on.
    void setKeys(const Json& keys)
    {
        for (auto it = keys.begin(); it != keys.end(); ++it)
            w->store().screen(0)[it.key()] = it.value();
        ASSERT_TRUE(w->store().saveScreenList());
    }
    // Builds the object name from the stem and the group number, so stem "tntdtmpckr_TimerON" and
    // group 2 look up "tntdtmpckr_TimerON2"; findChild yields null if no such child exists.
    static QTimeEdit* picker(QWidget* d, const char* stem, int group)
    {
        return d->findChild<QTimeEdit*>(QString::fromLatin1(stem) + QString::number(group));
    }
    // Formats the picker's time as 24-hour "HH:mm", so six in the morning reads "06:00", the same
    // form the record stores.
    static QString shown(QTimeEdit* p) { return p->time().toString(QStringLiteral("HH:mm")); }
    // Text of the dialog's own status label, compared in the tests with the main window's status
    // text.
    static QString pane(QWidget* d) { return d->findChild<QLabel*>(QStringLiteral("rzstspn_Status"))->text(); }
};

} // namespace

TEST_F(PowerLightDialogTest, TimedPowerStoresEveryChangeAndSendsTheShownGroups)
{
    openWithDialogs();
    // Group 1 is unticked, groups 2 and 3 are ticked, and group 3's on time "18:xx" cannot be
    // parsed as a time.
    setKeys({{"Screen_PowertimeEnabled", true},
             {"Screen_Powertime1use", false}, {"Screen_Powertime1on", "01:00"}, {"Screen_Powertime1off", "02:00"},
             {"Screen_Powertime2use", true}, {"Screen_Powertime2on", "12:00"}, {"Screen_Powertime2off", "13:00"},
             {"Screen_Powertime3use", true}, {"Screen_Powertime3on", "18:xx"}, {"Screen_Powertime3off", "23:59"}});
    // Raw bytes of the saved screen list before the dialog opens; comparing against them shows
    // whether opening the dialog wrote anything.
    const QByteArray before = screenListBytes();
    // The body runs once the dialog with this object name is shown, which the trigger at the end
    // of the test causes; every check inside happens while the dialog is open.
    whenShown("tntfrm_TimerONOFF", [&](QWidget* d) {
        // loaded: group 1 unticked and disabled, a time that does not parse shows 07:00
        EXPECT_TRUE(d->findChild<QRadioButton*>(QStringLiteral("tntradbtn_TimerONOFF"))->isChecked());
        // An unticked group keeps its pickers disabled.
        EXPECT_FALSE(picker(d, "tntdtmpckr_TimerON", 1)->isEnabled());
        EXPECT_EQ(shown(picker(d, "tntdtmpckr_TimerON", 2)), QStringLiteral("12:00"));
        EXPECT_EQ(shown(picker(d, "tntdtmpckr_TimerOFF", 2)), QStringLiteral("13:00"));
        // The unparseable "18:xx" appears as 07:00.
        EXPECT_EQ(shown(picker(d, "tntdtmpckr_TimerON", 3)), QStringLiteral("07:00"));
        EXPECT_EQ(screenListBytes(), before); // loading wrote nothing

        // ticking group 1 while group 2 runs from 12:00: both its times 12:00
        toggle(d, "tntchk_TimerONOFF1");
        EXPECT_TRUE(picker(d, "tntdtmpckr_TimerON", 1)->isEnabled());
        EXPECT_EQ(shown(picker(d, "tntdtmpckr_TimerON", 1)), QStringLiteral("12:00"));
        EXPECT_EQ(shown(picker(d, "tntdtmpckr_TimerOFF", 1)), QStringLiteral("12:00"));
        // The ticking stored the use flag and both times together, read back from what was saved.
        Json saved = savedScreen();
        EXPECT_EQ(saved["Screen_Powertime1use"], true);
        EXPECT_EQ(saved["Screen_Powertime1on"], "12:00");
        EXPECT_EQ(saved["Screen_Powertime1off"], "12:00");

        // on 1 back to 06:00 with the arrow key: stored
        auto* on1 = picker(d, "tntdtmpckr_TimerON", 1);
        // Focus and the hour section are both needed so that Key_Down steps the hour rather than
        // the minutes: six presses take 12 down to 6.
        on1->setFocus();
        on1->setCurrentSection(QDateTimeEdit::HourSection);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(on1, Qt::Key_Down);
        EXPECT_EQ(shown(on1), QStringLiteral("06:00"));
        EXPECT_EQ(savedScreen()["Screen_Powertime1on"], "06:00");
        // Moving the on time earlier raises no message.
        EXPECT_TRUE(prompt.messages.isEmpty());

        // off 1 into group 2: the message, corrected to 12:00, stored so
        picker(d, "tntdtmpckr_TimerOFF", 1)->setTime(QTime(12, 30));
        // 12:30 would run into group 2, which starts at 12:00, so the dialog shows this message
        // and puts the off time back.
        EXPECT_EQ(prompt.messages, QStringList{T("The group regular set-up time can not be greater than the time set "
                                                 "under the group, please re-edit!")});
        EXPECT_EQ(shown(picker(d, "tntdtmpckr_TimerOFF", 1)), QStringLiteral("12:00"));
        EXPECT_EQ(savedScreen()["Screen_Powertime1off"], "12:00");

        // "Setup" sends what the dialog shows: group 3's unreadable "18:xx" goes
        // as the 07:00 it shows (the controller refuses it here: the record
        // keeps what it had), and once the controller took it the record
        // holds what was sent
        prompt.messages.clear();
        // The controller is set to refuse the next 0xA301 command, so the record must stay as it
        // was.
        refuse(0xA301, 6);
        click(d, "tntbtn_Setup_TimerONOFF");
        ASSERT_TRUE(waitIdle());
        // A refusal here leaves no message in the prompt list; the joined messages are printed if
        // it does.
        EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();
        // Exactly one 0xA301 frame was captured for the refused send.
        ASSERT_EQ(emu.core().framesOf(0xA301).size(), 1);
        EXPECT_EQ(emu.core().framesOf(0xA301)[0].payload.toHex(),
                  QByteArray::fromHex("A301010D0003" "06001200" "12001300" "07002400").toHex());
        // After the refusal the record still holds the unreadable text, not the 07:00 that was
        // sent.
        EXPECT_EQ(savedScreen()["Screen_Powertime3on"], "18:xx");
        // clearFaults drops the refusal and reset empties the captured frames, so framesOf counts
        // only the send that follows.
        emu.core().clearFaults();
        emu.core().reset();
        click(d, "tntbtn_Setup_TimerONOFF");
        ASSERT_TRUE(waitIdle());
        ASSERT_EQ(emu.core().framesOf(0xA301).size(), 1);
        EXPECT_EQ(emu.core().framesOf(0xA301)[0].payload.toHex(),
                  QByteArray::fromHex("A301010D0003" "06001200" "12001300" "07002400").toHex());
        // Once accepted, group 3's on time is stored as the 07:00 that went out.
        EXPECT_EQ(savedScreen()["Screen_Powertime3on"], "07:00");
        // The off time stays stored as "23:59"; only its sent form differs.
        EXPECT_EQ(savedScreen()["Screen_Powertime3off"], "23:59");

        // group 3 set by the operator, then sent; an off time of 23:59 goes as 24:00
        emu.core().reset();
        // A programmatic setTime is stored like a key press, and the next send carries 19:00 for
        // group 3.
        picker(d, "tntdtmpckr_TimerON", 3)->setTime(QTime(19, 0));
        click(d, "tntbtn_Setup_TimerONOFF");
        ASSERT_TRUE(waitIdle());
        ASSERT_EQ(emu.core().framesOf(0xA301).size(), 1);
        EXPECT_EQ(emu.core().framesOf(0xA301)[0].payload.toHex(),
                  QByteArray::fromHex("A301010D0003" "06001200" "12001300" "19002400").toHex());
        EXPECT_EQ(pane(d), statusText()); // no brightness dialog is open

        // unticking stores only the tick; the times stay and are not sent
        toggle(d, "tntchk_TimerONOFF2");
        // Unticking group 2 stores its use flag as false while its times stay as they were.
        saved = savedScreen();
        EXPECT_EQ(saved["Screen_Powertime2use"], false);
        EXPECT_EQ(saved["Screen_Powertime2on"], "12:00");
        emu.core().reset();
        click(d, "tntbtn_Setup_TimerONOFF");
        ASSERT_TRUE(waitIdle());
        // The expected payload is shorter than before: group 2's times are left out, and groups 1
        // and 3 remain.
        EXPECT_EQ(emu.core().framesOf(0xA301)[0].payload.toHex(),
                  QByteArray::fromHex("A3010109000206001200" "19002400").toHex());

        // "Cancel timing on/off": stored, every row disabled, the cancel command sent
        toggle(d, "tntradbtn_UnTimerONOFF");
        // The cancel radio button stores the enabled flag as false right away.
        EXPECT_EQ(savedScreen()["Screen_PowertimeEnabled"], false);
        EXPECT_FALSE(d->findChild<QWidget*>(QStringLiteral("tntchk_TimerONOFF1"))->isEnabled());
        EXPECT_FALSE(picker(d, "tntdtmpckr_TimerON", 1)->isEnabled());
        emu.core().reset();
        click(d, "tntbtn_Setup_TimerONOFF");
        ASSERT_TRUE(waitIdle());
        // The cancel sends a 0xA308 frame of its own rather than a 0xA301 group list.
        ASSERT_EQ(emu.core().framesOf(0xA308).size(), 1);
        EXPECT_EQ(emu.core().framesOf(0xA308)[0].payload.toHex(), QByteArray("a308010000"));
        EXPECT_EQ(pane(d), statusText());
        EXPECT_TRUE(statusText().endsWith(T(" Successfully!")));
    });
    trigger("tntmntm_Send_TimerONOFF");
    // Checks that the dialog body ran exactly once, so a dialog that never opened cannot pass
    // silently.
    EXPECT_EQ(shownBodies, 1);
}

TEST_F(PowerLightDialogTest, SetupWithNoGroupTickedSendsAnEmptyList)
{
    openWithDialogs();
    setKeys({{"Screen_PowertimeEnabled", false}, {"Screen_Powertime1use", false}, {"Screen_Powertime2use", false},
             {"Screen_Powertime3use", false}});
    whenShown("tntfrm_TimerONOFF", [&](QWidget* d) {
        // With timed power off, the group rows start disabled.
        EXPECT_FALSE(d->findChild<QWidget*>(QStringLiteral("tntchk_TimerONOFF2"))->isEnabled());
        toggle(d, "tntradbtn_TimerONOFF");
        EXPECT_TRUE(d->findChild<QWidget*>(QStringLiteral("tntchk_TimerONOFF2"))->isEnabled());
        // Choosing timed power enables the tick boxes, but an unticked group's pickers stay
        // disabled.
        EXPECT_FALSE(picker(d, "tntdtmpckr_TimerON", 2)->isEnabled());
        // ticking group 2 alone: 07:00 twice
        toggle(d, "tntchk_TimerONOFF2");
        EXPECT_EQ(savedScreen()["Screen_Powertime2on"], "07:00");
        EXPECT_EQ(savedScreen()["Screen_Powertime2off"], "07:00");
        // Unticking again leaves no group ticked when Setup is pressed.
        toggle(d, "tntchk_TimerONOFF2");
        click(d, "tntbtn_Setup_TimerONOFF");
        ASSERT_TRUE(waitIdle());
        ASSERT_EQ(emu.core().framesOf(0xA301).size(), 1);
        // An empty list still goes as an 0xA301 frame, not as the cancel command.
        EXPECT_EQ(emu.core().framesOf(0xA301)[0].payload.toHex(), QByteArray("a30101010000"));
    });
    trigger("tntmntm_Send_TimerONOFF");
    EXPECT_EQ(shownBodies, 1);
}

TEST_F(PowerLightDialogTest, BrightnessStoresEveryChangeAndSendsTheShownSetting)
{
    openWithDialogs();
    // Timed mode (1) with only row 3 ticked, at 07:15 and level 8; row 4 holds the non-time
    // "junk".
    setKeys({{"Screen_AdjustLightMode", 1}, {"Screen_Light", 3},
             {"Screen_LightTime1Use", false}, {"Screen_LightTime1", "10:30"}, {"Screen_LightValue1", 5},
             {"Screen_LightTime2Use", false}, {"Screen_LightTime2", "00:00"}, {"Screen_LightValue2", 0},
             {"Screen_LightTime3Use", true}, {"Screen_LightTime3", "07:15"}, {"Screen_LightValue3", 8},
             {"Screen_LightTime4Use", false}, {"Screen_LightTime4", "junk"}, {"Screen_LightValue4", 15}});
    const QByteArray before = screenListBytes();
    // These lambdas look up a row's combo box or slider the same way picker does, from a stem plus
    // the row number.
    auto combo = [](QWidget* d, const char* stem, int row) {
        return d->findChild<QComboBox*>(QString::fromLatin1(stem) + QString::number(row));
    };
    auto bar = [](QWidget* d, int row) {
        return d->findChild<QSlider*>(QStringLiteral("tntrckbr_TimerLight") + QString::number(row));
    };
    whenShown("tntfrm_AdjustLight", [&](QWidget* d) {
        // loaded: "10:30" selects 10 and 30; a time off the half hours shows its half hour
        EXPECT_EQ(d->findChild<QStackedWidget*>(QStringLiteral("tntpnl_Light"))->currentWidget()->objectName(),
                  QStringLiteral("tntpnl_TimerLight"));
        EXPECT_EQ(combo(d, "tntcombox_Timer_Hour", 1)->currentText(), QStringLiteral("10"));
        EXPECT_EQ(combo(d, "tntcombox_Timer_Second", 1)->currentText(), QStringLiteral("30"));
        EXPECT_FALSE(combo(d, "tntcombox_Timer_Hour", 1)->isEnabled());
        // 07:15 is not a half-hour step, so row 3 shows 07:00.
        EXPECT_EQ(combo(d, "tntcombox_Timer_Hour", 3)->currentText(), QStringLiteral("07"));
        EXPECT_EQ(combo(d, "tntcombox_Timer_Second", 3)->currentText(), QStringLiteral("00"));
        EXPECT_TRUE(bar(d, 3)->isEnabled());
        EXPECT_EQ(bar(d, 3)->value(), 8);
        EXPECT_EQ(screenListBytes(), before); // loading wrote nothing

        // rows at 06:30 (level 3) and 18:30 (level 10), row 3 unticked
        toggle(d, "tntchk_Timer3");
        EXPECT_FALSE(bar(d, 3)->isEnabled());
        Json saved = savedScreen();
        EXPECT_EQ(saved["Screen_LightTime3Use"], false);
        // Unticking stores the row's time as the dialog shows it, 07:00, not the loaded 07:15.
        EXPECT_EQ(saved["Screen_LightTime3"], "07:00"); // the row as it shows
        EXPECT_EQ(saved["Screen_LightValue3"], 8);
        toggle(d, "tntchk_Timer1");
        // Index 6 of the hour list stores "06:30"; the minutes keep the 30 loaded for row 1.
        combo(d, "tntcombox_Timer_Hour", 1)->setCurrentIndex(6);
        EXPECT_EQ(savedScreen()["Screen_LightTime1"], "06:30");
        // setValue on the slider is stored just as a key press would be.
        bar(d, 1)->setValue(3);
        toggle(d, "tntchk_Timer2");
        combo(d, "tntcombox_Timer_Hour", 2)->setCurrentIndex(18);
        // Row 2 loaded as 00:00; hour index 18 and minute index 1 make it "18:30", as saved below.
        combo(d, "tntcombox_Timer_Second", 2)->setCurrentIndex(1);
        bar(d, 2)->setFocus();
        // Row 2 loaded at level 0, so ten Right presses bring it to 10.
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(bar(d, 2), Qt::Key_Right);
        saved = savedScreen();
        EXPECT_EQ(saved["Screen_LightTime2Use"], true);
        EXPECT_EQ(saved["Screen_LightTime2"], "18:30");
        EXPECT_EQ(saved["Screen_LightValue2"], 10);
        EXPECT_EQ(saved["Screen_LightValue1"], 3);

        click(d, "tntbtn_AdjustLight");
        ASSERT_TRUE(waitIdle());
        ASSERT_EQ(emu.core().framesOf(0xA302).size(), 1); // the brightness payload opens with A3 02
        // Expected level table: 48 entries, with indices 13 to 36 (24 entries) at 3 and the other
        // 24 at 10.
        QByteArray levels(48, char(10));
        for (int s = 13; s < 37; ++s)
            levels[s] = char(3);
        EXPECT_EQ(emu.core().framesOf(0xA302)[0].payload.toHex(),
                  (QByteArray::fromHex("A302013200" "0200") + levels).toHex());
        EXPECT_EQ(pane(d), statusText());

        // manual: the bar at its right end stores 15, "Setup" sends it
        toggle(d, "tntradbtn_ManualLight");
        EXPECT_EQ(d->findChild<QStackedWidget*>(QStringLiteral("tntpnl_Light"))->currentWidget()->objectName(),
                  QStringLiteral("tntpnl_ManualLight"));
        auto* manual = d->findChild<QSlider*>(QStringLiteral("tntrckbr_ManualLight"));
        manual->setFocus();
        // End moves the slider to its maximum, which the next lines expect to be stored as 15.
        QTest::keyClick(manual, Qt::Key_End);
        saved = savedScreen();
        EXPECT_EQ(saved["Screen_AdjustLightMode"], 0);
        EXPECT_EQ(saved["Screen_Light"], 15);
        emu.core().reset();
        click(d, "tntbtn_AdjustLight");
        ASSERT_TRUE(waitIdle());
        ASSERT_EQ(emu.core().framesOf(0xA302).size(), 1);
        // The manual payload ends in the single level byte 0f, the 15 on the bar.
        EXPECT_EQ(emu.core().framesOf(0xA302)[0].payload.toHex(), QByteArray("a30201020001" "0f"));
        EXPECT_TRUE(pane(d).endsWith(T(" Successfully!")));
    });
    trigger("tnttlbtn_AdjustLight");
    EXPECT_EQ(shownBodies, 1);
}

TEST_F(PowerLightDialogTest, BrightnessTheDialogCannotShowIsSentAsShownAndStoredOnceConfirmed)
{
    openWithDialogs();
    struct Case {
        const char* what;
        Json keys;
        QByteArray payload; // what "Setup" sends: what the dialog shows
        Json stored;        // what the record holds once the controller took it
    };
    // Expected table for the second case: indices 0 to 12 at 15 and indices 13 to 47 at 4.
    QByteArray timed(48, char(15));
    for (int s = 13; s < 48; ++s)
        timed[s] = char(4);
    // Each case seeds a value the dialog cannot show as stored, gives the payload built from what
    // it shows instead, and gives the keys the record must hold after acceptance; only those keys
    // are compared.
    const Case cases[] = {
        {"a manual level above 15", {{"Screen_AdjustLightMode", 0}, {"Screen_Light", 99}},
         QByteArray::fromHex("A30201020001" "0F"), {{"Screen_AdjustLightMode", 0}, {"Screen_Light", 15}}},
        {"a timed level above 15 and a time that is no time of day",
         {{"Screen_AdjustLightMode", 1}, {"Screen_LightTime1Use", true}, {"Screen_LightTime1", "25:99"},
          {"Screen_LightValue1", 99}, {"Screen_LightTime2Use", true}, {"Screen_LightTime2", "06:30"},
          {"Screen_LightValue2", 4}},
         QByteArray::fromHex("A302013200" "0200") + timed,
         {{"Screen_LightTime1", "00:00"}, {"Screen_LightValue1", 15}, {"Screen_LightValue2", 4}}},
        {"a mode that is neither (the timed panel shows)",
         {{"Screen_AdjustLightMode", 7}, {"Screen_Light", 2}, {"Screen_LightTime1Use", false},
          {"Screen_LightTime2Use", false}},
         QByteArray::fromHex("A302013200" "0200") + QByteArray(48, char(15)), {{"Screen_AdjustLightMode", 1}}},
    };
    for (const Case& c : cases) {
        // Labels any failure inside this iteration with the case description.
        SCOPED_TRACE(c.what);
        // Rows 3 and 4 are unticked before every case; keys set by an earlier case otherwise
        // remain, which is why the third case unticks rows 1 and 2 itself.
        setKeys({{"Screen_LightTime3Use", false}, {"Screen_LightTime4Use", false}});
        setKeys(c.keys);
        // Clears the refusal and the frames left by the previous case.
        emu.core().clearFaults();
        emu.core().reset();
        whenShown("tntfrm_AdjustLight", [&](QWidget* d) {
            // refused by the controller: sent as shown, nothing stored
            const QByteArray before = screenListBytes();
            refuse(0xA302, 6);
            click(d, "tntbtn_AdjustLight");
            ASSERT_TRUE(waitIdle());
            ASSERT_EQ(emu.core().framesOf(0xA302).size(), 1);
            EXPECT_EQ(emu.core().framesOf(0xA302)[0].payload.toHex(), c.payload.toHex());
            // A refused send leaves the saved bytes exactly as they were.
            EXPECT_EQ(screenListBytes(), before);
            // taken: the record holds what was sent
            emu.core().clearFaults();
            emu.core().reset();
            click(d, "tntbtn_AdjustLight");
            ASSERT_TRUE(waitIdle());
            ASSERT_EQ(emu.core().framesOf(0xA302).size(), 1);
            EXPECT_EQ(emu.core().framesOf(0xA302)[0].payload.toHex(), c.payload.toHex());
            EXPECT_TRUE(pane(d).endsWith(T(" Successfully!")));
            const Json saved = savedScreen();
            // Only the keys listed in stored are compared; the key name is printed with any
            // mismatch.
            for (auto it = c.stored.begin(); it != c.stored.end(); ++it)
                EXPECT_EQ(saved[it.key()], it.value()) << it.key();
        });
        // Opens the dialog anew for each case; the count of 3 below shows all three bodies ran.
        trigger("tntmntm_Send_Light");
    }
    EXPECT_EQ(shownBodies, 3);
}

TEST_F(PowerLightDialogTest, AnEditMadeWhileTheControllerHasNotAnsweredStands)
{
    openWithDialogs();
    // stored 99 (the dialog shows 15); the controller answers 1.5 s late
    setKeys({{"Screen_AdjustLightMode", 0}, {"Screen_Light", 99}, {"Screen_RealityReadWaitTimeOut", 3000}});
    emu.core().addDelay(0xA302, 1500);
    whenShown("tntfrm_AdjustLight", [&](QWidget* d) {
        auto* manual = d->findChild<QSlider*>(QStringLiteral("tntrckbr_ManualLight"));
        ASSERT_NE(manual, nullptr);
        // The out-of-range 99 appears on the slider as 15.
        EXPECT_EQ(manual->value(), 15);
        click(d, "tntbtn_AdjustLight");
        // Slot 0 is still busy right after the click, so the edits below happen before the answer
        // arrives.
        ASSERT_TRUE(w->sendStateList().isBusy(0));
        // meanwhile the operator moves the bar to 8: stored at once
        manual->setFocus();
        // Seven Left presses take the bar from 15 to 8.
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(manual, Qt::Key_Left);
        EXPECT_EQ(manual->value(), 8);
        EXPECT_EQ(savedScreen()["Screen_Light"], 8);
        ASSERT_TRUE(w->sendStateList().isBusy(0)); // the answer has not come yet

        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone);
        ASSERT_EQ(emu.core().framesOf(0xA302).size(), 1);
        // The frame carries the 15 shown at the click, not the later 8.
        EXPECT_EQ(emu.core().framesOf(0xA302)[0].payload.toHex(), QByteArray("a30201020001" "0f"));
        EXPECT_TRUE(pane(d).endsWith(T(" Successfully!")));
        // the confirmation of 15 leaves the newer 8, on disk and on the bar
        EXPECT_EQ(savedScreen()["Screen_Light"], 8);
        EXPECT_EQ(savedScreen()["Screen_AdjustLightMode"], 0);
        EXPECT_EQ(manual->value(), 8);
    });
    trigger("tnttlbtn_AdjustLight");
    EXPECT_EQ(shownBodies, 1);
}

TEST_F(PowerLightDialogTest, EveryChangeGoesThroughTheEditPathSoEveryViewHearsOfIt)
{
    openWithDialogs();
    setKeys({{"Screen_AdjustLightMode", 0}, {"Screen_Light", 3}, {"Screen_PowertimeEnabled", false}});
    std::vector<DocumentChange> changes;
    // Records every documentChanged signal; the store is the context object for the connection.
    QObject::connect(&w->store(), &DocumentStore::documentChanged, &w->store(),
                     [&changes](const DocumentChange& c) { changes.push_back(c); });
    whenShown("tntfrm_AdjustLight", [&](QWidget* d) {
        auto* manual = d->findChild<QSlider*>(QStringLiteral("tntrckbr_ManualLight"));
        manual->setFocus();
        // One Right press moves the level from 3 to 4.
        QTest::keyClick(manual, Qt::Key_Right);
    });
    trigger("tntmntm_Send_Light");
    // Choosing timed power stores its enabled flag as true.
    whenShown("tntfrm_TimerONOFF", [&](QWidget* d) { toggle(d, "tntradbtn_TimerONOFF"); });
    trigger("tntmntm_Send_TimerONOFF");
    EXPECT_EQ(shownBodies, 2);
    // Exactly two changes, one per edit, so opening either dialog emitted none.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].target, EditTarget::Screen(0));
    EXPECT_EQ(changes[0].keys, QStringList{QStringLiteral("Screen_Light")});
    // The second change carries only the timed-power flag.
    EXPECT_EQ(changes[1].keys, QStringList{QStringLiteral("Screen_PowertimeEnabled")});
    EXPECT_EQ(savedScreen()["Screen_Light"], 4);
    EXPECT_EQ(savedScreen()["Screen_PowertimeEnabled"], true);
}

TEST_F(PowerLightDialogTest, TheDialogsSpeakTheLanguageInUseAndKeepTheScreensName)
{
    openWithDialogs();
    // The screen's name, read before the dialog opens, is the prefix expected in its caption.
    const QString name = jStr(w->store().screen(0), "Screen_name");
    whenShown("tntfrm_AdjustLight", [&](QWidget* d) {
        auto* manual = d->findChild<QRadioButton*>(QStringLiteral("tntradbtn_ManualLight"));
        EXPECT_EQ(manual->text(), QStringLiteral("Manual adjustment"));
        // the language changes while the dialog is open: its texts follow, the caption keeps the screen's name
        SwitchLanguage(10);
        // Processes pending events so the dialog has applied the new language before its texts are
        // checked.
        pump();
        EXPECT_EQ(manual->text(), QStringLiteral("Manuelle Einstellung"));
        // The caption is the screen name, then "----", then the translated title.
        EXPECT_EQ(d->windowTitle(), name + QStringLiteral("----Helligkeitseinstellung"));
        EXPECT_EQ(d->findChild<QWidget*>(QStringLiteral("tntbtn_AdjustLight"))->property("text").toString(),
                  QStringLiteral("Einstellen"));
        SwitchLanguage(1);
        pump();
        // Switching back restores the English title while keeping the same screen name.
        EXPECT_EQ(d->windowTitle(), name + QStringLiteral("----Brightness adjustment"));
    });
    trigger("tntmntm_Send_Light");
    EXPECT_EQ(shownBodies, 1);
}
