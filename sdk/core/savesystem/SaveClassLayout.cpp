/*
 * Works out from a reflected class how it is stored: Of reads the save mark, keeps the members
 * IsSaveable accepts, assigns each a field type and builds the lists in declaration and key order.
 * Without a mark the layout comes back with info still null. Named copies chosen members out of
 * such a list.
 */
#include "sdk/core/savesystem/SaveClassLayout.h"

#include <algorithm>

namespace Kelmwick::DaduzidozURE::Core::SaveSystem {

bool SaveClassLayout::IsSaveable(const Engine::StaticMember& member) {
    if (member.IsJsonIgnored()) return false;
    // The mark is enough by itself, even for a member that is not public or not a field.
    if (member.HasJsonProperty()) return true;
    return member.IsField() && member.IsPublic();
}

SaveClassLayout SaveClassLayout::Of(const Engine::StaticClassInfo& info) {
    SaveClassLayout layout;
    const auto* mark = info.Find<SaveDefinitionClassAttribute>();
    if (!mark) return layout;
    layout.info = &info;
    layout.classKey = mark->CustomKeyName.empty() ? info.FullName() : mark->CustomKeyName;
    layout.databaseName = mark->DatabaseName.empty() ? "default" : mark->DatabaseName;
    for (Engine::StaticMember* member : info.Members()) {
        if (!IsSaveable(*member)) continue;
        const auto* own = member->Find<SaveFieldTypeAttribute>();
        // The member's own attribute beats the class's. The index is the list size before the
        // push, so with a Local member first and a Synced one second, the latter keeps index 1
        // although it leads syncedList.
        SaveMember saveMember{member, member->Key(), own ? own->SaveFieldType : mark->SaveFieldType,
                              layout.localList.size()};
        layout.localList.push_back(saveMember);
        if (saveMember.IsSynced()) layout.syncedList.push_back(saveMember);
    }
    // Takes the list by value, so sorting leaves the declaration-ordered original untouched.
    const auto byKey = [](std::vector<SaveMember> list) {
        std::sort(list.begin(), list.end(), [](const SaveMember& a, const SaveMember& b) { return a.key < b.key; });
        return list;
    };
    layout.localByKey = byKey(layout.localList);
    layout.syncedByKey = byKey(layout.syncedList);
    return layout;
}

std::vector<SaveMember> SaveClassLayout::Named(const std::vector<SaveMember>& list,
                                               const std::vector<std::string>& names) {
    // Not const, because a filter view can only be iterated through a non-const object.
    auto named = NamedView(list, names);
    return {named.begin(), named.end()};
}

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem
