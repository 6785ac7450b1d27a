/*
 * Gives the cloud mirror's settings their built-in values and accepted ranges; the float fields
 * take 0 through 86400, one day in seconds.
 */
#pragma once

#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem {

// Tuning of the save store's cloud mirror (seconds).
struct SaveSystemRemoteConfig : RemoteConfig::RemoteConfigClass<SaveSystemRemoteConfig> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.SaveSystem.SaveSystemRemoteConfig";

    ENGINE_FIELD(float, SyncSessionStartCooldown, 60.0f, Engine::Member::Range(0, 86400));
    ENGINE_FIELD(float, SyncSessionStopWaitTime, 60.0f, Engine::Member::Range(0, 86400));
    // Needs no range, since RemoteValueRule::IsBounded counts a boolean as bounded by its type.
    ENGINE_FIELD(bool, IsActiveCloudSaveForAllSave, true);
    ENGINE_FIELD(float, CloudSaveRequestCooldown, 5.0f, Engine::Member::Range(0, 86400));
};

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem
