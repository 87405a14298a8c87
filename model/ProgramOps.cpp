#include "model/ProgramOps.h"

#include "model/DocumentStore.h"
#include "model/FileUtil.h"
#include "model/Programs.h"

#include <QDir>
#include <QFileInfo>

namespace kestrova {

namespace {

bool isObjectArray(const Json* v)
{
    if (!v || !v->is_array())
        return false;
    for (const Json& e : *v)
        if (!e.is_object())
            return false;
    return true;
}

bool isNumberLike(const Json* v)
{
    if (!v)
        return false;
    if (v->is_number() || v->is_boolean())
        return true;
    if (v->is_string()) {
        bool ok = false;
        fromStd(v->get<std::string>()).trimmed().toLongLong(&ok);
        return ok;
    }
    return false;
}

bool isProgramDocument(const Json& d)
{
    if (!d.is_object() || !isObjectArray(jFind(d, "Project")))
        return false;
    for (const char* key : {"Screen_Width", "Screen_Height", "Screen_color"})
        if (!isNumberLike(jFind(d, key)))
            return false;
    return IsValidProgramList(jArr(d, "Project"));
}

QString normalisedPath(const QString& path)
{
    const QFileInfo fi(QDir::fromNativeSeparators(path));
    const QString c = fi.canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : c;
}

} // namespace

// ---- Arrays -------------------------------------------------------------------

void DeleteArrayItems(Json& array, int position, int count)
{
    if (!array.is_array() || position < 0 || count <= 0 || size_t(position) >= array.size())
        return;
    const size_t end = std::min(array.size(), size_t(position) + size_t(count));
    array.erase(array.begin() + position, array.begin() + std::ptrdiff_t(end));
}

// ---- Deleting and reordering ------------------------------------------------------

ProgramDeleteResult DeleteProgram(DocumentStore& store, int s, int p)
{
    ProgramDeleteResult r;
    if (!store.isProgramValid(s, p))
        return r;
    const EditResult removed = store.Remove(EditTarget::Program(s, p));
    r.deleted = removed.applied;
    r.saved = removed.saved;
    if (r.deleted && store.programCount(s) == 0) {
        r.defaultName = DefaultProgramName(0, ShowStyleNormal);
        const EditResult added =
            store.Insert(EditTarget::Program(s, 0), DefaultProgramItem(store.screen(s), 0, r.defaultName, ShowStyleNormal));
        r.defaultAdded = added.applied;
        r.saved = added.saved;
    }
    return r;
}

bool DeleteAreaItem(DocumentStore& store, int s, int p, int z)
{
    return store.Remove(EditTarget::Zone(s, p, z)).applied;
}

bool MoveProgramItem(DocumentStore& store, int s, int p, int delta)
{
    return store.Move(EditTarget::Program(s, p), delta).applied;
}

bool MoveAreaItem(DocumentStore& store, int s, int p, int z, int delta)
{
    return store.Move(EditTarget::Zone(s, p, z), delta).applied;
}

// ---- Program files ---------------------------------------------------------------------

bool SameFilePath(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return normalisedPath(a) == normalisedPath(b);
}

int ScreenUsingProgramFile(const DocumentStore& store, const QString& path, int exceptScreen)
{
    for (int i = 0; i < store.screenCount(); ++i) {
        if (i == exceptScreen)
            continue;
        if (SameFilePath(jStr(store.screen(i), "Screen_ProjectName"), path))
            return i;
    }
    return -1;
}

bool IsStoreDocumentPath(const DocumentStore& store, const QString& path)
{
    return SameFilePath(path, store.screenListPath()) || SameFilePath(path, store.sharedProgramPath());
}

ProgramFileCheck CheckProgramFile(const QString& path, const Json& screen, Json* document)
{
    QByteArray bytes;
    if (!QFileInfo(path).isFile() || !readWholeFile(path, bytes))
        return ProgramFileCheck::Unreadable;
    Json doc;
    if (!parseJsonLenient(bytes, doc) || !isProgramDocument(doc))
        return ProgramFileCheck::NotProgramDocument;
    // Colours compare as numbers: 1 single, 2 two colours, 3 full colour.
    for (const char* key : {"Screen_Width", "Screen_Height", "Screen_color"})
        if (jInt64(doc, key) > jInt64(screen, key))
            return ProgramFileCheck::TooLarge;
    if (document)
        *document = std::move(doc);
    return ProgramFileCheck::Fits;
}

ProgramFileResult NewProgramFile(DocumentStore& store, int s)
{
    ProgramFileResult r;
    if (!store.isScreenValid(s))
        return r;
    Json& scr = store.screen(s);
    store.setProjectDocument(s, DefaultProjectDocument(store.settings().programVersion, scr));
    r.path = store.defaultProjectPath(jInt(scr, "Com_address"));
    // The list names the file once it is written (else the one it named); a
    // screen that kept its programs there keeps them in a file of its own,
    // written before this one.
    r.moved = store.setNewProgramFile(s, r.path);
    r.saved = store.SaveScreenProjectDoc(s);
    r.listSaved = store.saveScreenList();
    r.done = true;
    return r;
}

ProgramFileResult AdoptProgramFile(DocumentStore& store, int s, const QString& path, Json document)
{
    ProgramFileResult r;
    if (!store.isScreenValid(s) || !document.is_object())
        return r;
    // The tree shows every opened program ticked; the documents say the same.
    for (Json& program : jArrMut(document, "Project"))
        if (program.is_object())
            program["Pro_SelectStatus"] = true;
    store.setProjectDocument(s, std::move(document));
    r.path = path;
    // The file holds what the screen shows: the list may name it at once.
    r.moved = store.setNewProgramFile(s, path, true);
    r.listSaved = store.saveScreenList();
    r.done = true;
    return r;
}

ProgramFileResult SaveProgramFileAs(DocumentStore& store, int s, const QString& path)
{
    ProgramFileResult r;
    if (!store.isScreenValid(s) || s >= store.documentCount() || path.isEmpty())
        return r;
    // The file is written first, then the list that names it; till both
    // are, the list names the file the screen had.
    const DocumentStore::ProgramFileState previous = store.programFileState(s);
    r.moved = store.setNewProgramFile(s, path);
    if (!store.SaveScreenProjectDoc(s)) {
        // The screen stays with the file it had, in memory and on disk.
        store.restoreProgramFile(s, previous);
        r.path = previous.name;
        return r;
    }
    r.saved = true;
    r.path = path;
    r.listSaved = true; // the save wrote the list where it did not name the file yet
    r.done = true;
    return r;
}

QString WithProgramFileSuffix(const QString& path)
{
    if (path.isEmpty())
        return path;
    if (path.endsWith(QLatin1Char('.')))
        return path + QStringLiteral("pj");
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".pj") : path;
}

} // namespace kestrova
