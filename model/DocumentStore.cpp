/*
 * Keeps the screen list document, one program document per screen and the shared-program document,
 * all held under a project folder inside the program folder. ReadDeviceSP loads them in a fixed
 * order: the screen list or a default one, each screen's program document (optionally read ahead
 * on worker threads), copies for screens that named another screen's file, fresh program
 * identities for copied screens, a write of the list when it changed, and last the shared
 * programs. A file that cannot be read is renamed aside or recorded in m_keepAside, which blocks
 * every later write to it. Warnings are queued and signalled as they arise. Accessors return a
 * scratch or empty object for an invalid index, so callers never index past an array.
 */
#include "model/DocumentStore.h"

#include "model/FileUtil.h"
#include "model/Overlap.h"
#include "model/Programs.h"
#include "model/ScreenList.h"
#include "model/SharedPrograms.h"
#include "model/Zones.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <thread>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace kestrova {

namespace {

QString withSlash(QString folder)
{
    // Example: "C:\data" becomes "C:/data/". An empty folder becomes "./".
    folder = QDir::fromNativeSeparators(folder);
    if (folder.isEmpty())
        folder = QStringLiteral("./");
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool isArrayOfObjects(const Json& v)
{
    // An empty array counts as an array of objects.
    if (!v.is_array())
        return false;
    for (const Json& e : v)
        if (!e.is_object())
            return false;
    return true;
}

// A key that is missing is fine (it reads as empty); one that is there must be an array of objects.
bool optionalObjectArray(const Json& o, const char* key)
{
    const Json* v = jFind(o, key);
    // A null value is taken as missing.
    return !v || v->is_null() || isArrayOfObjects(*v);
}

bool validScreenList(const Json& d)
{
    return d.is_object() && optionalObjectArray(d, kScreenListKey) && optionalObjectArray(d, kGroupScreenListKey);
}

bool validProjectDocument(const Json& d)
{
    // "Project" may be absent or null, which the load then turns into an empty array.
    if (!d.is_object())
        return false;
    const Json* p = jFind(d, "Project");
    return !p || p->is_null() || IsValidProgramList(*p);
}

bool validSharedDocument(const Json& d)
{
    if (!d.is_object())
        return false;
    const Json* p = jFind(d, "SharedProgram");
    return !p || p->is_null() || IsValidProgramList(*p);
}

// Makes the arrays a reader relies on exist.
void normaliseScreenList(Json& d)
{
    // Every later reader of the screen list can then take both arrays without checking for them.
    jArrMut(d, kScreenListKey);
    jArrMut(d, kGroupScreenListKey);
}

// Fills only the first "%s" and then the first "%d". Example: "%s controller supports a maximum %d
// program!" with "X" and 8 gives "X controller supports a maximum 8 program!".
QString fillPrintf(QString text, const QString& s, int d)
{
    const int ps = text.indexOf(QLatin1String("%s"));
    if (ps >= 0)
        text.replace(ps, 2, s);
    const int pd = text.indexOf(QLatin1String("%d"));
    if (pd >= 0)
        text.replace(pd, 2, QString::number(d));
    return text;
}

} // namespace

// ---- Files ---------------------------------------------------------------------

bool IsValidProgramList(const Json& programs)
{
    // Checks only the shape a load relies on: each program is an object, its zone and frame lists
    // are arrays of objects when present, and each zone's file list, as fileList finds it, is one
    // too.
    if (!isArrayOfObjects(programs))
        return false;
    KeyFinder fileList("Area_lstfile");
    for (const Json& p : programs) {
        if (!optionalObjectArray(p, "Pro_lstArea") || !optionalObjectArray(p, "Pro_tagFrameSetting"))
            return false;
        for (const Json& a : jArr(p, "Pro_lstArea")) {
            const Json* files = fileList.in(a);
            if (files && !files->is_null() && !isArrayOfObjects(*files))
                return false;
        }
    }
    return true;
}

FoundMedia FindMediaFile(const QString& programFolder, const QString& storedPath)
{
    FoundMedia r;
    if (storedPath.isEmpty())
        return r;
    const QString folder = withSlash(programFolder);
    // A relative name is taken from the program folder, and an absolute one as it stands.
    const QString direct = QDir::isRelativePath(storedPath) ? folder + storedPath : storedPath;
    if (QFileInfo(direct).isFile()) {
        r.found = true;
        r.path = direct;
        return r;
    }
    // Stored names may use either separator. When there is none, cut is -1 and the whole name is
    // kept.
    const qsizetype cut = std::max(storedPath.lastIndexOf(QLatin1Char('\\')), storedPath.lastIndexOf(QLatin1Char('/')));
    const QString name = storedPath.mid(cut + 1);
    // A name that ends in a separator has no file part and is not searched for.
    if (name.isEmpty())
        return r;
    // When the stored place has no file, the base name is tried in these subfolders in turn, and
    // the first hit wins. Example: a missing "D:\old\clip.mp4" is tried as Documents/clip.mp4,
    // then Documents/Movie/clip.mp4, and so on.
    static const char* const folders[] = {"Documents/", "Documents/Movie/", "projectlist/", "projectlist/Config/", "AutoFit/"};
    for (const char* sub : folders) {
        const QString candidate = folder + QLatin1String(sub) + name;
        if (QFileInfo(candidate).isFile()) {
            r.found = true;
            r.path = candidate;
            return r;
        }
    }
    return r;
}

bool SaveScreenProjectDoc(const Json& document, const QString& fileName, QString* error)
{
    if (fileName.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("Kestrova", "No file name");
        return false;
    }
    // The whole document is written in one atomic write.
    return writeFileAtomic(fileName, dumpJsonBytes(document), error);
}

// ---- Project tree ----------------------------------------------------------------

bool IsScreenNodeKind(int k) { return k == 3 || k == 23; }
bool IsProgramNodeKind(int k) { return (k >= 6 && k <= 9) || k == 24; }
bool IsZoneNodeKind(int k) { return (k >= 10 && k <= 16) || (k >= 19 && k <= 22) || k == 25 || k == 26; }

namespace {

QStringList onlineListEntries(const QString& listText)
{
    // Splits on runs of whitespace, commas, semicolons, bars and NUL, dropping empty pieces.
    // Example: "A1, B2;;C3" gives A1, B2 and C3.
    static const QRegularExpression separators(QStringLiteral("[\\s,;|\\x{0}]+"));
    return listText.split(separators, Qt::SkipEmptyParts);
}

} // namespace

bool OnlineListHas(const QString& listText, const QString& id)
{
    // The id must match a whole entry exactly; an empty id is never present.
    const QString wanted = id.trimmed();
    if (wanted.isEmpty())
        return false;
    return onlineListEntries(listText).contains(wanted);
}

QString NetworkOnlineListText(const QStringList& announcedIds)
{
    // An announced id may hold spaces, commas and the like, but never a line
    // break that could match a screen: one id per line, as announced.
    QStringList ids;
    // Ids with no network key are left out of the list.
    for (const QString& id : announcedIds)
        if (!NetworkIdKey(id).isEmpty())
            ids << id;
    return ids.join(QLatin1Char('\n'));
}

bool NetworkOnlineListHas(const QString& listText, const QString& screenId)
{
    // NetworkIdMatches, with the screen's id put into its field once.
    const QString field = QString::fromLatin1(NetworkIdKey(screenId));
    // A screen id without a key matches no entry.
    if (field.isEmpty())
        return false;
    for (const QString& entry : listText.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (MatchNetworkIdField(entry, screenId, field) != NetworkIdMatch::None)
            return true;
    return false;
}

int ScreenNodeKind(const Json& screen, const QString& gprsOnline, const QString& networkOnline)
{
    const int mode = jInt(screen, "Screen_SendMode");
    const int serverMode = jInt(screen, "Net_ServerMode");
    // Serial and WiFi screens always count as online, and so do network screens in server mode 0.
    // GPRS screens need their Gprs_id in the GPRS list, and network screens in server mode 1 need
    // their Network_ID in the network list. Every other mode is offline.
    const bool online = mode == SendModeSerial || mode == SendModeWiFi
        || (mode == SendModeGprs && OnlineListHas(gprsOnline, jStr(screen, "Gprs_id")))
        || (mode == SendModeNetwork && serverMode == 0)
        || (mode == SendModeNetwork && serverMode == 1
            && NetworkOnlineListHas(networkOnline, jStr(screen, "Network_ID")));
    return online ? NodeScreenOnline : NodeScreenOffline;
}

int ProgramNodeKind(const Json& program)
{
    const int style = jInt(program, "Pro_showstyle");
    // The show style is used as the node kind only when it is one of the program kinds.
    return IsProgramNodeKind(style) ? style : NodeNoKind;
}

int ProjectTreeLayout::groupNodeOf(int absoluteIndex) const
{
    // A linear search that returns the first node with this id, or -1.
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].absoluteIndex == absoluteIndex)
            return int(i);
    return -1;
}

