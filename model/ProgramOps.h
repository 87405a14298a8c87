#pragma once
// Operations on a screen's programs and zones in the documents: deleting,
// reordering, and the program files (new, open, save as). They change the
// documents of a DocumentStore and write them; the main window keeps its
// project tree and design surface in step with what they report.
#include "model/Json.h"

#include <QList>
#include <QString>
#include <algorithm>

namespace kestrova {

class DocumentStore;

// ---- Arrays -------------------------------------------------------------------

// Removes count items at position, shifting the rest down. A position at or
// beyond the end (or below 0) removes nothing; a count that runs past the
// end is cut there.
void DeleteArrayItems(Json& array, int position, int count);
template <class T>
void DeleteArrayItems(QList<T>& list, int position, int count)
{
    if (position < 0 || position >= list.size() || count <= 0)
        return;
    const qsizetype n = std::min<qsizetype>(count, list.size() - position);
    list.remove(position, n);
}

// ---- Deleting and reordering ------------------------------------------------------

struct ProgramDeleteResult {
    bool deleted = false;
    bool defaultAdded = false; // the screen was left without programs: a new "Program-1" stands at 0
    QString defaultName;       // its "Pro_name"
    bool saved = false;        // the document was written
};
// Deletes program p of screen s. A screen always keeps one program: when
// none is left, a default program (id 0, the translated "Program-" and 1,
// show style 7, a new "Pro_idname") is appended. Writes the document.
ProgramDeleteResult DeleteProgram(DocumentStore& store, int s, int p);

// Deletes zone z of program p of screen s and writes the document.
bool DeleteAreaItem(DocumentStore& store, int s, int p, int z);

// Moves program p of screen s one place up (delta -1) or down (+1) and
// writes the document; false (nothing changed, nothing written) at the edge.
bool MoveProgramItem(DocumentStore& store, int s, int p, int delta);
// The same for zone z of program p.
bool MoveAreaItem(DocumentStore& store, int s, int p, int z, int delta);

// ---- Program files ---------------------------------------------------------------------

// Whether two paths name the same file (both made absolute and clean;
// links resolved where the files exist).
bool SameFilePath(const QString& a, const QString& b);
// The first screen other than exceptScreen whose "Screen_ProjectName"
// names path; -1 when none.
int ScreenUsingProgramFile(const DocumentStore& store, const QString& path, int exceptScreen);
// Whether path names one of the documents the store keeps for itself
// ("screenlist.json", "ShareProgram.pj"), which no program file may replace.
bool IsStoreDocumentPath(const DocumentStore& store, const QString& path);

enum class ProgramFileCheck {
    Fits,               // a program document for a screen no larger than this one
    TooLarge,           // made for a wider or higher screen or for more colours
    Unreadable,         // the file cannot be read
    NotProgramDocument, // not JSON, or no program document ("Project" and the screen keys)
};
// Reads a program file and checks it against the screen: "Screen_Width",
// "Screen_Height" and "Screen_color" must each be at most the screen's own
// ("Screen_control" is not compared). *document receives the parsed document.
ProgramFileCheck CheckProgramFile(const QString& path, const Json& screen, Json* document = nullptr);

struct ProgramFileResult {
    bool done = false;
    QString path;        // the screen's program file now
    bool saved = false;  // the program document was written
    bool listSaved = false; // "screenlist.json" was written
    // The other screens that kept their programs in that file: each now
    // keeps them in a file of its own (DocumentStore::setNewProgramFile).
    QList<int> moved;
};
// A new program file for screen s: a document with one "Program-1", named
// "QVLED<Com_address>.pj" in the project folder (an existing file there is
// replaced), which becomes the screen's document and "Screen_ProjectName".
// A screen that kept its programs in that file keeps them in a file of its
// own, written before the file is replaced.
ProgramFileResult NewProgramFile(DocumentStore& store, int s);
// Makes a checked document (CheckProgramFile gave Fits) screen s's program
// document, with path as its "Screen_ProjectName". The file is not written;
// every program is ticked for sending, as the tree shows it.
ProgramFileResult AdoptProgramFile(DocumentStore& store, int s, const QString& path, Json document);
// Writes screen s's document to path, then the screen list naming it, and
// makes path its "Screen_ProjectName". When either write fails the screen
// keeps its previous file, in memory and in the list on disk.
ProgramFileResult SaveProgramFileAs(DocumentStore& store, int s, const QString& path);

// The path chosen in a save dialog with ".pj" added when it has no suffix.
QString WithProgramFileSuffix(const QString& path);

} // namespace kestrova
