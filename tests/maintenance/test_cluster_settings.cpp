// The second tab of the cluster send dialog: one timed power and one
// brightness setting stored into the ticked screens by its "Save" buttons,
// with the start times and order checks of the timed power rows. Nothing is
// sent from the tab; the stored keys are what "Timer for switch" sends.
#include "test_cluster_fixture.h"

#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimeEdit>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class ClusterSettingsTest : public ClusterTest {
protected:
    static QTimeEdit* picker(TFrm_MuliSelectSend& d, const char* stem, int row)
    {
        return d.findChild<QTimeEdit*>(QString::fromLatin1(stem) + QString::number(row));
    }
    static QString shown(QTimeEdit* p) { return p->time().toString(QStringLiteral("HH:mm")); }
    // The screen's timed power and brightness keys as stored.
    Json powerAndLight(int s) const
    {
        Json saved = savedScreen(s);
        Json out = Json::object();
        for (auto it = saved.begin(); it != saved.end(); ++it)
            if (it.key().rfind("Screen_Power", 0) == 0 || it.key().rfind("Screen_Light", 0) == 0
                || it.key() == "Screen_AdjustLightMode")
                out[it.key()] = it.value();
        return out;
    }
};

} // namespace

TEST_F(ClusterSettingsTest, TimerRowsStartAndCheckLikeTheTimedPowerDialog)
{
    openWithDialogs();
    withCluster([&](TFrm_MuliSelectSend& d) {
        d.tntpgcntrl_Send->setCurrentIndex(1);
        // the form's own state: timing cancelled, the boxes enabled, the pickers not
        EXPECT_TRUE(d.tntradbtn_UnTimerONOFF->isChecked());
        EXPECT_TRUE(d.findChild<QWidget*>(QStringLiteral("tntchk_TimerONOFF1"))->isEnabled());
        EXPECT_FALSE(picker(d, "tntdtmpckr_TimerON", 1)->isEnabled());
        EXPECT_EQ(d.tntlbl_Information->text(), QStringLiteral("\n") + T("Each two time group") + QStringLiteral("\n")
                                                    + T("can not be nested"));
        toggle(&d, "tntradbtn_TimerONOFF");

        // row 1 alone: 07:00 in both pickers
        toggle(&d, "tntchk_TimerONOFF1");
        EXPECT_TRUE(picker(d, "tntdtmpckr_TimerON", 1)->isEnabled());
        EXPECT_EQ(shown(picker(d, "tntdtmpckr_TimerON", 1)), QStringLiteral("07:00"));
        EXPECT_EQ(shown(picker(d, "tntdtmpckr_TimerOFF", 1)), QStringLiteral("07:00"));
        // OFF 1 before ON 1: the message, and OFF 1 back to 07:00
        picker(d, "tntdtmpckr_TimerOFF", 1)->setTime(QTime(6, 0));
        EXPECT_EQ(prompt.messages, QStringList{T("Off time can not be less than the boot time, please re-edit!")});
        EXPECT_EQ(shown(picker(d, "tntdtmpckr_TimerOFF", 1)), QStringLiteral("07:00"));
        // row 2 starts where row 1 ends
        picker(d, "tntdtmpckr_TimerOFF", 1)->setTime(QTime(8, 15));
        toggle(&d, "tntchk_TimerONOFF2");
        EXPECT_EQ(shown(picker(d, "tntdtmpckr_TimerON", 2)), QStringLiteral("08:15"));
        EXPECT_EQ(shown(picker(d, "tntdtmpckr_TimerOFF", 2)), QStringLiteral("08:15"));
        // OFF 1 into row 2: the group message, corrected to ON 2
        picker(d, "tntdtmpckr_TimerOFF", 2)->setTime(QTime(10, 0));
        picker(d, "tntdtmpckr_TimerON", 2)->setTime(QTime(8, 0));
        EXPECT_EQ(shown(picker(d, "tntdtmpckr_TimerON", 2)), QStringLiteral("08:15")); // not before OFF 1
        prompt.messages.clear();
        picker(d, "tntdtmpckr_TimerOFF", 1)->setTime(QTime(9, 0));
        EXPECT_EQ(prompt.messages, QStringList{T("The group regular set-up time can not be greater than the time set "
                                                 "under the group, please re-edit!")});
        EXPECT_EQ(shown(picker(d, "tntdtmpckr_TimerOFF", 1)), QStringLiteral("08:15"));
        // cancelling disables the whole box
        toggle(&d, "tntradbtn_UnTimerONOFF");
        EXPECT_FALSE(d.findChild<QWidget*>(QStringLiteral("tntchk_TimerONOFF1"))->isEnabled());
    });
}

