#pragma once
// The documents of a project folder, in memory for the whole run: the screen
// list ("projectlist/screenlist.json"), one program document per screen
// (`ProjectDocuments`, their "Project" arrays being the `ProgramLists`) and
// the shared programs ("projectlist/ShareProgram.pj").
//
// Every edit goes through the edit path below: it changes the keys of one
// object and saves the owning document at once. Writes are atomic; a write
// that fails is reported (warnings() and the signal warningRaised) and the
// change stays in memory. A document that does not
// parse is renamed aside and replaced by defaults in memory; it is never
// overwritten in place.
//
// Indices: a screen is its position in "ScreenList", a program its position
// in the screen's "Project", a zone its position in the program's
// "Pro_lstArea". The accessors expect valid indices (see the is...Valid
// checks); an invalid one yields an empty scratch object, never a crash.
#include "model/ControllerCatalogue.h"
#include "model/DocumentEdit.h"
#include "model/Json.h"
#include "model/ScreenList.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace kestrova {

inline constexpr const char* kProjectFolderName = "projectlist";
inline constexpr const char* kSharedProgramFileName = "ShareProgram.pj";

// What the documents take from the program's start-up.
struct DocumentStoreSettings {
    QString programVersion = QStringLiteral(KESTROVA_VERSION); // "ProgramVersion" of new documents
    QString firstComPortName = QStringLiteral("COM0");         // "Com_port" of the default screen
    QString defaultFontName = QStringLiteral("Tahoma");        // "Area_StaticFont" of new sensor zones
    // The program documents of a load are read, parsed and their media files
    // resolved side by side before the load takes them in order. Off, each is
    // read when the load comes to it: the plain way, which gives the same.
    bool readAhead = true;
};

// ---- Files ------------------------------------------------------------------

struct FoundMedia {
    bool found = false;
    QString path;
};
// The stored path when a file is there (a relative path is taken from the
// program folder); else the first file of the same name (the part after the
// last "\" or "/") in "Documents/", "Documents/Movie/", "projectlist/",
// "projectlist/Config/" and "AutoFit/" of the program folder; else not found.
FoundMedia FindMediaFile(const QString& programFolder, const QString& storedPath);

// Whether a list of programs has the shape the readers expect: an array of
// objects whose "Pro_lstArea" and "Pro_tagFrameSetting" (when there) are
// arrays of objects, as is the "Area_lstfile" of every zone.
bool IsValidProgramList(const Json& programs);

// Writes a program document (indented, escaped) atomically to fileName.
// Returns whether it wrote; the document in memory is never changed.
bool SaveScreenProjectDoc(const Json& document, const QString& fileName, QString* error = nullptr);

// ---- Project tree -------------------------------------------------------------

// `NodeKind` values of the project tree.
enum NodeKindValue {
    NodeGroup = 0,
    NodeScreenOnline = 3,
    NodeScreenOffline = 23,
    NodeNoKind = -1,
};
bool IsScreenNodeKind(int kind);  // 3, 23
bool IsProgramNodeKind(int kind); // 6..9, 24
bool IsZoneNodeKind(int kind);    // 10..16, 19..22, 25, 26
// `NodeCheckState` values.
enum NodeCheckStateValue { NodeUnticked = 4, NodeTicked = 5 };

// Whether an id is one whole entry of an online list text (entries are
// separated by white space, commas, semicolons, "|" or zero characters). An
// id that only occurs inside a longer entry is not online ("12" is not in
// "3123"), and an empty id never is.
bool OnlineListHas(const QString& listText, const QString& id);
// The network online list text: the ids that controllers connected in
// server mode announced, exactly as announced, one per line (ids that no
// screen's id can match are left out, so no entry ever spans a line break).
QString NetworkOnlineListText(const QStringList& announcedIds);
// Whether a line of the network online list text is the controller of a
// screen whose "Network_ID" is screenId, by the rule the send uses
// (NetworkIdMatches, model/ScreenList.h). The list is split at line breaks
// only: an id that holds a space, a comma or a semicolon stays whole.
bool NetworkOnlineListHas(const QString& listText, const QString& screenId);
// Online (3) or offline (23) by the screen's send mode and the online texts
// of the GPRS list timer: serial and WiFi screens are online; GPRS screens
// when their "Gprs_id" is an entry of the GPRS list; network screens unless
// in server mode, then when the network list holds the controller of their
// "Network_ID" (NetworkOnlineListHas).
int ScreenNodeKind(const Json& screen, const QString& gprsOnlineText = QString(),
                   const QString& networkOnlineText = QString());
