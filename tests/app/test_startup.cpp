// The start of the program: the main window, then the hidden conversion
// object, which is the one every program send converts with and follows the
// main window's project folder and interface language.
#include "app/Startup.h"

#include "convert/ProgramFile.h"
#include "link/SendEngine.h"
#include "maintenance/DialogPorts.h"
#include "maintenance/MaintenancePlugin.h"
#include "model/DocumentStore.h"
#include "model/Language.h"
#include "support/FakeGprs.h"
#include "support/FakePrompt.h"
#include "support/SendTestKit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// A run in the folder, without serial probing or the global hot key.
MainWindowOptions optionsFor(const QString& folder)
{
    MainWindowOptions o;
    o.programFolder = folder;
    o.probeSerialPorts = false;
    o.registerHotKey = false;
    o.gprs = std::make_shared<FakeGprs>();
    return o;
}

} // namespace

TEST(Startup, TheConversionObjectComesWithTheMainWindowAndIsTheOneSendsUse)
{
    EnsureGuiApp();
    SwitchLanguage(1);
    FakePrompt prompt;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        KestrovaForms forms = CreateKestrovaForms(optionsFor(dir.path()));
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

TEST(Startup, TemporaryFilesOfSavesCutShortAreRemoved)
{
    EnsureGuiApp();
    FakePrompt prompt;
    QTemporaryDir dir;
    QTemporaryDir elsewhere; // a program document saved outside the program folder
    ASSERT_TRUE(dir.isValid() && elsewhere.isValid());
    const QString document = QDir(elsewhere.path()).filePath(QStringLiteral("Shop.pj"));
    const QStringList leftovers = {QDir(dir.path()).filePath(QStringLiteral("projectlist/screenlist.json.kestrova-save-Ab12Cd")),
                                   QDir(dir.path()).filePath(QStringLiteral("Setup.ini.kestrova-save-Xy34Zw")),
                                   document + QStringLiteral(".kestrova-save-Q1w2E3")};
    {
        KestrovaForms forms = CreateKestrovaForms(optionsFor(dir.path()));
        DocumentStore& store = forms.mainWindow->store();
        ASSERT_GE(store.screenCount(), 1);
        jSet(store.screen(0), "Screen_ProjectName", document);
        ASSERT_TRUE(store.saveScreenList());
        ASSERT_TRUE(store.SaveScreenProjectDoc(0));
    }
    // The program was killed in the middle of three saves.
    for (const QString& f : leftovers) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"half");
    }
    KestrovaForms forms = CreateKestrovaForms(optionsFor(dir.path()));
    for (const QString& f : leftovers)
        EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
    EXPECT_TRUE(QFileInfo::exists(document));
}
