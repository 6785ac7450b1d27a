#pragma once

#include <string_view>

#include "engine/reflect/StaticClass.h"
#include "sdk/core/remoteconfig/RemoteConfigDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

// Base of a remote-configuration class: a static class carrying the remote-configuration mark.
//   struct AdRemoteConfig : RemoteConfigClass<AdRemoteConfig> {
//       static constexpr std::string_view FullName = "SDKBinding.Ads.AdRemoteConfig";
//       ENGINE_FIELD(int32_t, StartLevel, 10);
//   };
template <class Derived>
struct RemoteConfigClass : Engine::StaticClass<Derived> {
    static void DescribeClass(Engine::StaticClassInfo& info) { info.Attach(RemoteConfigDefinitionClassAttribute{}); }
};

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
