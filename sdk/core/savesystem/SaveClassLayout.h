#pragma once

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <string>
#include <vector>

#include "engine/reflect/StaticClassInfo.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem {

struct SaveMember {
    Engine::StaticMember* member = nullptr;
    std::string key;
    Core::SaveSystem::SaveFieldType fieldType = SaveFieldType::Synced;
    size_t index = 0;  // the member's place in its layout's localList

    bool IsSynced() const { return fieldType == SaveFieldType::Synced; }
};

// How one save class is stored: its key, its database and its saveable members split by store.
struct SaveClassLayout {
    const Engine::StaticClassInfo* info = nullptr;
    std::string classKey;      // CustomKeyName, else the full name
    std::string databaseName;  // DatabaseName, else "default"
    std::vector<SaveMember> localList;   // every saveable persisted member, in declaration order
    std::vector<SaveMember> syncedList;  // those of field type Synced
    // The same two lists in key order, the order of the stored maps, which writes walk in one pass.
    std::vector<SaveMember> localByKey;
    std::vector<SaveMember> syncedByKey;

    // Null info when the class carries no save mark.
    static SaveClassLayout Of(const Engine::StaticClassInfo& info);

    // Saveable: a member with the JSON property mark, or a public field; never a JSON-ignored one.
    static bool IsSaveable(const Engine::StaticMember& member);

    // The members of the list whose names are given, in list order: a view of the list (nothing is
    // copied, so a field saved every frame costs no allocation), valid while both live; Named copies it.
    static auto NamedView(const std::vector<SaveMember>& list, const std::vector<std::string>& names) {
        return list | std::views::filter([&names](const SaveMember& member) {
                   return std::find(names.begin(), names.end(), member.member->Name()) != names.end();
               });
    }
    static std::vector<SaveMember> Named(const std::vector<SaveMember>& list, const std::vector<std::string>& names);
};

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem
