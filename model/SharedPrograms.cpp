/*
 * Keeps the copies of a shared program in step across screens and in the shared-program document.
 * BuildShareList turns the sharing dialog's ticks into a "Pro_ShareList". ApplySharing marks the
 * program shared, writes it into every listed screen and records it in "SharedProgram".
 * FindSharedCopies gathers the copies again from the entry's list and the program's own list.
 * removeCopies either unlocks or deletes each copy and then drops the entry. A shared program is
 * identified by its "Pro_idname" together with show style 8, which is why a screen's own program
 * with the same name is never taken for a copy.
 */
#include "model/SharedPrograms.h"

#include "model/DocumentStore.h"
#include "model/ProgramOps.h"
#include "model/Programs.h"
#include "model/Zones.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace kestrova {

// ---- Share lists ------------------------------------------------------------------

Json MakeShareListEntry(const QString& screenSrc)
{
    Json e = Json::object();
    e["Screen_src"] = toStd(screenSrc);
    return e;
}

// The "Screen_src" text is compared exactly. A value that is not an array counts as an empty list.
int FindShareScreen(const QString& screenSrc, const Json& shareList)
{
    if (!shareList.is_array())
        return -1;
    for (size_t i = 0; i < shareList.size(); ++i)
        if (jStr(shareList[i], "Screen_src") == screenSrc)
            return int(i);
    return -1;
}

// Afterwards the value is always an empty array: a value that is not an array is replaced by one.
void ClearShareList(Json& shareList)
{
    if (!shareList.is_array()) {
        shareList = Json::array();
        return;
    }
    while (!shareList.empty())
        shareList.erase(shareList.begin());
}

bool ScreensShareAlike(const Json& a, const Json& b)
{
    for (const char* key : {"Screen_control", "Screen_Width", "Screen_Height", "Screen_color"})
        if (jInt64(a, key) != jInt64(b, key))
            return false;
    return true;
}

// A source outside the list, or a value that is not an array, gives an empty result.
QList<int> MatchingShareScreens(const Json& screenList, int source)
{
    QList<int> out;
    if (!screenList.is_array() || source < 0 || size_t(source) >= screenList.size())
        return out;
    const Json& src = screenList[size_t(source)];
    for (size_t i = 0; i < screenList.size(); ++i)
        if (int(i) != source && ScreensShareAlike(screenList[i], src))
            out << int(i);
    return out;
}

// Example: with source 2 and tree order 0 (ticked), 1, 3 (ticked), 4, the list is the entries of
// screens 0, 2 and 3. Screen 2 goes in when candidate 3 is reached, since that is the first
// position greater than 2.
Json BuildShareList(const Json& screenList, int source, const QList<ShareCandidate>& treeOrder)
{
    Json list = Json::array();
    if (!screenList.is_array() || source < 0 || size_t(source) >= screenList.size())
        return list;
    const QString sourceSrc = jStr(screenList[size_t(source)], "Screen_src");
    bool sourceAdded = false;
    for (const ShareCandidate& c : treeOrder) {
        if (c.screen < 0 || size_t(c.screen) >= screenList.size() || c.screen == source)
            continue;
        // Any candidate, ticked or not, decides where the source goes, so its place follows screen
        // positions rather than ticks.
        if (!sourceAdded && c.screen > source) {
            list.push_back(MakeShareListEntry(sourceSrc));
            sourceAdded = true;
        }
        if (c.ticked) {
            const QString src = jStr(screenList[size_t(c.screen)], "Screen_src");
            // A "Screen_src" that is already in the list is not added twice.
            if (FindShareScreen(src, list) < 0)
                list.push_back(MakeShareListEntry(src));
        }
    }
    if (!sourceAdded)
        list.push_back(MakeShareListEntry(sourceSrc));
    return list;
}

namespace {

int findByIdName(const Json& programs, const QString& idName, bool sharedOnly)
{
    if (!programs.is_array())
        return -1;
    for (size_t i = 0; i < programs.size(); ++i)
        if ((!sharedOnly || jInt(programs[i], "Pro_showstyle") == ShowStyleShared)
            && jStr(programs[i], "Pro_idname") == idName)
            return int(i);
    return -1;
}

} // namespace

int FindProgramByIdName(const Json& programs, const QString& idName) { return findByIdName(programs, idName, false); }

int FindSharedCopy(const Json& programs, const QString& idName) { return findByIdName(programs, idName, true); }

