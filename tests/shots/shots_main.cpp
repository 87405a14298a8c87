// kestrova_shots --list | kestrova_shots <scene> <out.png>
#include "Shots.h"

#include "convert/BorderPatterns.h"
#include "model/IniFile.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

namespace kestrova::shots {

static std::map<std::string, SceneFn>& scenes()
{
    static std::map<std::string, SceneFn> all;
    return all;
}

bool registerScene(const char* name, SceneFn fn)
{
    scenes()[name] = std::move(fn);
    return true;
}

void writeLanguage(const QString& folder, int language)
{
    IniFile(QDir(folder).filePath(QStringLiteral("Setup.ini")))
        .writeString(QStringLiteral("Other"), QStringLiteral("Language"), QString::number(language));
}

} // namespace kestrova::shots

using namespace kestrova::shots;

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const auto& [name, fn] : scenes())
            std::printf("%s\n", name.c_str());
        return 0;
    }
    if (argc != 3 || !scenes().count(argv[1])) {
        std::fprintf(stderr, "usage: %s --list | <scene> <out.png>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kestrova"));
    kestrova::LoadBorderBitmaps(23, 47);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir base(QDir::temp().filePath(QStringLiteral("kestrova-shots/") + QString::fromLocal8Bit(argv[1])));
    base.removeRecursively();
    QDir().mkpath(base.path());

    ShotContext ctx;
    ctx.folder = base.path();
    // The scene runs inside the event loop, so a scene may open a modal
    // dialog (its exec() keeps running while the grab below fires); the
    // grab is timed from the end of the scene, with the settle time it set.
    auto grab = [&] {
        QWidget* w = ctx.target;
        if (!w)
            w = QApplication::activeModalWidget();
        if (!w)
            w = QApplication::activeWindow();
        if (!w) {
            const auto tops = QApplication::topLevelWidgets();
            for (QWidget* t : tops)
                if (t->isVisible())
                    w = t;
        }
        int rc = 1;
        if (w) {
            QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
            const QRect r = w->frameGeometry();
            const QPixmap shot = screen->grabWindow(0, r.x(), r.y(), r.width(), r.height());
            rc = shot.save(out) ? 0 : 1;
            std::fprintf(stderr, "%s: %dx%d -> %s\n", argv[1], r.width(), r.height(), argv[2]);
        } else {
            std::fprintf(stderr, "%s: no window to take\n", argv[1]);
        }
        std::fflush(nullptr);
        ::_exit(rc); // the scene's windows and nested loops are simply left
    };
    QTimer::singleShot(0, [&] {
        scenes()[argv[1]](ctx);
        QTimer::singleShot(ctx.settleMs + 200, grab);
    });
    return app.exec();
}
