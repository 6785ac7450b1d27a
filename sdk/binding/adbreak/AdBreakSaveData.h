#pragma once

#include <string_view>

#include "core/save/AAutoSaveData.h"
#include "core/save/SavedMembers.h"

namespace GameSystem::AdBreakSystem {

// The ad break's protection: granted once, spent during levels, kept across runs.
struct AdBreakSaveData : SaveSystem::AAutoSaveData<AdBreakSaveData> {
    static constexpr std::string_view FullName = "GameSystem.AdBreakSystem.AdBreakSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info);

    static float RemainingAdBreakProtectionDuration() { return _remainingAdBreakProtectionDuration; }
    // Stored at once on its own: it changes every frame of a level and must survive a kill.
    static void SetRemainingAdBreakProtectionDuration(float seconds);
    static bool AdBreakInitialized() { return _adBreakInitialized; }
    static void SetAdBreakInitialized(bool value);

private:
    ENGINE_FIELD(float, _remainingAdBreakProtectionDuration, 0.0f, SaveSystem::SavedMembers::NonPublic());
    ENGINE_FIELD(bool, _adBreakInitialized, false, SaveSystem::SavedMembers::NonPublic());
};

}  // namespace GameSystem::AdBreakSystem