int FindSharedEntry(const Json& sharedPrograms, const QString& idName) { return FindProgramByIdName(sharedPrograms, idName); }

// Relative names are resolved against programFolder, while absolute names stand as they are. An
// empty name counts as missing.
void RemoveMissingZoneFiles(Json& program, const QString& programFolder)
{
    const QDir base(programFolder);
    Json* areas = program.is_object() && program.contains("Pro_lstArea") ? &program["Pro_lstArea"] : nullptr;
    if (!areas || !areas->is_array())
        return;
    // Zones whose type has no file list, or that have no "Area_lstfile" key, are left alone.
    for (Json& area : *areas) {
        if (!AreaHasFileList(jInt(area, "Area_type")) || !area.is_object() || !area.contains("Area_lstfile"))
            continue;
        Json& files = area["Area_lstfile"];
        if (!files.is_array())
            continue;
        // The index moves on only when an entry is kept, because erase shifts the next entry into
        // place i.
        for (size_t i = 0; i < files.size();) {
            const QString name = QDir::fromNativeSeparators(jStr(files[i], "File_Name"));
            const bool exists = !name.isEmpty() && QFileInfo(base.absoluteFilePath(name)).isFile();
            if (exists)
                ++i;
            else
                files.erase(i);
        }
    }
}

// ---- Sharing ---------------------------------------------------------------------------

ShareOutcome ApplySharing(DocumentStore& store, int source, int sourceProgram, Json programObject,
                          const Json& shareList)
{
    // With an invalid source screen or a program that is not an object, the outcome stays empty
    // and no document is touched.
    ShareOutcome out;
    if (!store.isScreenValid(source) || !programObject.is_object())
        return out;
    const QString idName = jStr(programObject, "Pro_idname");
    programObject["Pro_Shared"] = true;
    programObject["Pro_showstyle"] = int(ShowStyleShared);
    // A share list that is not an array becomes empty, and then no screen takes the program.
    programObject["Pro_ShareList"] = shareList.is_array() ? shareList : Json::array();
    const Json& list = programObject["Pro_ShareList"];

    // Screens without a loaded document are skipped by bounding the loop with the smaller of the
    // two counts.
    for (int i = 0; i < std::min(store.screenCount(), store.documentCount()); ++i) {
        // Only the screens of the share list take the program; a screen outside
        // it keeps whatever it holds, even a program with the same "Pro_idname".
        if (FindShareScreen(jStr(store.screen(i), "Screen_src"), list) < 0)
            continue;
        Json& programs = store.programList(i);
        int at = -1;
        if (i == source) {
            // The given position is trusted only when the program there still carries this
            // identity; otherwise the first program with it is used.
            at = store.isProgramValid(i, sourceProgram) && jStr(programs[size_t(sourceProgram)], "Pro_idname") == idName
                ? sourceProgram
                : FindProgramByIdName(programs, idName);
        } else {
            // On another screen only a shared copy of the program is the
            // program. One of its own that carries the same identity (its
            // programs were copied from the source screen's, say) is another
            // program: it stays, and gets an identity of its own.
            at = FindSharedCopy(programs, idName);
            // This renaming runs before the copy is placed, so the copy written below keeps idName
            // while the screen's own programs get new names.
            for (Json& other : programs)
                if (jInt(other, "Pro_showstyle") != ShowStyleShared && jStr(other, "Pro_idname") == idName)
                    other["Pro_idname"] = toStd(NewProgramIdName());
        }
        ShareChange c;
        c.screen = i;
        if (at >= 0) {
            programs[size_t(at)] = programObject;
            c.program = at;
        } else {
            // Only a newly appended copy loses its missing media files; a copy replaced in place
            // is written as the program stands.
            Json copy = programObject;
            RemoveMissingZoneFiles(copy, store.programFolder());
            programs.push_back(std::move(copy));
            c.program = int(programs.size()) - 1;
            c.appended = true;
        }
        // A failed save is recorded in the change, and the loop goes on with the next screen.
        c.saved = store.SaveScreenProjectDoc(i);
        out.changes << c;
    }

    // The shared-program document: one entry per "Pro_idname".
    Json& shared = store.sharedPrograms();
    Json entry = programObject;
    const int q = FindSharedEntry(shared, idName);
    // The program's keys win. Keys that only the old entry has are carried over into the new
    // entry.
    if (q >= 0) {
        for (const auto& [key, value] : shared[size_t(q)].items())
            if (!entry.contains(key))
                entry[key] = value;
        shared[size_t(q)] = std::move(entry);
        out.entry = q;
    } else {
        shared.push_back(std::move(entry));
        out.entry = int(shared.size()) - 1;
    }
    // "ProgramVersion" is set only when the document lacks it, so an existing value is kept.
    if (!jFind(store.sharedProgramDocument(), "ProgramVersion"))
        store.sharedProgramDocument()["ProgramVersion"] = toStd(store.settings().programVersion);
    out.sharedSaved = store.saveSharedPrograms();
    out.program = std::move(programObject);
    return out;
}