int ProjectTreeLayout::screenGroupId(int s) const
{
    if (s < 0 || s >= int(screenParent.size()))
        return -1;
    const int node = screenParent[size_t(s)];
    // -1 covers a screen index out of range, a top-level screen and a parent node that does not
    // exist.
    return node < 0 || node >= int(groups.size()) ? -1 : groups[size_t(node)].absoluteIndex;
}

ProjectTreeLayout BuildProjectTreeLayout(const Json& doc)
{
    ProjectTreeLayout t;
    const Json& groups = jArr(doc, kGroupScreenListKey);
    // Groups are placed level by level, so a parent at a lower level already has its node when its
    // children are read. The loop stops at the first level that has no group, so groups above a
    // gap in the levels are never placed.
    for (int level = 0; level <= 255; ++level) {
        bool any = false;
        for (size_t g = 0; g < groups.size(); ++g) {
            if (jInt64(groups[g], "Level") != level)
                continue;
            // A group left out for a missing parent still counts as present at its level.
            any = true;
            GroupNodeInfo n;
            n.group = int(g);
            n.absoluteIndex = jInt(groups[g], "AbsoluteIndex");
            n.level = level;
            n.text = jStr(groups[g], "Text");
            // A parent id of 0 stands for the top level, at any level.
            const int parentId = level > 0 ? jInt(groups[g], "ParentIndex") : 0;
            if (parentId != 0) {
                n.parentNode = t.groupNodeOf(parentId);
                if (n.parentNode < 0)
                    continue; // no node to hang it under
            }
            // Node indices follow the order in which groups are placed, not their order in the
            // document.
            t.groups.push_back(n);
        }
        if (!any)
            break;
    }
    const Json& screens = jArr(doc, kScreenListKey);
    t.screenParent.reserve(screens.size());
    for (const Json& s : screens) {
        const int parent = jInt(s, "ParentIndex");
        // A ParentIndex of 0 puts the screen at the top. One that names no placed group also gives
        // -1.
        t.screenParent.push_back(parent == 0 ? -1 : t.groupNodeOf(parent));
    }
    return t;
}

// ---- DocumentStore ----------------------------------------------------------------

DocumentStore::DocumentStore(const QString& programFolder, const ControllerTypeTable& catalogue, QObject* parent)
    : QObject(parent), m_programFolder(withSlash(programFolder)), m_catalogue(catalogue)
{
    // Empty documents stand in until ReadDeviceSP loads the files.
    m_screenList = EmptyScreenListDocument(m_settings.programVersion);
    m_shared = EmptySharedProgramDocument(m_settings.programVersion);
}

