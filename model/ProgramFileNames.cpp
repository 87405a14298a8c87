// Which screen keeps its programs in which file. A screen's
// "Screen_ProjectName" in memory is the file its saves go to; the screen
// list on disk may still name another one for it, and that file is what a
// start shows it. The two differ while the screen's own file is not written
// yet (a new program file, a copied record waiting for a file of its own)
// or while the list naming it could not be written. Nothing replaces a file
// that the list on disk names for a screen that no longer saves into it
// before that screen's own file and the list naming it are written.
#include "model/DocumentStore.h"

#include "model/FileUtil.h"
#include "model/ScreenList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrova {

// ---- Names -----------------------------------------------------------------------------

QString DocumentStore::fileOfName(const QString& name) const
{
    // A stored name without a folder is one of the program folder, as the load finds it.
    return canonicalPath(QDir::isRelativePath(name) ? m_programFolder + name : name);
}

QString DocumentStore::fileALoadFinds(const QString& listed) const
{
    const FoundMedia found = FindMediaFile(m_programFolder, listed);
    return fileOfName(found.found ? found.path : listed);
}

QList<int> DocumentStore::setNewProgramFile(int s, const QString& path, bool written)
{
    QList<int> moved;
    if (!isScreenValid(s))
        return moved;
    // Whoever keeps its programs in that file now gets a file of its own,
    // written (and named in the list) before anything replaces this one.
    if (!path.isEmpty()) {
        const QString file = fileOfName(path);
        for (int t = 0; t < screenCount(); ++t) {
            const QString name = jStr(screen(t), "Screen_ProjectName");
            if (t == s || name.isEmpty() || fileOfName(name) != file)
                continue;
            nameProgramFile(t, unclaimedDefaultPath(t, true, path), false);
            moved << t;
        }
    }
    nameProgramFile(s, path, written);
    return moved;
}

void DocumentStore::nameProgramFile(int s, const QString& path, bool written)
{
    const QString onDisk = programFileOnDisk(s);
    const QString src = jStr(screen(s), "Screen_src");
    jSet(screen(s), "Screen_ProjectName", path);
    if (written || path == onDisk)
        m_unwrittenFiles.remove(src);
    else
        m_unwrittenFiles.insert(src, {path, onDisk});
}

QString DocumentStore::programFileOnDisk(int s) const
{
    return m_listedFiles.value(jStr(screen(s), "Screen_src"));
}

DocumentStore::ProgramFileState DocumentStore::programFileState(int s) const
{
    ProgramFileState state;
    state.name = jStr(screen(s), "Screen_ProjectName");
    const auto it = m_unwrittenFiles.constFind(jStr(screen(s), "Screen_src"));
    if (it != m_unwrittenFiles.constEnd() && it->path == state.name) {
        state.unwritten = true;
        state.onDisk = it->onDisk;
    }
    return state;
}

void DocumentStore::restoreProgramFile(int s, const ProgramFileState& state)
{
    if (!isScreenValid(s))
        return;
    const QString src = jStr(screen(s), "Screen_src");
    jSet(screen(s), "Screen_ProjectName", state.name);
    if (state.unwritten)
        m_unwrittenFiles.insert(src, {state.name, state.onDisk});
    else
        m_unwrittenFiles.remove(src);
}

// ---- Screens waiting for a file of their own ----------------------------------------------

QList<int> DocumentStore::screensWaitingOn(const QString& path, int except) const
{
    QList<int> waiting;
    if (path.isEmpty())
        return waiting;
    const QString wanted = fileOfName(path);
    for (int t = 0; t < std::min(screenCount(), documentCount()); ++t) {
        if (t == except)
            continue;
        const QString listed = programFileOnDisk(t);
        const QString name = jStr(screen(t), "Screen_ProjectName");
        if (listed.isEmpty() || name.isEmpty() || listed == name)
            continue;
        const QString file = fileALoadFinds(listed);
        if (file == wanted && file != fileOfName(name))
            waiting << t;
    }
    return waiting;
}

