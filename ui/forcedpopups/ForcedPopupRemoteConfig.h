#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace UI::ForcedPopupSystem {

struct ForcedPopupRemoteConfig : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<ForcedPopupRemoteConfig> {
    static constexpr std::string_view FullName = "UI.ForcedPopupSystem.ForcedPopupRemoteConfig";

    // The most announced rules kept for one check; 0 or less keeps none, so nothing is forced.
    ENGINE_FIELD(int32_t, MaxEnforcedPopupCount, 5, Engine::Member::Range(0, 100));
};

}  // namespace UI::ForcedPopupSystem
