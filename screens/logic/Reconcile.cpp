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
QString freshProjectPath(const DocumentStore& store, const QStringList& names, int s)
{
    QSet<QString> claimed;
    for (int i = 0; i < names.size(); ++i) {
        const QString& other = names[i];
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
    // Every screen's "Screen_ProjectName" as it will be.
    QStringList names;
    for (int s = 0; s < store.screenCount(); ++s)
        names << jStr(store.screen(s), "Screen_ProjectName");

    for (int s = 0; s < store.screenCount(); ++s) {
        const Json& screen = store.screen(s);
        const QString name = names[s];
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
        // A screen that still shows what the file held (a copy waiting for
        // a file of its own) would lose it with the file: it gets its file
        // first, or the document stays where it is.
        if (const DocumentStore::FileRelease release = store.releaseProgramFile(file.path, s); !release.released) {
            out.problems << ktr("The program document %1 of screen %2 does not fit the screen's new parameters and "
                                "was not set aside: the screen %3 still keeps its programs in it, and a copy of them "
                                "could not be made in a file of its own (%4). The screen keeps the document.")
                                .arg(QDir::toNativeSeparators(file.path), jStr(screen, "Screen_name"),
                                     jStr(store.screen(release.screen), "Screen_name"), release.reason);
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
        names[s].clear();
    }

    // New default documents in files of their own.
    for (int s = 0; s < store.screenCount(); ++s) {
        if (!names[s].isEmpty())
            continue;
        const QString path = freshProjectPath(store, names, s);
        if (SaveScreenProjectDoc(DefaultProjectDocument(store.settings().programVersion, store.screen(s)), path))
            names[s] = path;
        // else the loader makes one (and reports what it cannot write)
    }

    // Last, the names in one edit of the screen list (written when one
    // changed, or again when its last save failed).
    std::vector<std::pair<EditTarget, KeyValues>> edits;
    for (int s = 0; s < store.screenCount(); ++s)
        edits.push_back({EditTarget::Screen(s), {{"Screen_ProjectName", toStd(names[s])}}});
    if (edits.empty()) {
        out.saved = true;
        return out;
    }
    const EditResult written = store.EditMany(edits);
    out.saved = written.onDisk();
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
