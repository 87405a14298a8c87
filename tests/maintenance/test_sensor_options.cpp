// "Sensors Configurations": opened behind its code, its three switches in
// "Setup.ini" and the main window's sensor zone commands shown by them.
#include "test_dialog_fixture.h"

#include "model/Settings.h"

#include <QCheckBox>
#include <QTabWidget>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class SensorOptionsTest : public DialogTest {
protected:
    QByteArray setupBytes() const
    {
        QByteArray bytes;
        readWholeFile(path(QStringLiteral("Setup.ini")), bytes);
        return bytes;
    }

    IniFile setup() const { return IniFile(path(QStringLiteral("Setup.ini"))); }

    // The dialog through its menu item and the "B" code; body runs while it is shown.
    void openOptions(std::function<void(QWidget*)> body)
    {
        codes = {QStringLiteral("274")};
        whenShown("Frm_Advance", std::move(body));
        trigger("tntmntm_AdvancedOption");
        pump();
        EXPECT_EQ(shownBodies, 1);
        shownBodies = 0;
    }

    // The visibility of the tool button and menu item of each sensor kind.
    std::string shown() const
    {
        std::string s;
        for (auto [button, item] : {std::pair{w->tnttlbtn_Temperature, w->tntmntm_TemperatureArea},
                                    std::pair{w->tnttlbtn_Humidity, w->tntmntm_HumidityArea},
                                    std::pair{w->tnttlbtn_Noise, w->tntmntm_NoiseArea}})
            s += std::string(button->isVisible() ? "B" : "-") + (item->isVisible() ? "M" : "-") + " ";
        return s;
    }
};

} // namespace

TEST_F(SensorOptionsTest, OkStoresTheSwitchesAndShowsTheCommands)
{
    openWithDialogs();
    EXPECT_EQ(shown(), "-- -- -- ");
    openOptions([&](QWidget* d) {
        // No section in the file: nothing ticked; the noise switch only in the file.
        auto* page = control<QTabWidget>(d, "tntpgcntrl_Advance");
        EXPECT_EQ(page->tabText(0), T("Zones Options"));
        EXPECT_EQ(page->widget(0)->objectName(), QStringLiteral("tntbsht_ScreenArea"));
        for (const char* box : {"tntchk_Temperature", "tntchk_Humidity", "tntchk_Noise"})
            EXPECT_FALSE(control<QCheckBox>(d, box)->isChecked()) << box;
        EXPECT_FALSE(control<QCheckBox>(d, "tntchk_Noise")->isEnabled());
        EXPECT_EQ(d->windowTitle(), T("Sensors Configurations"));
        toggle(d, "tntchk_Temperature");
        click(d, "tntbtn_OK");
    });
    IniFile ini = setup();
    EXPECT_EQ(ini.readString(QStringLiteral("Advanvc_Area"), QStringLiteral("bShow_Area_Temperature"), {}), "1");
    EXPECT_EQ(ini.readString(QStringLiteral("Advanvc_Area"), QStringLiteral("bShow_Area_Humidity"), {}), "0");
    EXPECT_EQ(ini.readString(QStringLiteral("Advanvc_Area"), QStringLiteral("bShow_Area_Noise"), {}), "0");
    EXPECT_EQ(shown(), "BM -- -- ");
    // The commands followed the selected screen node: no zone is added there.
    EXPECT_FALSE(w->tnttlbtn_Temperature->isEnabled());
    EXPECT_FALSE(w->tntmntm_TemperatureArea->isEnabled());

    // The next start shows them as stored (the switches are read on show).
    w.reset();
    open();
    EXPECT_EQ(shown(), "BM -- -- ");

    // A noise switch set in the file is shown ticked and kept.
    InstallMaintenanceDialogs(*w);
    ASSERT_TRUE(setup().writeString(QStringLiteral("Advanvc_Area"), QStringLiteral("bShow_Area_Noise"),
                                    QStringLiteral("1")));
    openOptions([&](QWidget* d) {
        EXPECT_TRUE(control<QCheckBox>(d, "tntchk_Temperature")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(d, "tntchk_Noise")->isChecked());
        toggle(d, "tntchk_Temperature");
        toggle(d, "tntchk_Humidity");
        click(d, "tntbtn_OK");
    });
    const SensorZoneOptions stored = ReadSensorZoneOptions(dir.path());
    EXPECT_FALSE(stored.temperature);
    EXPECT_TRUE(stored.humidity);
    EXPECT_TRUE(stored.noise);
    EXPECT_EQ(shown(), "-- BM BM ");
}

TEST_F(SensorOptionsTest, CancelChangesNothing)
{
    openWithDialogs();
    QByteArray before;
    openOptions([&](QWidget* d) {
        before = setupBytes(); // after the code was checked (its salted form is kept in the file)
        toggle(d, "tntchk_Temperature");
        toggle(d, "tntchk_Humidity");
        click(d, "tntbtn_Cancel");
    });
    EXPECT_EQ(setupBytes(), before);
    EXPECT_EQ(shown(), "-- -- -- ");
}

// With no node selected the dialog changes the switches and nothing else:
// the commands keep their state.
TEST_F(SensorOptionsTest, WithoutASelectedNodeOnlyTheSwitchesChange)
{
    openWithDialogs();
    w->projectTree()->setCurrentItem(nullptr);
    ASSERT_EQ(w->projectTree()->currentItem(), nullptr);
    QList<QAction*> commands = w->findChildren<QAction*>();
    commands.removeIf([&](QAction* a) {
        return a == w->tnttlbtn_Humidity || a == w->tntmntm_HumidityArea || a->objectName().isEmpty();
    });
    QStringList before;
    for (QAction* a : commands)
        before << a->objectName() + (a->isEnabled() ? "+" : "-") + (a->isVisible() ? "v" : "h");

    openOptions([&](QWidget* d) {
        toggle(d, "tntchk_Humidity");
        click(d, "tntbtn_OK");
    });
    EXPECT_TRUE(ReadSensorZoneOptions(dir.path()).humidity);
    EXPECT_EQ(shown(), "-- BM -- ");
    QStringList after;
    for (QAction* a : commands)
        after << a->objectName() + (a->isEnabled() ? "+" : "-") + (a->isVisible() ? "v" : "h");
    EXPECT_EQ(after, before);
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();
}
