/*
 * Lays out the parameters dialog's tree from the project tree layout. It also does the record side
 * of finding and creating groups and removing screens, leaving the record edits to the
 * DocumentStore and keeping the send slots in step with screen positions.
 */
#include "screens/logic/ScreenGroups.h"

#include "link/SendEngine.h"
#include "model/ScreenList.h"

namespace kestrova {

DeviceTreeLayout BuildDeviceTreeLayout(const Json& doc)
{
    const ProjectTreeLayout project = BuildProjectTreeLayout(doc);
    DeviceTreeLayout t;
    t.groups = project.groups;
    // Every screen, where the project tree shows it (a screen whose group
    // has no node at the top level), so that it can be selected and edited.
    for (size_t s = 0; s < project.screenParent.size(); ++s) {
        DeviceTreeLayout::ScreenNode node;
        node.screen = int(s);
        node.parentNode = project.screenParent[s];
        t.screens.push_back(node);
    }
    return t;
}

int NextFreeGroupId(const Json& groupList) { return NextFreeGroupIndex(groupList); }

Json NewGroupRecord(const Json& groupList, int level, int parentId, const QString& name)
{
    return MakeGroupRecord(level, NextFreeGroupId(groupList), parentId, name);
}

// Ids are compared as 64-bit values; a list that is not an array finds nothing.
int FindGroupRecordIndex(const Json& groupList, int groupId)
{
    if (!groupList.is_array())
        return -1;
    for (size_t i = 0; i < groupList.size(); ++i)
        if (jInt64(groupList[i], "AbsoluteIndex") == groupId)
            return int(i);
    return -1;
}

RemoveScreenResult RemoveScreen(DocumentStore& store, SendStateList& slots, const QString& screenSrc)
{
    const int s = store.indexOfScreen(screenSrc);
    if (s < 0)
        return RemoveScreenResult::NotFound;
    // The busy check comes before any removal, so a running send leaves the record untouched; a
    // screen beyond the slot count counts as not busy.
    if (s < slots.count() && slots.isBusy(s))
        return RemoveScreenResult::Busy;
    if (!store.Remove(EditTarget::Screen(s)))
        return RemoveScreenResult::NotFound;
    // The slot goes only after the store removed the record, so the slots after s shift down just
    // as the screens after s do.
    if (s < slots.count())
        slots.removeSlot(s);
    return RemoveScreenResult::Removed;
}

} // namespace kestrova