// "Pro_showstyle" when it is 6, 7, 8, 9 or 24, else NodeNoKind.
int ProgramNodeKind(const Json& program);

// One shown group node.
struct GroupNodeInfo {
    int group = -1;         // position in "GroupScreenList"
    int absoluteIndex = 0;  // "AbsoluteIndex", the group id
    int level = 0;
    int parentNode = -1;    // position in ProjectTreeLayout::groups of the parent node, -1 = top level
    QString text;
};
// Where every group and screen node of the project tree stands.
struct ProjectTreeLayout {
    // Group nodes in the order they are added: level 0 at the top level, each
    // deeper level below the first node of its "ParentIndex" (at the top level
    // when that is 0); levels stop at the first level without a group, a group
    // whose parent has no node is not shown.
    std::vector<GroupNodeInfo> groups;
    // Per screen: position in groups of the node it sits under, -1 = top level.
    // A screen whose group has no node stands at the top level (its
    // "ParentIndex" is left as it is).
    std::vector<int> screenParent;
    // Position in groups of the first node with that group id, -1 when none.
    int groupNodeOf(int absoluteIndex) const;
    // The group id ("AbsoluteIndex") of the node screen s stands under, -1
    // for the top level (also for a screen whose group has no node). Every
    // tree of groups and screens places its screens by this.
    int screenGroupId(int s) const;
};
ProjectTreeLayout BuildProjectTreeLayout(const Json& screenListDocument);

// A position in the documents: screen, program and zone (-1 where none).
struct DocumentPath {
    int screen = -1;
    int program = -1;
    int zone = -1;
};

// The answer of an operation that adds a program or a zone.
struct AddResult {
    bool added = false;
    int screen = -1;
    int program = -1;
    int zone = -1;      // zone operations
    int id = -1;        // "Pro_id" or "Area_Id" of the new item
    QString name;       // its name
    QString refusal;    // the translated refusal text when it was refused
    bool saved = false; // the document was written
};

class DocumentStore : public QObject {
    Q_OBJECT
public:
    explicit DocumentStore(const QString& programFolder,
                           const ControllerTypeTable& catalogue = ControllerTypeTable::builtin(),
                           QObject* parent = nullptr);

    DocumentStoreSettings& settings() { return m_settings; }
    const DocumentStoreSettings& settings() const { return m_settings; }
    const ControllerTypeTable& catalogue() const { return m_catalogue; }

    // Folders and files, each path with "/" separators; folders end with "/".
    QString programFolder() const { return m_programFolder; }
    QString projectFolder() const;
    QString screenListPath() const;
    QString sharedProgramPath() const;
    // "QVLED<address>.pj" in the project folder.
    QString defaultProjectPath(int comAddress) const;

    // Loads every document from the files (creating what is missing) and
    // replaces everything held in memory. Emits documentsLoaded().
    // Screens are found by their "Screen_src", and each keeps its programs in
    // a file of its own: a copied record that shares either with a screen
    // before it gets its own (MakeScreenSrcsDistinct; a copy of the document
    // in a new file, whose programs get identities of their own), the first
    // keeps what it had, and the operator is told once. "screenlist.json"
    // names a new file only once it is written: a copy whose file cannot be
    // written shows the same programs, the list keeps naming the file it
    // shares, and its first save that can write the file (or a later load)
    // makes the copy. Until then that file stays as it is: whatever would
    // replace it (a save of the screen it belongs to, a new program file, a
    // save under its name) writes the copy's file first (see
    // releaseProgramFile). When the list cannot be written, the files the
    // load wrote for it are removed again.
    void ReadDeviceSP();
    bool isLoaded() const { return m_loaded; }