// ---- Unsharing and deleting everywhere -----------------------------------------------------

SharedCopies FindSharedCopies(const DocumentStore& store, int s, const QString& idName, int p)
{
    SharedCopies out;
    // The entry index is taken before anything changes, and removeCopies later removes exactly
    // that index.
    out.entry = FindSharedEntry(store.sharedPrograms(), idName);
    // The entry's list first, then what the program's own list adds to it.
    auto addFrom = [&out](const Json& list) {
        for (const Json& e : list) {
            const QString src = jStr(e, "Screen_src");
            if (!src.isEmpty() && FindShareScreen(src, out.shareList) < 0)
                out.shareList.push_back(MakeShareListEntry(src));
        }
    };
    if (out.entry >= 0)
        addFrom(jArr(store.sharedPrograms()[size_t(out.entry)], "Pro_ShareList"));
    addFrom(jArr(store.program(s, p), "Pro_ShareList"));

    // seen holds one copy per screen, even when two list entries resolve to the same screen.
    QSet<int> seen;
    for (const Json& e : out.shareList) {
        const int i = store.indexOfScreen(jStr(e, "Screen_src"));
        // Screens whose "Screen_src" is not found, that have no document, or that hold no programs
        // are skipped.
        if (i < 0 || i >= store.documentCount() || seen.contains(i) || store.programCount(i) == 0)
            continue;
        // On another screen, its shared copy: a program of that screen's own
        // with the same identity is none of the copies.
        const int at = i == s ? (store.isProgramValid(s, p) ? p : -1) : FindSharedCopy(store.programList(i), idName);
        if (at < 0)
            continue;
        seen.insert(i);
        out.copies << SharedCopy{i, at};
    }
    // Program p on screen s is appended when no list led to it, as long as it is valid.
    if (!seen.contains(s) && store.isProgramValid(s, p))
        out.copies << SharedCopy{s, p};
    return out;
}

void UnlockSharedProgram(Json& program)
{
    if (!program.is_object())
        return;
    program["Pro_showstyle"] = int(ShowStyleNormal);
    ClearShareList(jArrMut(program, "Pro_ShareList"));
}

// An index of -1 (no entry) returns false without writing the document.
bool RemoveSharedEntry(DocumentStore& store, int q)
{
    Json& shared = store.sharedPrograms();
    if (q < 0 || size_t(q) >= shared.size())
        return false;
    DeleteArrayItems(shared, q, 1);
    store.saveSharedPrograms();
    return true;
}

namespace {

// When keepSource is set, the copy on screen s is unlocked and saved instead of deleted. Each
// other screen has at most one copy, so deleting one does not move the copy found on another
// screen. The entry is removed even when some deletions fail.
UnshareOutcome removeCopies(DocumentStore& store, int s, const QString& idName, int p, bool keepSource)
{
    UnshareOutcome out;
    const SharedCopies found = FindSharedCopies(store, s, idName, p);
    for (const SharedCopy& c : found.copies) {
        if (keepSource && c.screen == s) {
            UnlockSharedProgram(store.program(s, c.program));
            store.SaveScreenProjectDoc(s);
            continue;
        }
        const ProgramDeleteResult r = DeleteProgram(store, c.screen, c.program);
        // A copy that was not deleted is left out of removed and defaultsAdded.
        if (!r.deleted)
            continue;
        out.removed << c;
        if (r.defaultAdded)
            out.defaultsAdded << c.screen;
    }
    out.entryRemoved = RemoveSharedEntry(store, found.entry);
    return out;
}

} // namespace

UnshareOutcome UnshareProgramDocs(DocumentStore& store, int s, const QString& idName, int p)
{
    return removeCopies(store, s, idName, p, true);
}

UnshareOutcome DeleteSharedProgramEverywhereDocs(DocumentStore& store, int s, const QString& idName, int p)
{
    return removeCopies(store, s, idName, p, false);
}

} // namespace kestrova