TEST_F(ClusterSettingsTest, SaveStoresTheTimerIntoTheTickedScreensOnly)
{
    openWithDialogs();
    addScreens(2);
    DocumentStore& st = w->store();
    for (int s = 0; s < 3; ++s) {
        st.screen(s)["Screen_PowertimeEnabled"] = false;
        st.screen(s)["Screen_Powertime2use"] = true;
        st.screen(s)["Screen_Powertime2on"] = "12:00";
        st.screen(s)["Screen_Powertime2off"] = "13:00";
    }
    ASSERT_TRUE(st.saveScreenList());
    const Json untouched = powerAndLight(1);
    withCluster([&](TFrm_MuliSelectSend& d) {
        clickTick(d, node(d, QStringLiteral("S1")));
        d.tntpgcntrl_Send->setCurrentIndex(1);
        toggle(&d, "tntradbtn_TimerONOFF");
        toggle(&d, "tntchk_TimerONOFF1");
        picker(d, "tntdtmpckr_TimerOFF", 1)->setTime(QTime(9, 30));
        click(&d, "tntbtn_Setup_TimerONOFF");
        for (int s : {0, 2}) {
            const Json saved = savedScreen(s);
            EXPECT_EQ(saved["Screen_MuliSendSelectStatus"], true);
            EXPECT_EQ(saved["Screen_PowertimeEnabled"], true);
            EXPECT_EQ(saved["Screen_Powertime1use"], true);
            EXPECT_EQ(saved["Screen_Powertime1on"], "07:00");
            EXPECT_EQ(saved["Screen_Powertime1off"], "09:30");
            // an unticked row keeps the screen's times
            EXPECT_EQ(saved["Screen_Powertime2use"], false);
            EXPECT_EQ(saved["Screen_Powertime2on"], "12:00");
        }
        EXPECT_EQ(powerAndLight(1), untouched);
        EXPECT_EQ(savedScreen(1)["Screen_MuliSendSelectStatus"], false);

        // "Cancel timing on/off": only the flag changes
        const Json before = powerAndLight(0);
        toggle(&d, "tntradbtn_UnTimerONOFF");
        click(&d, "tntbtn_Setup_TimerONOFF");
        Json after = powerAndLight(0);
        EXPECT_EQ(after["Screen_PowertimeEnabled"], false);
        after["Screen_PowertimeEnabled"] = true;
        EXPECT_EQ(after, before);

        // the stored groups are still what "Timer for switch" sends... as the cancel command
        d.tntpgcntrl_Send->setCurrentIndex(0);
        chooseType(d, 4);
        press(d.tnttlbtn_Start);
        ASSERT_TRUE(waitRunEnd(d));
    });
    EXPECT_EQ(payloadsOf(0, 0xA308).size(), 1);
    EXPECT_TRUE(emuOf(1).core().frames().isEmpty());
    // nothing was sent by the tab itself
    EXPECT_TRUE(payloadsOf(0, 0xA301).isEmpty());
}

TEST_F(ClusterSettingsTest, SaveStoresTheBrightnessIntoTheTickedScreens)
{
    openWithDialogs();
    addScreens(1);
    withCluster([&](TFrm_MuliSelectSend& d) {
        d.tntpgcntrl_Send->setCurrentIndex(1);
        // the form's own state: timed, rows unticked at 00:00, every bar at 15
        EXPECT_TRUE(d.tntradbtn_TimerLight->isChecked());
        auto* bar2 = d.findChild<QSlider*>(QStringLiteral("tntrckbr_TimerLight2"));
        EXPECT_EQ(bar2->value(), 15);
        EXPECT_FALSE(bar2->isEnabled());
        EXPECT_EQ(d.findChild<QSlider*>(QStringLiteral("tntrckbr_ManualLight"))->value(), 15);

        // no screen ticked: only the ticks are stored
        const Json before = powerAndLight(0);
        toggle(&d, "tntchk_SelectAll");
        click(&d, "tntbtn_AdjustLight");
        EXPECT_EQ(savedScreen(0)["Screen_MuliSendSelectStatus"], false);
        EXPECT_EQ(powerAndLight(0), before);
        toggle(&d, "tntchk_SelectAll");

        // row 1 ticked at 07:30, level 3; row 2 not ticked but set to 18:00, level 9
        toggle(&d, "tntchk_Timer1");
        EXPECT_TRUE(d.findChild<QSlider*>(QStringLiteral("tntrckbr_TimerLight1"))->isEnabled());
        ChooseByKeys(d.findChild<QComboBox*>(QStringLiteral("tntcombox_Timer_Hour1")), 7);
        ChooseByKeys(d.findChild<QComboBox*>(QStringLiteral("tntcombox_Timer_Second1")), 1);
        d.findChild<QSlider*>(QStringLiteral("tntrckbr_TimerLight1"))->setValue(3);
        d.findChild<QComboBox*>(QStringLiteral("tntcombox_Timer_Hour2"))->setCurrentIndex(18);
        bar2->setValue(9);
        click(&d, "tntbtn_AdjustLight");
        for (int s : {0, 1}) {
            const Json saved = savedScreen(s);
            EXPECT_EQ(saved["Screen_AdjustLightMode"], 1);
            EXPECT_EQ(saved["Screen_LightTime1Use"], true);
            EXPECT_EQ(saved["Screen_LightTime1"], "07:30");
            EXPECT_EQ(saved["Screen_LightValue1"], 3);
            EXPECT_EQ(saved["Screen_LightTime2Use"], false);
            EXPECT_EQ(saved["Screen_LightTime2"], "18:00");
            EXPECT_EQ(saved["Screen_LightValue2"], 9);
            EXPECT_EQ(saved["Screen_LightTime4"], "00:00");
            EXPECT_EQ(saved["Screen_LightValue4"], 15);
        }

        // manual: the mode and the level
        toggle(&d, "tntradbtn_ManualLight");
        EXPECT_EQ(d.lightPanels->tntpnl_Light->currentWidget(), d.lightPanels->tntpnl_ManualLight);
        d.findChild<QSlider*>(QStringLiteral("tntrckbr_ManualLight"))->setValue(4);
        click(&d, "tntbtn_AdjustLight");
        EXPECT_EQ(savedScreen(1)["Screen_AdjustLightMode"], 0);
        EXPECT_EQ(savedScreen(1)["Screen_Light"], 4);
        EXPECT_EQ(savedScreen(1)["Screen_LightValue1"], 3); // the timed rows stay

        // what "Brightness adjustment" then sends: the manual level
        d.tntpgcntrl_Send->setCurrentIndex(0);
        chooseType(d, 5);
        press(d.tnttlbtn_Start);
        ASSERT_TRUE(waitRunEnd(d));
    });
    EXPECT_EQ(payloadsOf(1, 0xA302), QList<QByteArray>{QByteArray::fromHex("a3020102000104")});
}

