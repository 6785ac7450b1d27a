#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace UI::Popups::Rating {

struct NativeRateUsRemoteConfigs
    : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<NativeRateUsRemoteConfigs> {
    static constexpr std::string_view FullName = "UI.Popups.Rating.NativeRateUsRemoteConfigs";

    // The hours after the last pre-rating popup before the store's review may be offered again.
    ENGINE_FIELD(int32_t, StoreRatingTriggerIntervalHours, 168, Engine::Member::Range(0, 8760));
};

}  // namespace UI::Popups::Rating
