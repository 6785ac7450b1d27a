#pragma once

#include <string>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

// The store layout as JSON text; empty keeps the built-in layout.
struct StoreRemoteConfigs : RemoteConfigClass<StoreRemoteConfigs> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.RemoteConfig.StoreRemoteConfigs";

    static inline Engine::StaticField<std::string> StoreInfoConfig{Descriptor(), "StoreInfoConfig", std::string()};
};

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