// A screen whose group is gone stands in the tab's tree at the top level, as
// in the project tree, and takes the settings with the other ticked screens.
TEST_F(ClusterSettingsTest, AScreenWhoseGroupIsGoneTakesTheSettings)
{
    openWithDialogs();
    addScreens(1);
    w->store().screen(1)["ParentIndex"] = 9; // no such group
    ASSERT_TRUE(w->store().saveScreenList());
    withCluster([&](TFrm_MuliSelectSend& d) {
        d.tntpgcntrl_Send->setCurrentIndex(1);
        ASSERT_EQ(d.tnttree_ScreenList->topLevelItemCount(), 2);
        EXPECT_EQ(d.tnttree_ScreenList->topLevelItem(1)->text(0), QStringLiteral("S1"));
        toggle(&d, "tntradbtn_ManualLight");
        d.findChild<QSlider*>(QStringLiteral("tntrckbr_ManualLight"))->setValue(6);
        click(&d, "tntbtn_AdjustLight");
    });
    for (int s : {0, 1}) {
        EXPECT_EQ(savedScreen(s)["Screen_MuliSendSelectStatus"], true) << s;
        EXPECT_EQ(savedScreen(s)["Screen_AdjustLightMode"], 0) << s;
        EXPECT_EQ(savedScreen(s)["Screen_Light"], 6) << s;
    }
}

TEST_F(ClusterSettingsTest, SavingGoesThroughTheEditPathSoEveryViewHearsOfIt)
{
    openWithDialogs();
    addScreens(1);
    for (int s = 0; s < 2; ++s) {
        w->store().screen(s)["Screen_AdjustLightMode"] = 1;
        w->store().screen(s)["Screen_Light"] = 3;
        w->store().screen(s)["Screen_PowertimeEnabled"] = false;
    }
    ASSERT_TRUE(w->store().saveScreenList());
    std::vector<DocumentChange> changes;
    QObject::connect(&w->store(), &DocumentStore::documentChanged, &w->store(),
                     [&changes](const DocumentChange& c) { changes.push_back(c); });
    auto touched = [&changes](int s, const char* key) {
        for (const DocumentChange& c : changes)
            if (c.target == EditTarget::Screen(s) && c.touches(key))
                return true;
        return false;
    };
    withCluster([&](TFrm_MuliSelectSend& d) {
        clickTick(d, node(d, QStringLiteral("S1")));
        d.tntpgcntrl_Send->setCurrentIndex(1);
        toggle(&d, "tntradbtn_ManualLight");
        click(&d, "tntbtn_AdjustLight");
        EXPECT_TRUE(touched(0, "Screen_MuliSendSelectStatus"));
        EXPECT_TRUE(touched(1, "Screen_MuliSendSelectStatus"));
        EXPECT_TRUE(touched(0, "Screen_AdjustLightMode"));
        EXPECT_TRUE(touched(0, "Screen_Light"));
        EXPECT_FALSE(touched(1, "Screen_Light"));
        changes.clear();
        toggle(&d, "tntradbtn_TimerONOFF");
        click(&d, "tntbtn_Setup_TimerONOFF");
        EXPECT_TRUE(touched(0, "Screen_PowertimeEnabled"));
        EXPECT_FALSE(touched(1, "Screen_PowertimeEnabled"));
        for (const DocumentChange& c : changes)
            EXPECT_TRUE(c.saved);
    });
    EXPECT_EQ(savedScreen(0)["Screen_PowertimeEnabled"], true);
}
