#pragma once

#include <cstdint>
#include <string_view>

#include "core/containers/InsertionOrderedMap.h"
#include "engine/json/Json.h"
#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace GameSystem::Modules::ProfileCreate {

// The saved unlock state of the avatars. Only the avatar statuses exist so far; the profile feature
// adds its flags and the frame statuses.
struct ProfileCreationSaveData : Engine::StaticClass<ProfileCreationSaveData> {
    static constexpr std::string_view FullName = "GameSystem.Modules.ProfileCreate.ProfileCreationSaveData";
    static void DescribeClass(Engine::StaticClassInfo& c) {
        c.Attach(Kelmwick::DaduzidozURE::Core::SaveSystem::SaveDefinitionClassAttribute{});
    }

    struct UnlockStatus {
        bool unlocked = false;
        bool notified = false;  // the unlock has been shown to the player

        static constexpr UnlockStatus Default() { return {false, false}; }
        static constexpr UnlockStatus FullyUnlocked() { return {true, true}; }
        bool operator==(const UnlockStatus&) const = default;
    };

    // Id to status, in the order the ids were first added.
    using UnlockStatusDict = ::Common::InsertionOrderedMap<int32_t, UnlockStatus>;

    // A JSON object keyed by the ids' decimal texts: {"1000":{"unlocked":true,"notified":false}}.
    // A key that is not a 32-bit integer fails the read (the stored value is then kept as it was).
    struct UnlockStatusDictJson {
        static Engine::Json ToJson(const UnlockStatusDict& dict);
        static UnlockStatusDict FromJson(const Engine::Json& json);
    };

    ENGINE_CONVERTED_FIELD(UnlockStatusDict, UnlockStatusDictJson, AvatarUnlockStatusDict,
                           UnlockStatusDict{});
};

}  // namespace GameSystem::Modules::ProfileCreate
