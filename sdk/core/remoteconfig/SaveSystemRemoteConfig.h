#pragma once

#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem {

// Tuning of the save store's cloud mirror (seconds).
struct SaveSystemRemoteConfig : RemoteConfig::RemoteConfigClass<SaveSystemRemoteConfig> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.SaveSystem.SaveSystemRemoteConfig";

    static inline Engine::StaticField<float> SyncSessionStartCooldown{Descriptor(), "SyncSessionStartCooldown", 60.0f};
    static inline Engine::StaticField<float> SyncSessionStopWaitTime{Descriptor(), "SyncSessionStopWaitTime", 60.0f};
    static inline Engine::StaticField<bool> IsActiveCloudSaveForAllSave{Descriptor(), "IsActiveCloudSaveForAllSave",
                                                                        true};
    static inline Engine::StaticField<float> CloudSaveRequestCooldown{Descriptor(), "CloudSaveRequestCooldown", 5.0f};
};

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem
