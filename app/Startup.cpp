#include "app/Startup.h"

#include "convert/BorderPatterns.h"
#include "convert/ProgramFile.h"
#include "editor/MainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <memory>

namespace kestrova {

int RunKestrova(int argc, char** argv)
{
    // 1. The application.
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kestrova"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
    // 2. Hints stay up long (set on the tool buttons by the main window).
    // 3. The border patterns.
    LoadBorderBitmaps(23, 47);
    // 4. The main window, then the hidden conversion object.
    auto mainWindow = std::make_unique<TFrm_Main>();
    InstallMaintenancePlugin(*mainWindow); // controller commands, send status, access-code gates
    auto conversion = std::make_unique<TFrm_parent>();
    conversion->setProjectFolder(mainWindow->projectFolder());
    conversion->setUiLanguage(mainWindow->UiLanguage());
    // Maximized; the full work area also where no window manager maximizes.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        mainWindow->setGeometry(screen->availableGeometry());
    mainWindow->showMaximized();
    // 5. The message loop, until the main window has closed.
    const int rc = app.exec();
    // The main window goes first (it saves the settings and stops its
    // background work), then the conversion object.
    mainWindow.reset();
    conversion.reset();
    return rc;
}

} // namespace kestrova
