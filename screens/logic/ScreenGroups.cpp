#include "screens/logic/ScreenGroups.h"

#include "link/SendEngine.h"
#include "model/ScreenList.h"

namespace kestrova {

DeviceTreeLayout BuildDeviceTreeLayout(const Json& doc)
{
    const ProjectTreeLayout project = BuildProjectTreeLayout(doc);
    DeviceTreeLayout t;
    t.groups = project.groups;
    const Json& screens = jArr(doc, kScreenListKey);
    for (size_t s = 0; s < screens.size(); ++s) {
        const int parent = jInt(screens[s], "ParentIndex");
        DeviceTreeLayout::ScreenNode node;
        node.screen = int(s);
        if (parent != 0) {
            node.parentNode = project.groupNodeOf(parent);
            if (node.parentNode < 0)
                continue; // its group has no node
        }
        t.screens.push_back(node);
    }
    return t;
}

int NextFreeGroupId(const Json& groupList) { return NextFreeGroupIndex(groupList); }

int AppendGroupRecord(Json& groupList, int level, int parentId, const QString& name)
{
    if (!groupList.is_array())
        groupList = Json::array();
    const int id = NextFreeGroupId(groupList);
    groupList.push_back(MakeGroupRecord(level, id, parentId, name));
    return id;
}

int FindGroupRecordIndex(const Json& groupList, int groupId)
{
    if (!groupList.is_array())
        return -1;
    for (size_t i = 0; i < groupList.size(); ++i)
        if (jInt64(groupList[i], "AbsoluteIndex") == groupId)
            return int(i);
    return -1;
}

bool RenameGroupRecord(Json& groupList, int groupId, const QString& name)
{
    const int i = FindGroupRecordIndex(groupList, groupId);
    if (i < 0)
        return false;
    jSet(groupList[size_t(i)], "Text", name);
    return true;
}

bool RemoveGroupRecord(Json& groupList, int groupId)
{
    const int i = FindGroupRecordIndex(groupList, groupId);
    if (i < 0)
        return false;
    groupList.erase(size_t(i));
    return true;
}

RemoveScreenResult RemoveScreen(DocumentStore& store, SendStateList& slots, const QString& screenSrc)
{
    const int s = store.indexOfScreen(screenSrc);
    if (s < 0)
        return RemoveScreenResult::NotFound;
    if (s < slots.count() && slots.isBusy(s))
        return RemoveScreenResult::Busy;
    store.removeScreen(s);
    if (s < slots.count())
        slots.removeSlot(s);
    return RemoveScreenResult::Removed;
}

} // namespace kestrova
