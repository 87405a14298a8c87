#pragma once
// The screen list as the parameters dialog's tree shows it: groups and the
// screens inside them, and the record side of adding, renaming and deleting
// groups and screens. No widgets: the dialog changes its tree node by node
// and calls these for the records.
#include "model/DocumentStore.h"
#include "model/Json.h"

#include <QString>
#include <vector>

namespace kestrova {

class SendStateList;

// Groups nest at most this deep (levels 0 to 5).
inline constexpr int kMaxGroupDepth = 5;
inline constexpr int kGroupLevelsShown = kMaxGroupDepth + 1;

// Where the dialog's tree puts every record it shows.
struct DeviceTreeLayout {
    // Group nodes, level by level (see BuildProjectTreeLayout): a group whose
    // parent has no node at that moment is left out, with everything below it.
    std::vector<GroupNodeInfo> groups;
    struct ScreenNode {
        int screen = -1;      // position in "ScreenList"
        int parentNode = -1;  // position in groups, -1 at the top level
    };
    // Every screen in "ScreenList" order, placed as the project tree places
    // it (ProjectTreeLayout::screenParent): a screen whose "ParentIndex"
    // names a group without a node stands at the top level, its
    // "ParentIndex" left as it is.
    std::vector<ScreenNode> screens;
};
DeviceTreeLayout BuildDeviceTreeLayout(const Json& screenListDocument);

// `NextFreeGroupId`: the smallest id >= 1 that no group uses.
int NextFreeGroupId(const Json& groupList);
// A new `GroupRecord` for the list, with the next free id.
Json NewGroupRecord(const Json& groupList, int level, int parentId, const QString& name);
// `FindGroupRecordIndex`: position of the first group with that id; -1 when none.
// (Two groups of an older or hand-edited file may share an id: the dialog
// acts on the record of the node chosen, by its position.)
int FindGroupRecordIndex(const Json& groupList, int groupId);

// Why a screen cannot be removed.
enum class RemoveScreenResult { Removed, NotFound, Busy };
// Removes the screen whose "Screen_src" is src, found at the moment of the
// call: its record and its program document entry through the store's edit
// path (the screen list is saved), and its send slot. A screen whose send
// task runs is kept (Busy); an unknown one changes nothing. The screen's
// program file stays on disk.
RemoveScreenResult RemoveScreen(DocumentStore& store, SendStateList& slots, const QString& screenSrc);

} // namespace kestrova
