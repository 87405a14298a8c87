// The start of the program: the main window, then the hidden conversion
// object, which is the one every program send converts with and follows the
// main window's project folder and interface language.
#include "app/Startup.h"

#include "convert/ProgramFile.h"
#include "link/SendEngine.h"
#include "maintenance/DialogPorts.h"
#include "maintenance/MaintenancePlugin.h"
#include "model/Language.h"
#include "support/FakeGprs.h"
#include "support/FakePrompt.h"
#include "support/SendTestKit.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::test;

TEST(Startup, TheConversionObjectComesWithTheMainWindowAndIsTheOneSendsUse)
{
    EnsureGuiApp();
    SwitchLanguage(1);
    FakePrompt prompt;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MainWindowOptions o;
    o.programFolder = dir.path();
    o.probeSerialPorts = false;
    o.registerHotKey = false;
    o.gprs = std::make_shared<FakeGprs>();
    {
        KestrovaForms forms = CreateKestrovaForms(o);
        ASSERT_TRUE(forms.mainWindow);
        ASSERT_TRUE(forms.conversion);
        TFrm_Main& w = *forms.mainWindow;
        TFrm_parent& conversion = *forms.conversion;
        EXPECT_NE(MaintenancePluginOf(w), nullptr); // the commands are installed
        // and the maintenance dialogs with the password questions and the boot countdown
        for (MaintenanceDialog kind :
             {MaintenanceDialog::Firmware, MaintenanceDialog::AdjustLight, MaintenanceDialog::TimerOnOff,
              MaintenanceDialog::Encryption, MaintenanceDialog::ScreenStatus, MaintenanceDialog::FontConfiguration,
              MaintenanceDialog::ScreenLogo})
            EXPECT_TRUE(HasDialogFactory(kind)) << int(kind);
        EXPECT_TRUE(maintenanceServices().showPasswordStateDialog);
        EXPECT_TRUE(maintenanceServices().showSecondDelay);
        EXPECT_EQ(TFrm_parent::instance(), &conversion);
        EXPECT_EQ(conversion.caption(), QStringLiteral("dllform"));
        EXPECT_EQ(conversion.projectFolder(), w.projectFolder());
        EXPECT_EQ(conversion.uiLanguage(), w.UiLanguage());

        // a language from the menu reaches it
        auto* english = w.findChild<QAction*>(QStringLiteral("tntmntm_Language_English"));
        ASSERT_NE(english, nullptr);
        english->trigger();
        EXPECT_EQ(conversion.uiLanguage(), 1);
        auto* spChina = w.findChild<QAction*>(QStringLiteral("tntmntm_Language_SpChina"));
        ASSERT_NE(spChina, nullptr);
        spChina->trigger();
        EXPECT_EQ(conversion.uiLanguage(), 2);

        // the send engine's converter works on this object
        const QString elsewhere = QDir(dir.path()).filePath(QStringLiteral("elsewhere"));
        const ConvertResult r = DefaultProgramConverter(elsewhere, 0, 0, 7);
        EXPECT_FALSE(r.ok); // no documents there
        EXPECT_EQ(conversion.projectFolder(), elsewhere);
        const ConvertResult ok = DefaultProgramConverter(w.projectFolder(), 0, 0, 7);
        EXPECT_TRUE(ok.ok) << ok.reason.toStdString();
        EXPECT_EQ(conversion.projectFolder(), w.projectFolder());
    }
    SwitchLanguage(1);
}