DocumentStore::FileRelease DocumentStore::releaseProgramFile(const QString& path, int writer)
{
    FileRelease r;
    const QList<int> waiting = screensWaitingOn(path, writer);
    if (waiting.isEmpty())
        return r;
    // Each waiting screen's own file is written, which may in turn wait on
    // the file of another: a screen met twice on that way waits on itself.
    const QString writerSrc = isScreenValid(writer) ? jStr(screen(writer), "Screen_src") : QString();
    const bool marked = !writerSrc.isEmpty() && !m_releasing.contains(writerSrc);
    if (marked)
        m_releasing.insert(writerSrc);
    for (const int t : waiting) {
        const QString src = jStr(screen(t), "Screen_src");
        if (m_releasing.contains(src)) {
            r = {false, t,
                 QCoreApplication::translate("Kestrova", "the screens %1 and %2 each wait for the other's program file")
                     .arg(jStr(screen(t), "Screen_name"), jStr(screen(writer), "Screen_name"))};
            break;
        }
        m_releasing.insert(src);
        QString why;
        const bool written = writeProjectDocument(t, &why);
        m_releasing.remove(src);
        if (!written) {
            r = {false, t, why};
            break;
        }
    }
    if (marked)
        m_releasing.remove(writerSrc);
    return r;
}

// ---- The screen list ------------------------------------------------------------------------

QString DocumentStore::listedNameOf(const Json& scr) const
{
    const QString name = jStr(scr, "Screen_ProjectName");
    const auto it = m_unwrittenFiles.constFind(jStr(scr, "Screen_src"));
    return it != m_unwrittenFiles.constEnd() && it->path == name ? it->onDisk : name;
}

QByteArray DocumentStore::screenListBytes() const
{
    if (m_unwrittenFiles.isEmpty())
        return ScreenListDocumentBytes(m_screenList);
    Json document = m_screenList;
    for (Json& scr : jArrMut(document, kScreenListKey)) {
        const QString listed = listedNameOf(scr);
        if (listed != jStr(scr, "Screen_ProjectName"))
            jSet(scr, "Screen_ProjectName", listed);
    }
    return ScreenListDocumentBytes(document);
}

void DocumentStore::noteScreenListOnDisk(const QByteArray& bytes)
{
    m_screenListOnDisk = bytes;
    m_listedFiles.clear();
    for (const Json& scr : screenList())
        m_listedFiles.insert(jStr(scr, "Screen_src"), listedNameOf(scr));
}

bool DocumentStore::writeScreenList(QString* failure)
{
    const QByteArray bytes = screenListBytes();
    if (!writeDocument(screenListPath(), bytes, true, failure))
        return false;
    noteScreenListOnDisk(bytes);
    return true;
}

// ---- Saving a program document ----------------------------------------------------------------

bool DocumentStore::SaveScreenProjectDoc(int s) { return writeProjectDocument(s, nullptr); }

bool DocumentStore::writeProjectDocument(int s, QString* failure)
{
    if (!isScreenValid(s) || s >= documentCount())
        return false;
    const QString path = jStr(screen(s), "Screen_ProjectName");
    if (path.isEmpty()) {
        const QString text = QCoreApplication::translate("Kestrova", "The programs of screen %1 could not be saved: it has no program document.").arg(jStr(screen(s), "Screen_name"));
        return fail(text, failure);
    }
    // A screen that still shows what this file held (a copy waiting for a
    // file of its own, a screen that moved to another file while the list
    // kept naming this one) gets its file first: nothing written here may
    // reach it. Else nothing is written, and the change stays in memory.
    if (const FileRelease release = releaseProgramFile(path, s); !release.released) {
        const QString text = QCoreApplication::translate(
                                 "Kestrova", "The programs of screen %1 were not saved: the screen %2 still keeps its "
                                             "programs in %3, and a copy of them could not be made in a file of its "
                                             "own (%4). The change is shown but not saved; it is saved with a later "
                                             "change once that copy can be made.")
                                 .arg(jStr(screen(s), "Screen_name"), jStr(screen(release.screen), "Screen_name"),
                                      QDir::toNativeSeparators(path), release.reason);
        return fail(text, failure);
    }
    // Until the list on disk names this file for the screen, a start shows
    // it another: the list is written after the file, and the save is made
    // only when both are.
    const QString src = jStr(screen(s), "Screen_src");
    const ProgramFileState state = programFileState(s);
    const QString listed = programFileOnDisk(s);
    const bool unlisted = listed != path && (listed.isEmpty() || fileALoadFinds(listed) != fileOfName(path));
    const bool existed = unlisted && QFileInfo::exists(path);
    if (!writeDocument(path, dumpJsonBytes(m_docs[size_t(s)]), false, failure))
        return false;
    m_unwrittenFiles.remove(src); // the file holds the document now
    if (!unlisted || writeScreenList(failure))
        return true;
    // No list names the file: a file this save made goes again, and the
    // save has failed. Till a save writes it, the list keeps the name it has.
    if (!existed)
        QFile::remove(path);
    if (state.unwritten || !existed)
        m_unwrittenFiles.insert(src, {path, state.unwritten ? state.onDisk : listed});
    return false;
}

} // namespace kestrova
