#include "app/Startup.h"

#include "convert/BorderPatterns.h"
#include "convert/ProgramFile.h"
#include "convert/check/TextChecker.h"
#include "maintenance/dialogs/MaintenanceDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace kestrova {

KestrovaForms::KestrovaForms() = default;
KestrovaForms::KestrovaForms(KestrovaForms&&) noexcept = default;
KestrovaForms& KestrovaForms::operator=(KestrovaForms&&) noexcept = default;

KestrovaForms::~KestrovaForms()
{
    mainWindow.reset();
    conversion.reset();
}

KestrovaForms CreateKestrovaForms(const MainWindowOptions& options)
{
    KestrovaForms forms;
    // The main window, then the hidden conversion object.
    forms.mainWindow = std::make_unique<TFrm_Main>(options);
    InstallMaintenancePlugin(*forms.mainWindow); // controller commands, send status, access-code gates
    InstallMaintenanceDialogs(*forms.mainWindow); // the maintenance dialogs, password questions, boot countdown
    forms.conversion = std::make_unique<TFrm_parent>();
    // The object the conversions of the run use: this one, unless something
    // made one before it (then that one is configured, so nothing differs).
    TFrm_parent* conversion = TFrm_parent::instance();
    conversion->setProjectFolder(forms.mainWindow->projectFolder());
    conversion->setUiLanguage(forms.mainWindow->UiLanguage());
    return forms;
}

int RunKestrova(int argc, char** argv)
{
    // 1. The application.
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kestrova"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
    // 2. Hints stay up long (set on the tool buttons by the main window).
    // 3. The border patterns. The text checker starts on its own meanwhile,
    //    ready for the zone previews of the main window.
    LoadBorderBitmaps(23, 47);
    TextChecker::shared().start();
    // 4. The main window, then the hidden conversion object.
    KestrovaForms forms = CreateKestrovaForms();
    TFrm_Main& mainWindow = *forms.mainWindow;
    // Maximized; the full work area also where no window manager maximizes.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        mainWindow.setGeometry(screen->availableGeometry());
    mainWindow.showMaximized();
    // 5. The message loop, until the main window has closed. The forms go
    //    before the application: the main window first, then the conversion
    //    object. The text checker ends with the loop.
    const int code = app.exec();
    TextChecker::shared().stop();
    return code;
}

} // namespace kestrova
