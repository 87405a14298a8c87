#include "screens/logic/Reconcile.h"

#include "model/DocumentStore.h"
#include "model/Programs.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace kestrova {

namespace {

QString canonical(const QString& path)
{
    const QFileInfo fi(path);
    const QString c = fi.canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : c;
}

QString backupPathFor(const QString& path, const QDateTime& now)
{
    const QFileInfo fi(path);
    const QString stem = fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".backup-")
                                           + now.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString suffix = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
    QString candidate = stem + suffix;
    for (int k = 2; QFileInfo::exists(candidate); ++k)
        candidate = stem + QStringLiteral("-%1").arg(k) + suffix;
    return candidate;
}

// A file for a new default document of screen s: "QVLED<address>.pj" or
// "QVLED<address>_<k>.pj", neither on disk nor named by another screen.
QString freshProjectPath(const DocumentStore& store, int s)
{
    QSet<QString> claimed;
    for (int i = 0; i < store.screenCount(); ++i) {
        const QString other = jStr(store.screen(i), "Screen_ProjectName");
        if (i != s && !other.isEmpty())
            claimed.insert(canonical(QDir(store.programFolder()).filePath(other)));
    }
    const int address = jInt(store.screen(s), "Com_address");
    QString path = store.defaultProjectPath(address);
    for (int k = 2; QFileInfo::exists(path) || claimed.contains(canonical(path)); ++k)
        path = store.projectFolder() + QStringLiteral("QVLED%1_%2.pj").arg(address).arg(k);
    return path;
}

bool fitsScreen(const Json& screen, const Json& document)
{
    auto v = [](const Json& o, const char* key) { return jInt64(o, key); };
    return v(screen, "Screen_Width") >= v(document, "Screen_Width")
        && v(screen, "Screen_Height") >= v(document, "Screen_Height")
        && v(screen, "Screen_color") >= v(document, "Screen_color")
        && v(screen, "Screen_control") == v(document, "Screen_control");
}

} // namespace

ReconcileOutcome ReconcileProjects(DocumentStore& store, const QDateTime& now)
{
    ReconcileOutcome out;
    for (int s = 0; s < store.screenCount(); ++s) {
        Json& screen = store.screen(s);
        const QString name = jStr(screen, "Screen_ProjectName");
        if (name.isEmpty() || s >= store.documentCount())
            continue;
        const FoundMedia file = FindMediaFile(store.programFolder(), name);
        if (!file.found)
            continue; // the loader deals with a missing file
        Json& document = store.projectDocument(s);
        if (fitsScreen(screen, document)) {
            for (const char* key : {"Screen_Width", "Screen_Height", "Screen_color"})
                document[key] = jInt(screen, key);
            store.SaveScreenProjectDoc(s);
            continue;
        }
        const QString backup = backupPathFor(file.path, now);
        if (!QFile::rename(file.path, backup)) {
            out.problems << ktr("The program document %1 of screen %2 does not fit the screen's new parameters "
                                "and could not be set aside; the screen keeps it.")
                                .arg(QDir::toNativeSeparators(file.path), jStr(screen, "Screen_name"));
            continue;
        }
        out.backups.append({s, jStr(screen, "Screen_name"), file.path, backup});
        store.setProjectDocument(s, Json::object());
        jSet(screen, "Screen_ProjectName", QString());
    }

    // New default documents in files of their own.
    for (int s = 0; s < store.screenCount(); ++s) {
        Json& screen = store.screen(s);
        if (!jStr(screen, "Screen_ProjectName").isEmpty())
            continue;
        const QString path = freshProjectPath(store, s);
        if (SaveScreenProjectDoc(DefaultProjectDocument(store.settings().programVersion, screen), path))
            jSet(screen, "Screen_ProjectName", path);
        // else the loader makes one (and reports what it cannot write)
    }
    out.saved = store.saveScreenList();
    return out;
}

QString ReconcileReportText(const ReconcileOutcome& outcome)
{
    QStringList lines;
    for (const ReconcileOutcome::Backup& b : outcome.backups)
        lines << ktr("The programs of screen %1 do not fit its new parameters; it starts with a new program "
                     "document. Its old programs are kept in %2.")
                     .arg(b.screenName, QDir::toNativeSeparators(b.backupPath));
    lines << outcome.problems;
    return lines.join(QLatin1Char('\n'));
}

} // namespace kestrova
