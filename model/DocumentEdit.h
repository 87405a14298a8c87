#pragma once
// The editor's one edit path: what an edit names and what a change reports.
// DocumentStore (DocumentStore.h, "The edit path") carries the calls; these
// are the values they take and the value its documentChanged() signal sends.
#include "model/Json.h"

#include <QMetaType>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

namespace kestrova {

// The kind of object an edit is made on.
enum class EditTargetKind {
    Screen,    // a `ScreenRecord` of "ScreenList" ("screenlist.json")
    Program,   // a `ProgramItem` of a screen's "Project" (its program document)
    Zone,      // an `AreaItem` of a program's "Pro_lstArea"
    FileEntry, // an `AreaFileItem` of a zone's "Area_lstfile"
    Group,     // a `GroupRecord` of "GroupScreenList" ("screenlist.json")
};

// One object of the documents, by position: screen in "ScreenList", program
// in the screen's "Project", zone in "Pro_lstArea", file in "Area_lstfile",
// group in "GroupScreenList". Indices a kind does not use stay -1.
struct EditTarget {
    EditTargetKind kind = EditTargetKind::Screen;
    int screen = -1;
    int program = -1;
    int zone = -1;
    int file = -1;
    int group = -1;

    static EditTarget Screen(int s) { return {EditTargetKind::Screen, s, -1, -1, -1}; }
    static EditTarget Program(int s, int p) { return {EditTargetKind::Program, s, p, -1, -1}; }
    static EditTarget Zone(int s, int p, int z) { return {EditTargetKind::Zone, s, p, z, -1}; }
    static EditTarget FileEntry(int s, int p, int z, int f) { return {EditTargetKind::FileEntry, s, p, z, f}; }
    static EditTarget Group(int g) { return {EditTargetKind::Group, -1, -1, -1, -1, g}; }

    // The position of the object in its array (the index of its kind).
    int position() const;
    // The same object with another position in the same array.
    EditTarget at(int position) const;
    // Whether this target is the object or lies inside it (a zone of the
    // program, a file entry of the zone).
    bool within(const EditTarget& owner) const;
    // Whether the object lies in "screenlist.json" (a screen or a group).
    bool inScreenList() const { return kind == EditTargetKind::Screen || kind == EditTargetKind::Group; }

    friend bool operator==(const EditTarget& a, const EditTarget& b)
    {
        return a.kind == b.kind && a.screen == b.screen && a.program == b.program && a.zone == b.zone
            && a.file == b.file && a.group == b.group;
    }
};

// What kind of change a DocumentChange reports.
enum class ChangeKind {
    Keys,    // keys of the target were written (DocumentChange::keys)
    Added,   // the target is a new object at its position; the ones after it moved up by one
    Removed, // the object at the target's position is gone; the ones after it moved down by one
    Moved,   // the object at the target's position now stands at movedTo (the two exchanged places)
};

// One change of the documents, sent once per edit after its save.
struct DocumentChange {
    ChangeKind kind = ChangeKind::Keys;
    EditTarget target;
    int movedTo = -1;  // Moved: the new position of the object
    QStringList keys;  // Keys: the keys written, in the order given (a nested key as its "/..." path)
    bool saved = true; // the owning document reached its file

    // Keys: whether key was written (a nested path counts for its first member:
    // "/Pro_tagFrameSetting/0/Pro_Frame_DispWidth" touches "Pro_tagFrameSetting").
    bool touches(const char* key) const;
    bool touchesAny(std::initializer_list<const char*> keys) const;
};

// The keys of one edit and their new values, in order. A key is a member
// of the target object; a key that begins with "/" is a JSON pointer
// inside the target ("/Pro_tagFrameSetting/0/Pro_Frame_DispFlag") whose
// parent must exist.
using KeyValues = std::vector<std::pair<std::string, Json>>;

// The keys whose values differ between two versions of one object, in the
// order of after (a key missing from before counts as differing), each
// written with prefix before it ("/Pro_tagFrameSetting/0/" for the members
// of an object inside the target). For whoever works on a copy of a
// record: what it changed, as one edit.
KeyValues ChangedKeys(const Json& before, const Json& after, const std::string& prefix = std::string());

// The answer of an edit.
struct EditResult {
    bool applied = false; // the target exists and every key was written in memory
    bool changed = false; // at least one value differs from what was stored
    bool saved = false;   // the owning document was written (false too when nothing needed writing)
    int position = -1;    // Insert: where the new object stands
    explicit operator bool() const { return applied; }
    // What the edit asked for is on disk: written now, or nothing to write.
    bool onDisk() const { return saved || (applied && !changed); }
};

// The zone geometry keys, as the designer and the position fields write them.
inline constexpr const char* kAreaGeometryKeys[] = {"Area_X", "Area_Y", "Area_Width", "Area_Height"};

} // namespace kestrova

Q_DECLARE_METATYPE(kestrova::DocumentChange)