    // ---- Screen list ----
    Json& screenListDocument() { return m_screenList; }
    const Json& screenListDocument() const { return m_screenList; }
    Json& screenList();
    const Json& screenList() const;
    Json& groupList();
    const Json& groupList() const;
    int screenCount() const;
    bool isScreenValid(int s) const;
    Json& screen(int s);
    const Json& screen(int s) const;
    // Screen index of a "Screen_src", -1 when no screen has it.
    int indexOfScreen(const QString& screenSrc) const;
    // The catalogue record of the screen's "Screen_control".
    ControllerTypeMatch controllerOf(int s) const;
    // Takes the screen out of "ScreenList" together with its program
    // document entry, so both stay in step; nothing is saved and its files
    // stay on disk. False for an index of no screen.
    bool removeScreen(int s);
    // Gives screen s the program file at path. Unless written (the file
    // holds the screen's document already, as an opened file does), the
    // file is not written yet: "Screen_ProjectName" becomes path at once, but
    // "screenlist.json" names path only once the screen's document has been
    // written there (by SaveScreenProjectDoc or an edit, which then write the
    // screen list as well); until then the list on disk keeps the name it
    // had. Two screens never keep their programs in one file: every other
    // screen whose "Screen_ProjectName" names that file is given a file of
    // its own in the same way (a name as a load gives a copied record), and
    // waits on that file until its own is written (releaseProgramFile).
    // Returns those screens. Nothing is written here.
    QList<int> setNewProgramFile(int s, const QString& path, bool written = false);
    // The name "screenlist.json" on disk holds for the program file of screen
    // s (as last read or written); empty for a screen the file does not hold.
    // What a start shows the screen is what that file holds.
    QString programFileOnDisk(int s) const;
    // A screen's program file name and whether it is written, to be put back
    // when what gave it another (a save under another name) fails.
    struct ProgramFileState {
        QString name;
        bool unwritten = false;
        QString onDisk; // what the list names meanwhile (when unwritten)
    };
    ProgramFileState programFileState(int s) const;
    void restoreProgramFile(int s, const ProgramFileState& state);
    // The screens other than except for which the list on disk names the
    // file at path while they keep their programs in another file: a copied
    // record still named with its original's file, a screen whose new
    // program file could not be written, or one that moved to another file
    // while the list could not be written. What that file holds is what they
    // show after the next load.
    QList<int> screensWaitingOn(const QString& path, int except = -1) const;
    // Before the program file at path is replaced or taken away (writer is
    // the screen that does it, -1 for none): every screen waiting on it
    // (screensWaitingOn) gets the file of its own written, and the screen
    // list then names that file. The file at path is not touched. When one
    // cannot be, the rest are not tried and the file must stay as it is:
    // released is false, screen is that screen and reason why (a text for
    // the operator). Nothing is reported here.
    struct FileRelease {
        bool released = true;
        int screen = -1;
        QString reason;
    };
    FileRelease releaseProgramFile(const QString& path, int writer = -1);

    // ---- Program documents ----
    int documentCount() const { return int(m_docs.size()); }
    Json& projectDocument(int s);
    const Json& projectDocument(int s) const;
    // Replaces a screen's document in memory (new or opened program file).
    void setProjectDocument(int s, Json document);
    Json& programList(int s); // the screen's "Project"
    const Json& programList(int s) const;
    int programCount(int s) const;
    bool isProgramValid(int s, int p) const;
    Json& program(int s, int p);
    const Json& program(int s, int p) const;
    int areaCount(int s, int p) const;
    bool isAreaValid(int s, int p, int z) const;
    Json& area(int s, int p, int z);
    const Json& area(int s, int p, int z) const;

