#pragma once
// Shared programs in the documents: one program carried by several screens
// of the same controller, size and colour type. Its copies on every screen
// carry the same "Pro_idname", "Pro_showstyle" 8 and the list of the screens
// that hold one ("Pro_ShareList", entries {"Screen_src": ...}); the
// shared-program document "ShareProgram.pj" records it as well.
//
// These are the document halves of sharing, unsharing and deleting a shared
// program everywhere; the main window keeps its tree in step with what they
// report.
#include "model/Json.h"

#include <QList>
#include <QString>

namespace kestrova {

class DocumentStore;

// ---- Share lists ------------------------------------------------------------------

// `ShareListEntry`: {"Screen_src": screenSrc}.
Json MakeShareListEntry(const QString& screenSrc);
// Position of the first entry with that "Screen_src", -1 when none.
int FindShareScreen(const QString& screenSrc, const Json& shareList);
// Removes every entry, one by one from the front.
void ClearShareList(Json& shareList);

// Whether two screens may share programs: equal "Screen_control",
// "Screen_Width", "Screen_Height" and "Screen_color".
bool ScreensShareAlike(const Json& a, const Json& b);
// The screens of the list, other than source, that may share its programs.
QList<int> MatchingShareScreens(const Json& screenList, int source);

// A screen node of the sharing dialog, in tree order.
struct ShareCandidate {
    int screen = -1; // position in "ScreenList"
    bool ticked = false;
};
// The share list of a program shared from source: the ticked candidates in
// tree order, with the source screen put before the first candidate whose
// position in "ScreenList" is greater than its own (at the end when none
// is). The source screen is in the list exactly once.
Json BuildShareList(const Json& screenList, int source, const QList<ShareCandidate>& treeOrder);

// The first program with that "Pro_idname", -1 when none.
int FindProgramByIdName(const Json& programs, const QString& idName);
// The first shared program (show style 8) with that "Pro_idname", -1 when
// none: on a screen other than the one it is shared from, the copy of a
// shared program.
int FindSharedCopy(const Json& programs, const QString& idName);
// The first "SharedProgram" entry with that "Pro_idname", -1 when none.
int FindSharedEntry(const Json& sharedPrograms, const QString& idName);

// Removes from every media zone's "Area_lstfile" the entries whose
// "File_Name" is not an existing file (a relative name is taken from the
// program folder).
void RemoveMissingZoneFiles(Json& program, const QString& programFolder);

// ---- Sharing ---------------------------------------------------------------------------

struct ShareChange {
    int screen = -1;
    int program = -1;     // position of the shared copy in the screen's "Project"
    bool appended = false; // a new copy at the end (else one replaced in place)
    bool saved = false;
};
struct ShareOutcome {
    Json program;            // the shared program as placed
    QList<ShareChange> changes;
    int entry = -1;          // its position in "SharedProgram"
    bool sharedSaved = false;
};
// Shares program sourceProgram of screen source (programObject is its copy)
// with the screens of shareList: marks it shared (show style 8, "Pro_Shared"
// true, the share list), replaces it in place on the source screen and
// its shared copy (FindSharedCopy) on every other screen of the list that
// holds one, and appends it to the others (without the media files that no
// longer exist). A program of such a screen's own that carries the same
// "Pro_idname" is kept and given a new one. Writes every
// changed document, and records it in "SharedProgram" (an entry with the same
// "Pro_idname" is replaced, keeping the keys it has beyond the program's).
// Screens outside the list are never touched.
ShareOutcome ApplySharing(DocumentStore& store, int source, int sourceProgram, Json programObject,
                          const Json& shareList);

// ---- Unsharing and deleting everywhere -----------------------------------------------------

struct SharedCopy {
    int screen = -1;
    int program = -1;
};
struct SharedCopies {
    int entry = -1;      // the "SharedProgram" entry, -1 when the document has none
    Json shareList = Json::array(); // the screens that hold copies
    QList<SharedCopy> copies;       // one per screen, in share-list order
};
// The copies of program p of screen s: the screens of its "SharedProgram"
// entry's share list, then those of the program's own "Pro_ShareList" that
// the entry lacks (so a program without an entry is still found);
// on each screen its shared copy (FindSharedCopy; program p on screen s).
// Screens that are gone or hold no copy are skipped. Screen s is always
// among the copies (last when no list names it).
SharedCopies FindSharedCopies(const DocumentStore& store, int s, const QString& idName, int p);

// A shared program made normal again: show style 7, empty share list.
void UnlockSharedProgram(Json& program);
// Removes entry q of "SharedProgram" and writes "ShareProgram.pj"; false
// when there is no such entry.
bool RemoveSharedEntry(DocumentStore& store, int q);

struct UnshareOutcome {
    QList<SharedCopy> removed;    // copies deleted from other screens (positions before deleting)
    QList<int> defaultsAdded;     // screens left without programs that got a new "Program-1"
    bool entryRemoved = false;
};
// Unsharing in the documents: program p of screen s stays as a normal
// program, the copies on the other screens are deleted.
UnshareOutcome UnshareProgramDocs(DocumentStore& store, int s, const QString& idName, int p);
// Deleting everywhere in the documents: every copy is deleted, that of screen s too.
UnshareOutcome DeleteSharedProgramEverywhereDocs(DocumentStore& store, int s, const QString& idName, int p);

} // namespace kestrova
