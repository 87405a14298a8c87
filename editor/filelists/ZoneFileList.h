#pragma once
// The file list of a zone sheet (`ZoneFileList`): the entries of the zone's
// "Area_lstfile" in a list box with a tool bar to add an existing file,
// create a new text file, move the selected entry up or down and delete it;
// a double click opens the entry's editor. One implementation serves the
// four members of the family (image/text, font, dynamic and dynamic 2
// zones), which differ in their controls, the files they offer and their
// new text files.
//
// The operations change the documents through the store's edit path only
// (Insert, Remove, Move of a file entry, one save each); the list follows
// the store's change signal (documentChanged), so it always mirrors the
// zone's "Area_lstfile". After a change an operation selects the entry the
// operator expects and runs the list's click handler, which shows the
// zone's effect settings and redraws the zone with that entry.
#include "editor/sheets/ZoneGeometryFields.h" // ZoneSheet

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QListWidget;
class QToolBar;

namespace kestrova {

class TFrm_Main;
class TZoneSheet;
struct DocumentChange;

// A new text file of a list: its name's word and extension, its counter
// and the editor that opens on it.
struct NewTextFileKind {
    const char* word;      // "Text" or "Subtitle", translated in the name
    const char* extension; // ".txt", ".txtf", ".txts"
    bool subtitle;         // counted by ncurtxtsOrd (else ncurtxtfOrd), edited as a subtitle
};

// One member of the family. Its list is the sheet's file list (SheetInfo),
// and an emptied list disables the sheet's effect group.
struct ZoneFileListTraits {
    ZoneSheet sheet;
    // Tool bar actions by name (nullptr: the member has none).
    const char* open;
    const char* text;
    const char* subtitle;
    const char* up;
    const char* down;
    const char* del;
    NewTextFileKind textFile;     // what "Text" makes
    NewTextFileKind subtitleFile; // what "Subtitle" makes (when the member has the button)
    bool richEditors;             // its text files are edited by the rich-text editors (else the plain one)
    QList<int> offered;           // the `FileStyle`s "Open" offers
};

class TZoneFileList : public QObject {
    Q_OBJECT
public:
    TZoneFileList(TFrm_Main& main, const ZoneFileListTraits& traits, QObject* parent = nullptr);

    const ZoneFileListTraits& traits() const { return m_traits; }
    QListWidget* list() const { return m_list; }

    // ---- the operations; screen, program, zone name the zone the sheet shows ----
    // Asks for an existing file (cancel: nothing changes), keeps it in the
    // "Documents" folder (model/ZoneFiles.h PlaceInDocuments) and appends its
    // entry; the new entry is selected and shown.
    void AddFile(int screen, int program, int zone);
    // Removes an entry; afterwards the entry before it is selected when it
    // was the last one, else the first. An emptied list redraws the zone
    // without files.
    void DeleteFile(int screen, int program, int zone, int file);
    // Exchanges the entry with its neighbour above (direction 0) or below
    // (1); at the ends nothing moves. The moved entry stays selected.
    void MoveFile(int screen, int program, int zone, int file, int direction);
    // The file-entry loader (ShowTwFile, ShowTW2File, ShowDYFile, ShowDY2File).
    void ShowFile(int file);
    // A new text file: named by the counter in "Documents", appended,
    // selected and opened in its editor.
    void AddTextFile(int screen, int program, int zone, bool subtitle);

    // ---- the handlers of the list and its tool bar ----
    void Click();
    void DblClick();
    void OpenListClick();
    void TextClick();
    void SubtitleClick();
    void UpListClick();
    void DownListClick();
    void DelFileClick();

    // A change of the documents: the list follows the entries of the zone it
    // shows (file entries added, removed, moved or renamed, or the zone's
    // whole "Area_lstfile" written).
    void documentChanged(const DocumentChange& change);
    // Fills the list from the zone of the EditContext, keeping the selected
    // row where it still is one; its signals do not run.
    void refresh();
    // Whether the EditContext names a zone of this list's kind.
    bool showsItsZone() const;
    // The open dialog for a zone's file (in "Documents" first): the chosen
    // path, or an empty text when the operator cancelled or chose a file
    // whose kind no zone shows (then told so).
    static QString askForFile(TFrm_Main& main, const QString& filter);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TZoneSheet* sheet() const;
    QAction* action(const char* name) const;
    QString openFilter() const;
    void selectRow(int row);
    void moveSelected(int direction);
    void openEntry(int row);
    // Opens the editor of a text file of zone z (mode 0 a new file, 1 an
    // existing one): the rich-text editor of ".txtf" or ".txts" (subtitle)
    // for the image/text zone, else the plain one unless one is open.
    // Whether an editor was shown.
    bool openEditor(int screen, int program, int zone, const QString& path, int mode, bool subtitle);

    TFrm_Main& m_main;
    ZoneFileListTraits m_traits;
    QListWidget* m_list = nullptr;
    QToolBar* m_bar = nullptr;
};

// The four members: TW2, TW, Dynamic, Dynamic2.
const QList<ZoneFileListTraits>& ZoneFileListTraitsTable();

} // namespace kestrova