    // ---- Shared programs ----
    Json& sharedProgramDocument() { return m_shared; }
    const Json& sharedProgramDocument() const { return m_shared; }
    Json& sharedPrograms();
    const Json& sharedPrograms() const;

    // ---- The edit path -------------------------------------------------------
    // Every edit of a document goes through one of these calls; nothing else
    // writes into the JSON the accessors above hand out (the loaders and the
    // document operations of the model excepted). Each call
    //  - checks its target: an edit of a screen, program, zone or file entry
    //    that does not exist changes nothing and returns not applied;
    //  - changes the object in memory, every key or none: when one key
    //    cannot be written (a "/..." path whose parent is missing), nothing is;
    //  - writes the owning document once, atomically: "screenlist.json" for a
    //    screen, the screen's program document for everything else. The file
    //    holds the whole edit or the state before it, never a part;
    //  - emits documentChanged() once, after the save, saying what changed
    //    (target kind and indices, and the keys), so that every view refreshes
    //    only what it shows.
    // An edit whose values equal the stored ones writes and emits nothing,
    // unless the document's last save failed (then it is written again).
    // A failed save is reported to the operator once (warningRaised) and not
    // again for that document until one of its saves succeeds; the change
    // stays in memory and the next edit writes it.
    //
    // A writer (a sheet control, the designer) makes its change with one call
    //     store.Edit(EditTarget::Zone(s, p, z), {{"Area_X", x}, {"Area_Y", y}});
    // and refreshes nothing itself: the project tree, the design surface and
    // the sheets listen to documentChanged() and update what they show.
    // Structural changes (Insert, Remove, Move) report Added, Removed or Moved
    // the same way; their listeners renumber what follows the position.

    // One or several keys of one object, one save, one signal.
    EditResult Edit(const EditTarget& target, const KeyValues& values);
    EditResult Edit(const EditTarget& target, const std::string& key, Json value);
    // Keys of several objects of one document (every target in the same
    // file) with one save; one signal per target whose keys changed. A batch
    // that spans two documents, or names a missing target, changes nothing.
    EditResult EditMany(const std::vector<std::pair<EditTarget, KeyValues>>& edits);
    // Inserts a program, zone, file entry or group at the target's position
    // (-1 or the count: at the end) and saves; result.position is where it
    // stands. A screen is only appended (-1 or the count): it has no program
    // document until the documents are loaded again.
    EditResult Insert(const EditTarget& at, Json item);
    // Removes the program, zone, file entry or group and saves. A screen
    // leaves with its program document entry (its files stay on disk).
    EditResult Remove(const EditTarget& target);
    // Exchanges the program, zone, file entry or group with its neighbour
    // delta (-1 or +1) away and saves; not applied at the edge.
    EditResult Move(const EditTarget& target, int delta);
    // The object a target names (nullptr when it does not exist). Read only.
    const Json* object(const EditTarget& target) const;

    // ---- Saving (each reports a failure and returns whether it wrote) ----
    // The screen list names no program file that has not been written: a
    // screen whose file is not written yet is listed with the file it had.
    bool saveScreenList();
    // A save into a file that the list on disk does not name for the screen
    // yet (a new program file, see setNewProgramFile) writes the screen list
    // after it, which then names the file; when the list cannot be written,
    // the file this save made is removed again and the save fails, so that
    // no file stays on disk that no list names, and no save is told made that
    // a start would not show.
    // A save into a file that other screens still wait on releases it first
    // (releaseProgramFile); when it cannot be released, nothing is written,
    // the save fails with the reason, and the document keeps the change.
    bool SaveScreenProjectDoc(int s);
    bool saveSharedPrograms();
    // Whether the screen list and the screen's program document on disk are
    // what is held in memory (what the operator sees); when they are not (a
    // save failed), they are written again. False when they still differ.
    bool ensureScreenSaved(int s);

