// The edit path of the document store: keys of one object, batches within
// one document, and the structural edits of programs, zones and file entries.
#include "model/DocumentStore.h"
#include "model/ScreenList.h"

namespace kestrova {

// Reports each member of after that is missing from before or holds a different value there, named
// with prefix in front. Members found only in before are not reported. When after is not an object
// the result is empty, and when before is not an object every member of after counts. Example:
// before {a:1,b:2}, after {a:1,b:3,c:4}, prefix "x." gives x.b=3 and x.c=4.
KeyValues ChangedKeys(const Json& before, const Json& after, const std::string& prefix)
{
    KeyValues changed;
    if (!after.is_object())
        return changed;
    for (auto it = after.begin(); it != after.end(); ++it) {
        const Json* old = before.is_object() ? jFind(before, it.key()) : nullptr;
        if (!old || *old != it.value())
            changed.emplace_back(prefix + it.key(), it.value());
    }
    return changed;
}

// ---- Targets and changes ----------------------------------------------------------

int EditTarget::position() const
{
    // The index that matters is the one of the target's own kind; the other indices name the
    // objects that enclose it.
    switch (kind) {
    case EditTargetKind::Screen: return screen;
    case EditTargetKind::Program: return program;
    case EditTargetKind::Zone: return zone;
    case EditTargetKind::FileEntry: return file;
    case EditTargetKind::Group: return group;
    }
    // Reached only for a kind value outside the enumeration.
    return -1;
}

// Keeps the indices of the enclosing levels and replaces only the one of the target's own kind.
// Insert uses it to name the item at the place it actually landed.
EditTarget EditTarget::at(int pos) const
{
    EditTarget t = *this;
    switch (kind) {
    case EditTargetKind::Screen: t.screen = pos; break;
    case EditTargetKind::Program: t.program = pos; break;
    case EditTargetKind::Zone: t.zone = pos; break;
    case EditTargetKind::FileEntry: t.file = pos; break;
    case EditTargetKind::Group: t.group = pos; break;
    }
    return t;
}

// True when this target is the owner itself or lies beneath it. The kinds are compared by their
// order in the enumeration, read as depth. Example: FileEntry(0,1,2,3) lies within Zone(0,1,2) but
// not within Program(0,2).
bool EditTarget::within(const EditTarget& owner) const
{
    // A group holds no object of the documents (its screens name it by id).
    if (kind == EditTargetKind::Group || owner.kind == EditTargetKind::Group)
        return *this == owner;
    // A target shallower than its owner, or on another screen, never lies within it.
    if (int(kind) < int(owner.kind) || screen != owner.screen)
        return false;
    if (owner.kind >= EditTargetKind::Program && program != owner.program)
        return false;
    if (owner.kind >= EditTargetKind::Zone && zone != owner.zone)
        return false;
    // The file index counts only when the owner is itself a file entry.
    return owner.kind < EditTargetKind::FileEntry || file == owner.file;
}

// keys holds the names as they were written, either plain members or "/..." paths. A path touches
// the member named by its first segment, so "/Pro_tagFrameSetting" alone also matches.
bool DocumentChange::touches(const char* key) const
{
    const QString k = QString::fromLatin1(key);
    for (const QString& written : keys) {
        if (written == k)
            return true;
        // "/Pro_tagFrameSetting/0/..." touches "Pro_tagFrameSetting"
        if (written.startsWith(QLatin1Char('/')) && written.section(QLatin1Char('/'), 1, 1) == k)
            return true;
    }
    return false;
}

// An empty list touches nothing.
bool DocumentChange::touchesAny(std::initializer_list<const char*> list) const
{
    for (const char* k : list)
        if (touches(k))
            return true;
    return false;
}

namespace {

// A key ready to be written: a member of the object or a place inside it.
struct PreparedKey {
    // Set only for a plain member key; the write then goes to obj[member], which adds the member
    // when it is absent.
    std::string member;            // a plain member; empty for a path
    // Parsed from the whole key and used for both the lookup and the write of a path.
    Json::json_pointer pointer;    // the place of a "/..." key
    // Chooses between member and pointer in storedValue and writeValue.
    bool isPath = false;
};

// Whether the key can be written into obj; fills how.
bool prepareKey(const Json& obj, const std::string& key, PreparedKey& out)
{
    // An empty key names nothing and fails the whole batch.
    if (key.empty())
        return false;
    // A plain member can always be written, whether or not it exists yet.
    if (key[0] != '/') {
        out.member = key;
        return true;
    }
    try {
        // The pointer constructor throws on a malformed path; the catch below turns that into a
        // refusal.
        out.pointer = Json::json_pointer(key);
        out.isPath = true;
        const Json::json_pointer parent = out.pointer.parent_pointer();
        // The parent must already exist, so a path can add at most one member to an object that is
        // already there. It never builds the levels in between.
        if (!obj.contains(parent))
            return false;
        const Json& holder = obj.at(parent);
        // Inside an object any member name is accepted, new or old.
        if (holder.is_object())
            return true;
        if (!holder.is_array())
            return false;
        // An element of an array must exist already: arrays grow through Insert.
        const std::string& last = out.pointer.back();
        std::size_t pos = 0;
        const unsigned long index = std::stoul(last, &pos);
        // The last segment must parse completely as a number (pos == size rejects "1x") and must
        // name an existing element. Example: for an array of 3, "/a/2" is accepted, while "/a/3"
        // and "/a/-" are refused.
        return pos == last.size() && index < holder.size();
    } catch (...) {
        // A malformed pointer, a non-numeric index or an out-of-range lookup all mean the key
        // cannot be written.
        return false;
    }
}

// Returns the current value at the key, or null when nothing is there yet. EditMany uses it to
// skip writes that would change nothing.
const Json* storedValue(const Json& obj, const PreparedKey& k)
{
    if (!k.isPath) {
        auto it = obj.find(k.member);
        return it == obj.end() ? nullptr : &*it;
    }
    return obj.contains(k.pointer) ? &obj.at(k.pointer) : nullptr;
}

void writeValue(Json& obj, const PreparedKey& k, const Json& value)
{
    // prepareKey has already checked that the place exists or can be added, so the pointer write
    // replaces an element or adds one member.
    if (k.isPath)
        obj[k.pointer] = value;
    else
        obj[k.member] = value;
}

} // namespace

// ---- Finding what an edit names -------------------------------------------------------

const Json* DocumentStore::object(const EditTarget& t) const
{
    // Every branch checks the indices before it takes an address, so an index that is out of range
    // gives null rather than a scratch object.
    switch (t.kind) {
    case EditTargetKind::Screen:
        return isScreenValid(t.screen) ? &screenList()[size_t(t.screen)] : nullptr;
    case EditTargetKind::Program:
        // A screen can exist without a program document, for example one just added by Insert. The
        // documentCount check keeps such a screen from reaching its programs.
        return t.screen < documentCount() && isProgramValid(t.screen, t.program)
                   ? &programList(t.screen)[size_t(t.program)]
                   : nullptr;
    case EditTargetKind::Zone:
        return t.screen < documentCount() && isAreaValid(t.screen, t.program, t.zone)
                   ? &jArr(program(t.screen, t.program), "Pro_lstArea")[size_t(t.zone)]
                   : nullptr;
    case EditTargetKind::FileEntry: {
        // A file entry exists only inside a zone that exists. The zone is found through the same
        // lookup.
        const Json* zone = object(EditTarget::Zone(t.screen, t.program, t.zone));
        if (!zone)
            return nullptr;
        const Json& files = jArr(*zone, "Area_lstfile");
        return t.file >= 0 && size_t(t.file) < files.size() ? &files[size_t(t.file)] : nullptr;
    }
    case EditTargetKind::Group: {
        const Json& groups = groupList();
        return t.group >= 0 && size_t(t.group) < groups.size() ? &groups[size_t(t.group)] : nullptr;
    }
    }
    return nullptr;
}

// object() only returns addresses inside this store's own documents, so removing const gives a
// pointer the store may write through.
Json* DocumentStore::mutableObject(const EditTarget& t) { return const_cast<Json*>(object(t)); }

// Returns the array that holds items of the target's kind. With create set, Insert gets the array
// made when it is missing. Without it, a missing or non-array member gives null, so Remove and
// Move do nothing.
Json* DocumentStore::arrayOf(const EditTarget& t, bool create)
{
    Json* owner = nullptr;
    const char* key = nullptr;
    switch (t.kind) {
    case EditTargetKind::Screen:
        // Because this returns null, Move never moves a screen, and Insert and Remove handle
        // screens before they get here.
        return nullptr; // screens have their own Insert and Remove (they carry their program documents)
    case EditTargetKind::Group: {
        if (create)
            return &groupList();
        auto it = m_screenList.find(kGroupScreenListKey);
        return it != m_screenList.end() && it->is_array() ? &*it : nullptr;
    }
    case EditTargetKind::Program:
        // The programs live in the screen's program document, so that document must already exist.
        if (!isScreenValid(t.screen) || t.screen >= documentCount())
            return nullptr;
        owner = &m_docs[size_t(t.screen)];
        key = "Project";
        break;
    case EditTargetKind::Zone:
        // A zone array needs its program, and a file list needs its zone. A missing owner gives
        // null and is caught below.
        owner = mutableObject(EditTarget::Program(t.screen, t.program));
        key = "Pro_lstArea";
        break;
    case EditTargetKind::FileEntry:
        owner = mutableObject(EditTarget::Zone(t.screen, t.program, t.zone));
        key = "Area_lstfile";
        break;
    }
    if (!owner || !owner->is_object())
        return nullptr;
    if (create)
        return &jArrMut(*owner, key);
    auto it = owner->find(key);
    return it != owner->end() && it->is_array() ? &*it : nullptr;
}

// ---- Saving and telling -----------------------------------------------------------------

// The document a target lies in, as the failed saves are kept.
QString DocumentStore::saveKey(const EditTarget& t) const
{
    // All targets in the screen list share one key. Every other target is keyed by its screen
    // index as text, the same key setProjectDocument clears.
    return t.inScreenList() ? QStringLiteral("screenlist") : QString::number(t.screen);
}

// Writes the whole document that holds the target, not just the edited object.
bool DocumentStore::saveOwner(const EditTarget& t)
{
    QString failure;
    const bool ok = t.inScreenList() ? writeScreenList(&failure) : writeProjectDocument(t.screen, &failure);
    const QString key = saveKey(t);
    if (ok) {
        // A success clears the mark, so the next failure of this document warns again.
        m_failingSaves.remove(key);
        return true;
    }
    // Told once; the next failures of the same document stay quiet until it saves again.
    if (!m_failingSaves.contains(key)) {
        m_failingSaves.insert(key);
        warn(failure);
    }
    return false;
}

void DocumentStore::emitChange(DocumentChange change) { Q_EMIT documentChanged(change); }

void DocumentStore::saveStructural(EditResult& r, ChangeKind kind, const EditTarget& target, int movedTo)
{
    // Structural edits always count as changed, even when the save fails.
    r.applied = r.changed = true;
    r.saved = saveOwner(target);
    DocumentChange c;
    c.kind = kind;
    c.target = target;
    c.movedTo = movedTo;
    c.saved = r.saved;
    emitChange(c);
}

// ---- Keys -----------------------------------------------------------------------------------

EditResult DocumentStore::Edit(const EditTarget& target, const std::string& key, Json value)
{
    // The single-key form goes through the same batch path.
    return Edit(target, KeyValues{{key, std::move(value)}});
}

EditResult DocumentStore::Edit(const EditTarget& target, const KeyValues& values)
{
    return EditMany({{target, values}});
}

// Every target and key is checked before anything is written, so a batch is applied whole or not
// at all.
EditResult DocumentStore::EditMany(const std::vector<std::pair<EditTarget, KeyValues>>& edits)
{
    EditResult r;
    if (edits.empty())
        return r;
    // Every target exists, lies in one document, and every key can be written.
    const EditTarget& first = edits.front().first;
    // All targets must lie in one document, either the screen list or the same screen's program
    // document. One save then covers the whole batch.
    const bool screenList = first.inScreenList();
    std::vector<std::vector<PreparedKey>> prepared(edits.size());
    for (size_t i = 0; i < edits.size(); ++i) {
        const EditTarget& t = edits[i].first;
        if (t.inScreenList() != screenList || (!screenList && t.screen != first.screen))
            return r;
        const Json* obj = object(t);
        if (!obj || !obj->is_object())
            return r;
        for (const auto& [key, value] : edits[i].second) {
            PreparedKey k;
            // One key that cannot be written refuses the whole batch; applied stays false.
            if (!prepareKey(*obj, key, k))
                return r;
            prepared[i].push_back(std::move(k));
        }
    }
    // Apply them all.
    r.applied = true;
    std::vector<QStringList> changedKeys(edits.size());
    for (size_t i = 0; i < edits.size(); ++i) {
        Json& obj = *mutableObject(edits[i].first);
        for (size_t k = 0; k < prepared[i].size(); ++k) {
            const Json& value = edits[i].second[k].second;
            const Json* old = storedValue(obj, prepared[i][k]);
            // A value equal to the stored one is neither written nor reported.
            if (old && *old == value)
                continue;
            writeValue(obj, prepared[i][k], value);
            // The key is recorded as given, plain or path, which is the form
            // DocumentChange::touches matches.
            changedKeys[i] << QString::fromStdString(edits[i].second[k].first);
            r.changed = true;
        }
    }
    // When this document's last save failed, even an edit that changed nothing tries the save
    // again.
    const bool retry = m_failingSaves.contains(saveKey(first));
    if (!r.changed && !retry)
        return r;
    r.saved = saveOwner(first);
    // Only targets with written keys are announced. A pure retry saves but emits nothing.
    for (size_t i = 0; i < edits.size(); ++i) {
        if (changedKeys[i].isEmpty())
            continue;
        DocumentChange c;
        c.kind = ChangeKind::Keys;
        c.target = edits[i].first;
        c.keys = changedKeys[i];
        c.saved = r.saved;
        emitChange(c);
    }
    return r;
}

// ---- Structure ---------------------------------------------------------------------------------

EditResult DocumentStore::Insert(const EditTarget& at, Json item)
{
    EditResult r;
    // Only objects can be inserted; anything else is refused without a change.
    if (!item.is_object())
        return r;
    if (at.kind == EditTargetKind::Screen) {
        // A new screen comes last: the program documents stay in step with
        // the screens before it, and it has none until the documents are
        // loaded again.
        if (at.screen >= 0 && at.screen != screenCount())
            return r;
        // No program document is added, so the screen's programs cannot be edited until documents
        // are set or loaded for it.
        screenList().push_back(std::move(item));
        r.position = screenCount() - 1;
        saveStructural(r, ChangeKind::Added, EditTarget::Screen(r.position));
        return r;
    }
    Json* array = arrayOf(at, true);
    if (!array)
        return r;
    int pos = at.position();
    // A negative or too large position appends. Example: in an array of 3, pos -1 becomes 3, and
    // pos 1 goes before the old element 1.
    if (pos < 0 || size_t(pos) > array->size())
        pos = int(array->size());
    array->insert(array->begin() + pos, std::move(item));
    r.position = pos;
    // The change names the item where it actually went.
    saveStructural(r, ChangeKind::Added, at.at(pos));
    return r;
}

EditResult DocumentStore::Remove(const EditTarget& target)
{
    EditResult r;
    if (target.kind == EditTargetKind::Screen) {
        // The screen leaves together with its program document entry.
        if (!removeScreen(target.screen))
            return r;
        // The screen list is saved. The removed screen's program document file is not touched
        // here.
        saveStructural(r, ChangeKind::Removed, target);
        return r;
    }
    // create is false, so a missing array means there is nothing to remove.
    Json* array = arrayOf(target, false);
    const int pos = target.position();
    if (!array || pos < 0 || size_t(pos) >= array->size())
        return r;
    array->erase(array->begin() + pos);
    saveStructural(r, ChangeKind::Removed, target);
    return r;
}

// Swaps the item with the one delta places away rather than shifting the items between. Example:
// [A,B,C,D] with A moved by 2 gives [C,B,A,D].
EditResult DocumentStore::Move(const EditTarget& target, int delta)
{
    EditResult r;
    Json* array = arrayOf(target, false);
    const int pos = target.position();
    const int to = pos + delta;
    // Both ends must be in range; a delta that would run past either end is refused, not clamped.
    if (!array || delta == 0 || pos < 0 || to < 0 || size_t(pos) >= array->size() || size_t(to) >= array->size())
        return r;
    std::swap((*array)[size_t(pos)], (*array)[size_t(to)]);
    r.position = to;
    saveStructural(r, ChangeKind::Moved, target, to);
    return r;
}

} // namespace kestrova
