#pragma once

#include <string>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

// The store layout as JSON text; empty keeps the built-in layout.
struct StoreRemoteConfigs : RemoteConfigClass<StoreRemoteConfigs> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.RemoteConfig.StoreRemoteConfigs";

    ENGINE_FIELD(std::string, StoreInfoConfig, std::string(), Engine::Member::Length(0, 65536));
};

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