QString DocumentStore::projectFolder() const { return m_programFolder + QLatin1String(kProjectFolderName) + QLatin1Char('/'); }
QString DocumentStore::screenListPath() const { return projectFolder() + QLatin1String(kScreenListFileName); }
QString DocumentStore::sharedProgramPath() const { return projectFolder() + QLatin1String(kSharedProgramFileName); }
QString DocumentStore::defaultProjectPath(int comAddress) const
{
    // Example: Com_address 3 gives "QVLED3.pj" in the project folder.
    return projectFolder() + QStringLiteral("QVLED%1.pj").arg(comAddress);
}

void DocumentStore::warn(const QString& text)
{
    // Kept until takeWarnings and signalled at once.
    m_warnings << text;
    Q_EMIT warningRaised(text);
}

bool DocumentStore::fail(const QString& text, QString* failure)
{
    // A caller that passes failure reports the text itself, so no warning is raised. The result is
    // false in both cases.
    if (failure)
        *failure = text;
    else
        warn(text);
    return false;
}

QStringList DocumentStore::takeWarnings()
{
    QStringList w;
    // The swap leaves the queue empty for the next warnings.
    w.swap(m_warnings);
    return w;
}

Json& DocumentStore::scratch()
{
    // Each call returns a fresh empty object, so writes through an invalid index land in a
    // throwaway. Any reference taken from an earlier call sees it reset.
    m_scratch = Json::object();
    return m_scratch;
}

const Json& DocumentStore::emptyObject()
{
    static const Json empty = Json::object();
    return empty;
}

bool DocumentStore::writeDocument(const QString& path, const QByteArray& bytes, bool ownerOnly, QString* failure)
{
    QString text;
    // A file that could not be read is never overwritten, so its content stays on disk.
    if (m_keepAside.contains(canonicalPath(path))) {
        text = QCoreApplication::translate("Kestrova", "%1 was not saved: the file there could not be read and is kept as it is.").arg(QDir::toNativeSeparators(path));
    } else {
        QString error;
        if (writeFileAtomic(path, bytes, &error, ownerOnly))
            return true;
        text = QCoreApplication::translate("Kestrova", "%1 could not be saved: %2").arg(QDir::toNativeSeparators(path), error);
    }
    return fail(text, failure);
}

void DocumentStore::setAsideBadFile(const QString& path)
{
    // An empty result means the rename failed.
    const QString aside = renameAside(path);
    if (!aside.isEmpty()) {
        warn(QCoreApplication::translate("Kestrova", "%1 could not be read and was renamed to %2; defaults are used in its place.")
                 .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside)));
    } else {
        // The file could not be moved, so it is protected from every later write in its place.
        m_keepAside.insert(canonicalPath(path));
        warn(QCoreApplication::translate("Kestrova", "%1 could not be read; defaults are used in its place and the file is kept as it is.")
                 .arg(QDir::toNativeSeparators(path)));
    }
}