    // ---- Project tree ----
    ProjectTreeLayout treeLayout() const { return BuildProjectTreeLayout(m_screenList); }
    void setOnlineTexts(const QString& gprsOnlineText, const QString& networkOnlineText);
    int screenNodeKind(int s) const;
    // The node the load selected last: the last zone of the last program of
    // the last screen that has programs (zone -1 when that program has none).
    DocumentPath lastLoadedNode() const;

    // ---- Operations ----
    // Adds a default program (show style 7 or 8) at the end of the screen's
    // programs and saves the document; refused at the controller's
    // "Program_Max". A shared program is also entered into the shared
    // programs, which are saved.
    AddResult AddProgram(int screen, int showStyle = 7);
    // Adds a zone of that kind at the end of the program's zones and saves the
    // document. Refused for a shared program, at the controller's "Area_Max"
    // (counted on shownZoneCount when given, else on the program's zones), and
    // for an image/text zone in a font program or a font zone in a graphic one.
    AddResult AddArea(int screen, int program, int kind, int shownZoneCount = -1);

    // The overlap guard of the project-tree click (see CheckLeftProgramOverlap).
    int checkLeftProgramOverlap(bool hasReturnNode, int screen, int program, int lastScreen, int lastProgram,
                                bool* makeReturnNode = nullptr) const;
    int screenHasOverlap(int s) const;

    // ---- Messages for the operator ----
    QStringList warnings() const { return m_warnings; }
    QStringList takeWarnings();

Q_SIGNALS:
    void documentsLoaded();
    // One per edit of the edit path, after its save.
    void documentChanged(const kestrova::DocumentChange& change);
    void warningRaised(const QString& text);

private:
    void warn(const QString& text);
    // Hands a failure's text to *failure when given, else reports it; false.
    bool fail(const QString& text, QString* failure);
    // Reports a failure itself, or hands its text to *failure when given.
    bool writeDocument(const QString& path, const QByteArray& bytes, bool ownerOnly, QString* failure = nullptr);
    // saveScreenList and SaveScreenProjectDoc, handing a failure's text to
    // *failure when given (the edit path reports it once per document).
    bool writeScreenList(QString* failure);
    bool writeProjectDocument(int s, QString* failure);
    // prepared: set when the document came read ahead with its media files
    // resolved already (and is known valid).
    bool readDocument(const QString& path, Json& out, bool (*valid)(const Json&), QByteArray* raw = nullptr,
                      bool* prepared = nullptr);
    // Reads and parses these program documents at once, for the readDocument
    // calls of a load, and resolves the media files of the valid ones.
    void readAhead(const QStringList& paths);
    void setAsideBadFile(const QString& path);
    void loadScreenList();
    void loadProjectDocument(int s);
    void makeDefaultProjectDocument(int s);
    // The default name of screen s's document, unless another screen's
    // document lives there (or it is taken); with unused, also no file that
    // exists.
    QString unclaimedDefaultPath(int s, bool unused = false, const QString& taken = QString()) const;
    // A screen whose program document is the file of a screen before it
    // (a copied record) gets a copy of that document in a file of its own.
    void copyDocumentOfScreen(int s, int owner);
    // What a load did to copied records, told to the operator in one message
    // once the screen list is written (tellCopiedScreens).
    struct SettledCopies {
        QStringList renamed;  // screens given a new "Screen_src"
        QStringList released; // shared programs that became programs of a copy's own
        QList<int> moved;     // copies whose file of their own was written
        QList<QPair<int, QString>> notMoved; // copies whose file could not be, with the reason
    };
    SettledCopies settleCopiedScreens();
    void tellCopiedScreens(SettledCopies settled, const QString& listFailure);
    // Writes screen s's document into the new file the load gave it (its
    // "Screen_ProjectName"); until the file is written the list names
    // onDisk for it. A failure goes to *failure when given.
    bool writeNewFileOfLoad(int s, const QString& onDisk, QString* failure = nullptr);
    // The screen list as it is written: the screens whose program file is not
    // written yet name the file the list on disk names for them.
    QByteArray screenListBytes() const;
    QString listedNameOf(const Json& screenRecord) const; // its name there
    // The list on disk holds bytes now (screenListBytes as they were).
    void noteScreenListOnDisk(const QByteArray& bytes);
    // Names path as screen s's program file; unless written, the file is
    // not written yet and the list keeps naming its file on disk meanwhile.
    void nameProgramFile(int s, const QString& path, bool written);
    // The file a name stands for (a name without a folder is one of the
    // program folder), and the file a load finds for a name the list holds.
    QString fileOfName(const QString& name) const;
    QString fileALoadFinds(const QString& listed) const;
    void resolveMediaFiles(Json& document);
    void loadSharedPrograms();
    Json& scratch();
    static const Json& emptyObject();
    // The edit path (DocumentEdits.cpp)
    Json* mutableObject(const EditTarget& target);
    Json* arrayOf(const EditTarget& target, bool create);
    QString saveKey(const EditTarget& target) const;
    bool saveOwner(const EditTarget& target);
    void emitChange(DocumentChange change);
    // The end of Insert, Remove and Move: marks r applied, saves the
    // target's document and reports the change.
    void saveStructural(EditResult& r, ChangeKind kind, const EditTarget& target, int movedTo = -1);

