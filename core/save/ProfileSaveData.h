#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/save/AAutoSaveData.h"
#include "core/save/SavedMembers.h"
#include "engine/reflect/StaticClass.h"

namespace GameSystem::SaveSystem {

// The player's profile: name, avatar and frame.
struct ProfileSaveData : AAutoSaveData<ProfileSaveData> {
    static constexpr std::string_view FullName = "GameSystem.SaveSystem.ProfileSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info);

    static bool IsProfileCreated() { return isProfileCreated; }
    static void SetIsProfileCreated(bool value);
    static const std::string& PlayerName() { return playerName.Get(); }
    static void SetPlayerName(std::string value);
    static int32_t PlayerSpriteId() { return playerSpriteId; }
    static void SetPlayerSpriteId(int32_t value);
    static int32_t PlayerFrameId() { return playerFrameId; }
    static void SetPlayerFrameId(int32_t value);

    // The name to show: the stored one, or the current language's default name while none is stored.
    static std::string GetPlayerName();
    // Stores the name to show, so the default name stays in the language of this moment.
    static void SetDefaults();

private:
    ENGINE_FIELD(bool, isProfileCreated, false, SavedMembers::NonPublicLegacy());
    ENGINE_FIELD(std::string, playerName, "", SavedMembers::NonPublicLegacy());
    // The chosen avatar's id and frame's id.
    ENGINE_FIELD(int32_t, playerSpriteId, 1000, SavedMembers::NonPublicLegacy());
    ENGINE_FIELD(int32_t, playerFrameId, 0, SavedMembers::NonPublicLegacy());
};

}  // namespace GameSystem::SaveSystem