void DocumentStore::readAhead(const QStringList& paths)
{
    // Reading and parsing are the bulk of a load and touch nothing of the
    // store: each document is done on a worker of its own, and the load
    // then takes the results in its usual order.
    std::vector<ReadAhead> results(size_t(paths.size()));
    // Each worker takes the next free index from the shared counter. Each slot of results is
    // written by exactly one worker, and all threads are joined before the slots are read.
    std::atomic<qsizetype> next{0};
    const QString folder = m_programFolder;
    auto work = [&] {
        MediaCache found; // each worker looks names up on its own
        for (qsizetype i = next++; i < paths.size(); i = next++) {
            ReadAhead& r = results[size_t(i)];
            try {
                r.read = readWholeFile(paths[i], r.bytes, &r.error);
                // "prepared" is set only for a valid project document, after "Project" is made to
                // exist and media names are resolved with this worker's own cache.
                r.parsed = r.read && parseJsonLenient(r.bytes, r.document);
                // What the load does next with a valid document, done while it is at hand.
                if (r.parsed && validProjectDocument(r.document)) {
                    jArrMut(r.document, "Project");
                    resolveMediaFiles(r.document, folder, found);
                    r.prepared = true;
                }
                r.done = true;
            } catch (...) {
                // The slot is cleared, so done is false and the result is not kept.
                r = ReadAhead(); // read again by readDocument
            }
        }
    };
    // The calling thread is one of the workers. Example: 3 paths on 16 cores gives min(3, 8) = 3
    // workers, so 2 threads are started. A report of 0 cores still gives 1 worker.
    const int workers = int(std::min<qsizetype>(paths.size(), std::clamp(int(std::thread::hardware_concurrency()), 1, 8)));
    std::vector<std::thread> threads;
    for (int t = 1; t < workers; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    // Only finished slots are kept, keyed by path for readDocument to take.
    for (qsizetype i = 0; i < paths.size(); ++i)
        if (results[size_t(i)].done)
            m_readAhead.emplace(paths[i], std::move(results[size_t(i)]));
}

bool DocumentStore::readDocument(const QString& path, Json& out, bool (*valid)(const Json&), QByteArray* raw,
                                 bool* prepared)
{
    if (prepared)
        *prepared = false;
    ReadAhead r;
    // A read-ahead result is used once and removed.
    if (auto it = m_readAhead.find(path); it != m_readAhead.end()) {
        r = std::move(it->second);
        m_readAhead.erase(it);
    } else {
        r.read = readWholeFile(path, r.bytes, &r.error);
        r.parsed = r.read && parseJsonLenient(r.bytes, r.document);
    }
    QByteArray& bytes = r.bytes;
    if (!r.read) {
        // Whatever is in it, it is not replaced while it cannot be read.
        m_keepAside.insert(canonicalPath(path));
        warn(QCoreApplication::translate("Kestrova", "%1 could not be opened: %2").arg(QDir::toNativeSeparators(path), r.error));
        return false;
    }
    Json& doc = r.document;
    // A prepared result is already validated, but it is accepted only when the caller asks for
    // preparation with the project validator. Any other validator checks the document again.
    if (r.prepared && prepared && valid == validProjectDocument) {
        *prepared = true;
    } else if (!r.parsed || !valid(doc)) {
        // A document that does not parse or has the wrong shape is moved aside, and the caller
        // falls back to defaults.
        setAsideBadFile(path);
        return false;
    }
    out = std::move(doc);
    // The raw bytes let the caller compare later writes with what is on disk.
    if (raw)
        *raw = std::move(bytes);
    return true;
}

// ---- Loading ------------------------------------------------------------------------

void DocumentStore::ReadDeviceSP()
{
    // Clears the state of the previous load before anything is read.
    m_keepAside.clear();
    m_mediaFound.clear();
    m_failingSaves.clear();
    const QString folder = projectFolder();
    // A folder that cannot be made only warns; the load goes on in memory.
    if (!QDir().mkpath(folder))
        warn(QCoreApplication::translate("Kestrova", "The folder %1 could not be created; the documents are kept in memory only.").arg(QDir::toNativeSeparators(folder)));

    m_replacedSrcs.clear();
    m_documentOwners.clear();
    m_copiedDocuments.clear();
    m_unwrittenFiles.clear(); // every name comes from the file again
    m_madeFiles.clear();
    loadScreenList();

    const int n = screenCount();
    m_docs.clear();
    SettledCopies settled;
    if (n > 0) {
        QStringList documents;
        // Collects each found document path once, so a file shared by screens is read ahead once.
        for (int s = 0; s < n; ++s) {
            const QString stored = jStr(screen(s), "Screen_ProjectName");
            const FoundMedia f = stored.isEmpty() ? FoundMedia() : FindMediaFile(m_programFolder, stored);
            if (f.found && !documents.contains(f.path))
                documents << f.path;
        }
        if (m_settings.readAhead)
            readAhead(documents);
        // One slot per screen, filled in screen order. The first screen to name a file becomes its
        // owner.
        m_docs.resize(size_t(n));
        for (int s = 0; s < n; ++s)
            loadProjectDocument(s);
        // Read-ahead results that no screen took are dropped.
        m_readAhead.clear();
        settled = settleCopiedScreens();
    }
    // These records only matter while the load runs.
    m_replacedSrcs.clear();
    m_documentOwners.clear();
    m_copiedDocuments.clear();

    // The screen list is written once, and only when it differs from the file.
    // When it cannot be, the files this load made for its screens go again:
    // no list names them, and the next load makes them anew.
    const QByteArray bytes = screenListBytes();
    QString listFailure;
    // m_screenListOnDisk holds the bytes as read, so an unchanged list is not written again.
    if (bytes != m_screenListOnDisk) {
        if (writeDocument(screenListPath(), bytes, true, &listFailure)) {
            noteScreenListOnDisk(bytes);
        } else {
            // Each removed file is recorded as unwritten under its screen's id.
            for (const MadeFile& made : std::as_const(m_madeFiles)) {
                QFile::remove(made.file.path);
                m_unwrittenFiles.insert(made.screenSrc, made.file);
            }
        }
    }
    m_madeFiles.clear();
    tellCopiedScreens(std::move(settled), listFailure);

    loadSharedPrograms();
    // Media names are looked up afresh on the next load.
    m_mediaFound.clear();
    m_loaded = true;
    Q_EMIT documentsLoaded();
}

void DocumentStore::loadScreenList()
{
    const QString path = screenListPath();
    m_screenListOnDisk.clear();
    Json doc;
    bool ok = false;
    // With no file, or one that fails to read, the catalogue default is used. m_screenListOnDisk
    // then stays empty, so the list is written at the end of the load unless its path is kept
    // aside.
    if (QFileInfo(path).isFile())
        ok = readDocument(path, doc, validScreenList, &m_screenListOnDisk);
    if (!ok) {
        DefaultScreenInput in;
        in.programVersion = m_settings.programVersion;
        in.firstComPortName = m_settings.firstComPortName;
        doc = DefaultScreenListDocument(m_catalogue, in);
    }
    normaliseScreenList(doc);
    m_screenList = std::move(doc);
    // Screens are found by their "Screen_src": a copied record gets one of its own.
    m_replacedSrcs = MakeScreenSrcsDistinct(screenList());
    // What the file names for each screen, whatever the load makes of it.
    m_listedFiles.clear();
    // Filled only from a list actually read; a default list records no names.
    if (ok)
        for (const Json& scr : screenList())
            m_listedFiles.insert(jStr(scr, "Screen_src"), jStr(scr, "Screen_ProjectName"));
}

void DocumentStore::loadProjectDocument(int s)
{
    Json& scr = screen(s);
    const QString stored = jStr(scr, "Screen_ProjectName");
    if (!stored.isEmpty()) {
        const FoundMedia f = FindMediaFile(m_programFolder, stored);
        if (!f.found) {
            // The name is cleared, so makeDefaultProjectDocument below picks a default file.
            jSet(scr, "Screen_ProjectName", QString());
            warn(QCoreApplication::translate("Kestrova", "The program document %1 of screen %2 was not found; a new one is made.")
                     .arg(QDir::toNativeSeparators(stored), jStr(scr, "Screen_name")));
        } else {
            // A file found in another place replaces the stored name with the path it was found
            // at.
            if (f.path != stored)
                jSet(scr, "Screen_ProjectName", f.path);
            // Two screens never write one file: the second gets a copy of its own.
            if (const auto owner = m_documentOwners.constFind(canonicalPath(f.path));
                owner != m_documentOwners.constEnd() && owner.value() != s) {
                copyDocumentOfScreen(s, owner.value());
                return;
            }
            Json doc;
            bool prepared = false;
            // A file that fails to read or validate falls through to a default document.
            if (QFileInfo(f.path).isFile() && readDocument(f.path, doc, validProjectDocument, nullptr, &prepared)) {
                // A document prepared during read-ahead already has its array and resolved media
                // names.
                if (!prepared) {
                    jArrMut(doc, "Project");
                    resolveMediaFiles(doc);
                }
                m_docs[size_t(s)] = std::move(doc);
                m_documentOwners.insert(canonicalPath(f.path), s);
                return;
            }
        }
    }
    makeDefaultProjectDocument(s);
}

QString DocumentStore::unclaimedDefaultPath(int s, bool unused, const QString& taken) const
{
    // The default name, unless another screen's document already lives there.
    const int address = jInt(screen(s), "Com_address");
    // Collects the files claimed by every other screen and by taken, compared as canonical paths.
    QSet<QString> claimed;
    if (!taken.isEmpty())
        claimed.insert(canonicalPath(taken));
    for (int i = 0; i < screenCount(); ++i) {
        if (i == s)
            continue;
        const QString other = jStr(screen(i), "Screen_ProjectName");
        if (!other.isEmpty())
            claimed.insert(canonicalPath(other));
    }
    QString path = defaultProjectPath(address);
    // Tries QVLED<address>.pj, then QVLED<address>_2.pj, _3 and so on. With unused set, names that
    // already exist on disk are also passed over. Example: address 5 with QVLED5.pj claimed gives
    // QVLED5_2.pj.
    for (int k = 2; claimed.contains(canonicalPath(path)) || (unused && QFileInfo::exists(path)); ++k)
        path = projectFolder() + QStringLiteral("QVLED%1_%2.pj").arg(address).arg(k);
    return path;
}

void DocumentStore::makeDefaultProjectDocument(int s)
{
    Json& scr = screen(s);
    const QString path = unclaimedDefaultPath(s);
    jSet(scr, "Screen_ProjectName", path);
    if (QFileInfo(path).isFile()) {
        // A document that is already there is adopted, never replaced.
        Json doc;
        // When the file there cannot be read, readDocument moves it aside or protects it, and a
        // default document is used.
        if (readDocument(path, doc, validProjectDocument)) {
            jArrMut(doc, "Project");
            resolveMediaFiles(doc);
            m_docs[size_t(s)] = std::move(doc);
            m_documentOwners.insert(canonicalPath(path), s);
            return;
        }
    }
    m_docs[size_t(s)] = DefaultProjectDocument(m_settings.programVersion, scr);
    // The list names the new file once it is written; till then no file.
    if (!QFileInfo::exists(path))
        writeNewFileOfLoad(s, QString());
    m_documentOwners.insert(canonicalPath(path), s);
}

bool DocumentStore::writeNewFileOfLoad(int s, const QString& onDisk, QString* failure)
{
    const QString src = jStr(screen(s), "Screen_src");
    const UnwrittenFile file{jStr(screen(s), "Screen_ProjectName"), onDisk};
    // On success the file is listed among the load's made files, which are removed again if the
    // screen list cannot be written. On failure onDisk is the name the list keeps until the file
    // is written.
    if (writeDocument(file.path, dumpJsonBytes(m_docs[size_t(s)]), false, failure)) {
        m_unwrittenFiles.remove(src);
        m_madeFiles.append({src, file});
        return true;
    }
    m_unwrittenFiles.insert(src, file);
    return false;
}

void DocumentStore::copyDocumentOfScreen(int s, int owner)
{
    // The screen before it keeps the file; this one shows the same programs
    // as before, from a file that no other screen names and none holds yet
    // (written when the load settles the copies).
    const QString path = unclaimedDefaultPath(s, true);
    jSet(screen(s), "Screen_ProjectName", path);
    // Till that file is written, the list names the file it shares.
    m_unwrittenFiles.insert(jStr(screen(s), "Screen_src"), {path, jStr(screen(owner), "Screen_ProjectName")});
    // The programs are copied in memory; settleCopiedScreens gives them identities of their own.
    m_docs[size_t(s)] = m_docs[size_t(owner)];
    m_documentOwners.insert(canonicalPath(path), s);
    m_copiedDocuments << s;
}

namespace {

// A name as the messages about copied screens quote it.
QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

} // namespace

DocumentStore::SettledCopies DocumentStore::settleCopiedScreens()
{
    SettledCopies settled;
    // A screen whose record was copied (its Screen_src replaced) is settled even when its file was
    // not shared.
    QList<int> copies = m_copiedDocuments;
    for (const ReplacedScreenSrc& r : m_replacedSrcs) {
        settled.renamed << quoted(jStr(screen(r.screen), "Screen_name"));
        if (!copies.contains(r.screen))
            copies << r.screen;
    }
    // Settled in screen order, which also orders the messages.
    std::sort(copies.begin(), copies.end());
    for (const int s : copies) {
        // A screen without a program document has nothing to settle.
        if (s >= documentCount())
            continue;
        // Programs are found by their "Pro_idname" across screens, and the
        // programs of a copy are copies of those of its original: each gets
        // an identity of its own, so that nothing done to one reaches the
        // other. The share lists name the screens that share a program by
        // their "Screen_src", and those still mean the screen they meant: a
        // shared program whose list names this screen keeps its identity,
        // which ties it to its other copies. One that no list names for it,
        // the copy holds alone: it becomes a program of its own (as
        // unsharing leaves it).
        const QString src = jStr(screen(s), "Screen_src");
        bool changed = false;
        for (Json& program : jArrMut(m_docs[size_t(s)], "Project")) {
            if (!program.is_object())
                continue;
            const bool shared = jInt(program, "Pro_showstyle") == ShowStyleShared;
            // A shared program whose share list names this screen keeps its Pro_idname.
            if (shared && FindShareScreen(src, jArr(program, "Pro_ShareList")) >= 0)
                continue;
            if (shared) {
                // A shared program not shared with this screen is unlocked and reported as
                // released.
                UnlockSharedProgram(program);
                settled.released << quoted(jStr(screen(s), "Screen_name") + QStringLiteral(": ") + jStr(program, "Pro_name"));
            }
            // Every other program, shared or not, gets a new Pro_idname.
            program["Pro_idname"] = toStd(NewProgramIdName());
            changed = true;
        }
        if (m_copiedDocuments.contains(s)) {
            // A file of its own, named in the list once it is written.
            QString failure;
            // The copy is written to its own file. The file it shared stays as the name to keep if
            // the write fails.
            if (writeNewFileOfLoad(s, m_unwrittenFiles.value(src).onDisk, &failure))
                settled.moved << s;
            else
                settled.notMoved << qMakePair(s, failure);
        } else if (changed) {
            // A copied record that kept its own file has its new identities written there. A
            // failure warns through writeDocument.
            writeDocument(jStr(screen(s), "Screen_ProjectName"), dumpJsonBytes(m_docs[size_t(s)]), false);
        }
    }
    return settled;
}

void DocumentStore::tellCopiedScreens(SettledCopies settled, const QString& listFailure)
{
    bool listFailureTold = listFailure.isEmpty();
    // A failed list write removed the copies' files, so every moved screen is reported as not
    // moved for that reason.
    if (!listFailure.isEmpty()) {
        // The files written for the copies were removed: no list names them.
        for (const int s : std::as_const(settled.moved))
            settled.notMoved << qMakePair(s, listFailure);
        settled.moved.clear();
    }
    QStringList moved, notMoved, reasons;
    for (const int s : std::as_const(settled.moved))
        moved << quoted(jStr(screen(s), "Screen_name")) + QStringLiteral(" (")
                + QDir::toNativeSeparators(jStr(screen(s), "Screen_ProjectName")) + QLatin1Char(')');
    // Sorted by screen index.
    std::sort(settled.notMoved.begin(), settled.notMoved.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [s, reason] : std::as_const(settled.notMoved)) {
        notMoved << quoted(jStr(screen(s), "Screen_name"));
        // Each distinct reason is quoted once.
        if (!reasons.contains(reason))
            reasons << reason;
        // When the list failure shows among the reasons, it is not repeated on its own.
        listFailureTold = listFailureTold || reason == listFailure;
    }
    QStringList text;
    if (!settled.renamed.isEmpty())
        text << QCoreApplication::translate("Kestrova", "The screens %1 had no identity of their own in the screen list (a "
                                                        "copied record shares the one of its original); each was given "
                                                        "a new one.")
                    .arg(settled.renamed.join(QStringLiteral(", ")));
    if (!moved.isEmpty())
        text << QCoreApplication::translate("Kestrova", "The screens %1 kept their programs in the program file of a "
                                                        "screen before them; each now keeps a copy of those programs "
                                                        "in a file of its own.")
                    .arg(moved.join(QStringLiteral(", ")));
    if (!notMoved.isEmpty())
        text << QCoreApplication::translate("Kestrova", "The screens %1 keep their programs in the program file of a "
                                                        "screen before them, and a copy of those programs could not be "
                                                        "made in a file of their own (%2). They show the same programs "
                                                        "as before, and nothing done to them changes the other "
                                                        "screen's file. The copy is made when a change to their programs "
                                                        "can be saved, or at a later start.")
                    .arg(notMoved.join(QStringLiteral(", ")), reasons.join(QStringLiteral("; ")));
    if (!settled.released.isEmpty())
        text << QCoreApplication::translate("Kestrova", "The shared programs %1 are not shared with the copied screens "
                                                        "that hold them; there they are now programs of their own.")
                    .arg(settled.released.join(QStringLiteral(", ")));
    if (!listFailureTold)
        text << listFailure;
    // All paragraphs go out as one warning.
    if (!text.isEmpty())
        warn(text.join(QStringLiteral("\n\n")));
}

void DocumentStore::resolveMediaFiles(Json& document) { resolveMediaFiles(document, m_programFolder, m_mediaFound); }

void DocumentStore::resolveMediaFiles(Json& document, const QString& programFolder, MediaCache& cache)
{
    // A name is looked for once per load, however many zones use it, and
    // compared as the document stores it.
    auto find = [&](const std::string& name) -> const MediaFound& {
        auto it = cache.find(name);
        if (it == cache.end()) {
            const FoundMedia f = FindMediaFile(programFolder, fromStd(name));
            it = cache.emplace(name, MediaFound{f.found, toStd(f.path)}).first;
        }
        return it->second;
    };
    KeyFinder kind("Area_type"), fileList("Area_lstfile"), fileName("File_Name");
    for (Json& program : jArrMut(document, "Project")) {
        Json* areas = jFindMut(program, "Pro_lstArea");
        if (!areas || !areas->is_array())
            continue;
        for (Json& area : *areas) {
            // Only zone kinds that carry a file list are looked at.
            if (!AreaHasFileList(kind.intIn(area)))
                continue;
            Json* files = fileList.in(area);
            if (!files || !files->is_array())
                continue;
            Json& list = *files;
            for (size_t i = 0; i < list.size();) {
                const Json* stored = fileName.in(list[i]);
                // A stored string is used as is; any other value goes through the finder's
                // conversion.
                const std::string name = stored && stored->is_string() ? stored->get_ref<const std::string&>()
                                                                        : toStd(fileName.strIn(list[i]));
                const MediaFound& f = find(name);
                if (!f.found) {
                    // Entries whose file cannot be found are dropped from the document.
                    list.erase(i); // the next entry moves into its place
                    continue;
                }
                // A file found in another place has its stored name replaced by the path it was
                // found at.
                if (f.path != name)
                    list[i]["File_Name"] = f.path;
                ++i;
            }
        }
    }
}

void DocumentStore::loadSharedPrograms()
{
    const QString path = sharedProgramPath();
    if (QFileInfo(path).isFile()) {
        Json doc;
        if (readDocument(path, doc, validSharedDocument)) {
            // A null or missing "SharedProgram" becomes an empty array.
            jArrMut(doc, "SharedProgram");
            m_shared = std::move(doc);
            return;
        }
    }
    m_shared = EmptySharedProgramDocument(m_settings.programVersion);
    // A default is written only when nothing is on disk, so an unreadable file stays.
    if (!QFileInfo::exists(path))
        writeDocument(path, dumpJsonBytes(m_shared), false);
}

// ---- Accessors ------------------------------------------------------------------------

Json& DocumentStore::screenList() { return jArrMut(m_screenList, kScreenListKey); }
const Json& DocumentStore::screenList() const { return jArr(m_screenList, kScreenListKey); }
Json& DocumentStore::groupList() { return jArrMut(m_screenList, kGroupScreenListKey); }
const Json& DocumentStore::groupList() const { return jArr(m_screenList, kGroupScreenListKey); }
int DocumentStore::screenCount() const { return int(screenList().size()); }
bool DocumentStore::isScreenValid(int s) const { return s >= 0 && s < screenCount(); }

Json& DocumentStore::screen(int s)
{
    // An invalid index gives scratch for writing and the shared empty object for reading.
    return isScreenValid(s) ? screenList()[size_t(s)] : scratch();
}

const Json& DocumentStore::screen(int s) const
{
    return isScreenValid(s) ? screenList()[size_t(s)] : emptyObject();
}

int DocumentStore::indexOfScreen(const QString& screenSrc) const
{
    const Json& list = screenList();
    // Returns the first screen with this id, or -1.
    for (size_t i = 0; i < list.size(); ++i)
        if (jStr(list[i], "Screen_src") == screenSrc)
            return int(i);
    return -1;
}

ControllerTypeMatch DocumentStore::controllerOf(int s) const
{
    return FindControllerType(m_catalogue, jInt(screen(s), "Screen_control"));
}

bool DocumentStore::removeScreen(int s)
{
    if (!isScreenValid(s))
        return false;
    // The screen's unwritten-file record goes with it.
    m_unwrittenFiles.remove(jStr(screen(s), "Screen_src"));
    screenList().erase(size_t(s));
    // The document is removed only when the screen has one, which keeps m_docs aligned with the
    // screen indices that follow.
    if (s < documentCount())
        m_docs.erase(m_docs.begin() + s);
    return true;
}

Json& DocumentStore::projectDocument(int s)
{
    return (s >= 0 && s < documentCount()) ? m_docs[size_t(s)] : scratch();
}

const Json& DocumentStore::projectDocument(int s) const
{
    return (s >= 0 && s < documentCount()) ? m_docs[size_t(s)] : emptyObject();
}

void DocumentStore::setProjectDocument(int s, Json document)
{
    if (s < 0)
        return;
    // Indices past the end are filled with empty documents.
    if (s >= documentCount())
        m_docs.resize(size_t(s) + 1, Json::object());
    // A non-object document is replaced by an empty one with a "Project" array.
    if (!document.is_object())
        document = Json::object();
    jArrMut(document, "Project");
    m_docs[size_t(s)] = std::move(document);
    m_failingSaves.remove(QString::number(s)); // a new document: its saves start afresh
}

Json& DocumentStore::programList(int s)
{
    // An invalid screen gets a throwaway program array.
    if (s < 0 || s >= documentCount())
        return jArrMut(scratch(), "Project");
    return jArrMut(m_docs[size_t(s)], "Project");
}

const Json& DocumentStore::programList(int s) const { return jArr(projectDocument(s), "Project"); }
int DocumentStore::programCount(int s) const { return int(programList(s).size()); }
bool DocumentStore::isProgramValid(int s, int p) const { return p >= 0 && p < programCount(s); }

Json& DocumentStore::program(int s, int p)
{
    return isProgramValid(s, p) ? programList(s)[size_t(p)] : scratch();
}

const Json& DocumentStore::program(int s, int p) const
{
    return isProgramValid(s, p) ? programList(s)[size_t(p)] : emptyObject();
}

int DocumentStore::areaCount(int s, int p) const { return int(jArr(program(s, p), "Pro_lstArea").size()); }
bool DocumentStore::isAreaValid(int s, int p, int z) const { return z >= 0 && z < areaCount(s, p); }

Json& DocumentStore::area(int s, int p, int z)
{
    // Indexed only after the validity check, so operator[] adds nothing.
    return isAreaValid(s, p, z) ? program(s, p)["Pro_lstArea"][size_t(z)] : scratch();
}

const Json& DocumentStore::area(int s, int p, int z) const
{
    return isAreaValid(s, p, z) ? jArr(program(s, p), "Pro_lstArea")[size_t(z)] : emptyObject();
}

Json& DocumentStore::sharedPrograms() { return jArrMut(m_shared, "SharedProgram"); }
const Json& DocumentStore::sharedPrograms() const { return jArr(m_shared, "SharedProgram"); }

// ---- Saving --------------------------------------------------------------------------

bool DocumentStore::saveScreenList() { return writeScreenList(nullptr); }

// Written without a failure pointer, so a failure raises a warning.
bool DocumentStore::saveSharedPrograms() { return writeDocument(sharedProgramPath(), dumpJsonBytes(m_shared), false); }

bool DocumentStore::ensureScreenSaved(int s)
{
    if (!isScreenValid(s) || s >= documentCount())
        return false;
    QByteArray onDisk;
    // A list file that cannot be read counts as not saved.
    const bool listSaved = readWholeFile(screenListPath(), onDisk) && onDisk == screenListBytes();
    if (!listSaved && !saveScreenList())
        return false;
    const QString path = jStr(screen(s), "Screen_ProjectName");
    // The program document is written only when its bytes differ from those on disk.
    if (!path.isEmpty() && readWholeFile(path, onDisk) && onDisk == dumpJsonBytes(m_docs[size_t(s)]))
        return true;
    return SaveScreenProjectDoc(s);
}

// ---- Project tree ------------------------------------------------------------------------

void DocumentStore::setOnlineTexts(const QString& gprsOnlineText, const QString& networkOnlineText)
{
    // screenNodeKind reads these texts; nothing is signalled when they change.
    m_gprsOnline = gprsOnlineText;
    m_networkOnline = networkOnlineText;
}

int DocumentStore::screenNodeKind(int s) const { return ScreenNodeKind(screen(s), m_gprsOnline, m_networkOnline); }

DocumentPath DocumentStore::lastLoadedNode() const
{
    DocumentPath last;
    // The last screen that has both a document and programs wins. Its last program is taken, with
    // that program's last zone, or -1 when it has none. Example: screen 0 with 2 programs and
    // screen 1 with none gives screen 0, program 1.
    for (int s = 0; s < std::min(screenCount(), documentCount()); ++s) {
        const int n = programCount(s);
        if (n == 0)
            continue;
        last.screen = s;
        last.program = n - 1;
        const int z = areaCount(s, n - 1);
        last.zone = z > 0 ? z - 1 : -1;
    }
    return last;
}

// ---- Operations -------------------------------------------------------------------------

AddResult DocumentStore::AddProgram(int s, int showStyle)
{
    AddResult r;
    r.screen = s;
    // The screen needs a program document to take programs.
    if (!isScreenValid(s) || s >= documentCount())
        return r;
    const ControllerTypeMatch ctrl = controllerOf(s);
    Json& programs = programList(s);
    const int id = NextFreeProgramId(programs);
    const int max = ctrl.record.programMax();
    // At the controller's limit the add is refused with a message, and added stays false.
    if ((int)programs.size() >= max) {
        r.refusal = fillPrintf(QCoreApplication::translate("Kestrova", "%s controller supports a maximum %d program!"), ctrl.record.name(), max);
        return r;
    }
    const Json& scr = screen(s);
    r.id = id;
    r.name = DefaultProgramName(id, showStyle);
    Json item = DefaultProgramItem(scr, id, r.name, showStyle);
    // A shared program is first entered in the shared document and saved there; that save's result
    // is not reported.
    if (showStyle == ShowStyleShared) {
        // A document read without "ProgramVersion" keeps its shared programs.
        if (!m_shared.is_object())
            m_shared = EmptySharedProgramDocument(m_settings.programVersion);
        else if (!jFind(m_shared, "ProgramVersion"))
            m_shared["ProgramVersion"] = toStd(m_settings.programVersion);
        sharedPrograms().push_back(SharedProgramEntry(item, scr));
        saveSharedPrograms();
    }
    // Position -1 appends the program.
    const EditResult e = Insert(EditTarget::Program(s, -1), std::move(item));
    r.added = e.applied;
    r.program = e.position;
    r.saved = e.saved;
    return r;
}

AddResult DocumentStore::AddArea(int s, int p, int kind, int shownZoneCount)
{
    AddResult r;
    r.screen = s;
    r.program = p;
    if (!isProgramValid(s, p) || !IsAreaKind(kind))
        return r;
    Json& prog = program(s, p);
    // A shared program takes no new zones.
    if (jInt(prog, "Pro_showstyle") == ShowStyleShared) {
        r.refusal = QCoreApplication::translate("Kestrova", "The program has been shared lock, for editing,the canceled programs sharing");
        return r;
    }
    const ControllerTypeMatch ctrl = controllerOf(s);
    // A caller may pass the zone count it shows; a negative value uses the stored count.
    const int zones = shownZoneCount >= 0 ? shownZoneCount : areaCount(s, p);
    const int max = ctrl.record.areaMax();
    if (zones >= max) {
        r.refusal = fillPrintf(QCoreApplication::translate("Kestrova", "%s controller, the largest single program to support %d zones"), ctrl.record.name(), max);
        return r;
    }
    const int type = jInt(prog, "Pro_Type");
    // Font programs take no image-text zones, and graphic programs take no font zones.
    if (kind == AreaImageText && type == ProgramTypeFont) {
        r.refusal = QCoreApplication::translate("Kestrova", "The current program for font program, you can not add graphic area.");
        return r;
    }
    if (kind == AreaFont && type == ProgramTypeGraphic) {
        r.refusal = QCoreApplication::translate("Kestrova", "The current program for graphic program, you can not add font graphic area.");
        return r;
    }

    const Json& scr = screen(s);
    // The design area's inset, as the surface places it.
    const int border = FrameWidthOfProgram(prog);
    const int width = jInt(scr, "Screen_Width");
    const int height = jInt(scr, "Screen_Height");
    const AreaKindInfo info = AreaKind(kind);

    AreaTemplateInput in;
    in.kind = kind;
    in.id = NextFreeAreaId(programList(s), p, kind);
    in.name = AreaDefaultName(kind, in.id);
    in.x = border;
    in.y = border;
    // A screen smaller than its border still gets a zone of at least one pixel.
    in.width = std::max(1, std::min(64, width - 2 * border));
    in.height = std::max(1, std::min(info.heightLimit, height - 2 * border));
    in.speed = GetAreaDefaultZero(jInt(scr, "Screen_control"), width, height, jInt(scr, "Screen_color"));
    in.staticFont = m_settings.defaultFontName;

    r.id = in.id;
    r.name = in.name;
    // The zone is appended to the program.
    const EditResult e = Insert(EditTarget::Zone(s, p, -1), DefaultAreaItem(in));
    r.added = e.applied;
    r.zone = e.position;
    r.saved = e.saved;
    return r;
}

int DocumentStore::checkLeftProgramOverlap(bool hasReturnNode, int screen, int program, int lastScreen,
                                           int lastProgram, bool* makeReturnNode) const
{
    // The check runs over the program list of lastScreen.
    return CheckLeftProgramOverlap(hasReturnNode, screen, program, lastScreen, lastProgram, programList(lastScreen),
                                   makeReturnNode);
}

int DocumentStore::screenHasOverlap(int s) const { return ScreenHasOverlap(programList(s)); }

} // namespace kestrova