    QString m_programFolder;
    const ControllerTypeTable& m_catalogue;
    DocumentStoreSettings m_settings;
    Json m_screenList = Json::object();
    QByteArray m_screenListOnDisk;
    std::vector<Json> m_docs;
    Json m_shared = Json::object();
    QSet<QString> m_keepAside; // bad files that could not be renamed: never overwritten
    struct MediaFound {
        bool found = false;
        std::string path;
    };
    using MediaCache = std::unordered_map<std::string, MediaFound>;
    static void resolveMediaFiles(Json& document, const QString& programFolder, MediaCache& found);
    MediaCache m_mediaFound; // media names looked for during one load
    struct ReadAhead {
        bool done = false;
        bool prepared = false; // valid, "Project" an array, media files resolved
        bool read = false;
        QString error;
        QByteArray bytes;
        bool parsed = false;
        Json document;
    };
    std::map<QString, ReadAhead> m_readAhead; // documents of the load in progress, read and parsed
    // During a load: the screens whose "Screen_src" was replaced, the file
    // (canonical path) each program document was read from and its screen,
    // and the screens that got a copy of another screen's document.
    std::vector<ReplacedScreenSrc> m_replacedSrcs;
    QHash<QString, int> m_documentOwners;
    QList<int> m_copiedDocuments;
    // Program files that screens are given but that are not written yet, by
    // the screen's "Screen_src": until the file is written, the screen list
    // on disk names onDisk for the screen (the file it named, or none).
    struct UnwrittenFile {
        QString path;   // the screen's "Screen_ProjectName" in memory
        QString onDisk; // its name in "screenlist.json" meanwhile
    };
    QHash<QString, UnwrittenFile> m_unwrittenFiles;
    // What "screenlist.json" on disk names for each screen, by "Screen_src"
    // (as read by the load, or as last written).
    QHash<QString, QString> m_listedFiles;
    // The screens (by "Screen_src") whose files releaseProgramFile is
    // releasing or writing: met again, the files wait on each other.
    QSet<QString> m_releasing;
    // The files a load wrote for screens (a copy's own, a default document):
    // removed again when the screen list that names them cannot be written.
    struct MadeFile {
        QString screenSrc;
        UnwrittenFile file;
    };
    QList<MadeFile> m_madeFiles;
    QString m_gprsOnline, m_networkOnline;
    QStringList m_warnings;
    QSet<QString> m_failingSaves; // documents whose last save through the edit path failed (reported once)
    Json m_scratch;
    bool m_loaded = false;
};

} // namespace kestrova
