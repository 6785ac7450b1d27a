#pragma once

#include <cstdint>
#include <string_view>

#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Core::AppTracking {

// The iOS conversion value and the ad impressions counted towards it. Written through the
// app-tracking manager's setters, which save the class at each change.
struct AppTrackingManagerSave : Engine::StaticClass<AppTrackingManagerSave> {
    static constexpr std::string_view FullName =
        "Kelmwick.DaduzidozURE.Core.AppTracking.AppTrackingManagerSave";

    static constexpr std::string_view ConversionValuePreference = "DaduzidozURE_ConversionValue";
    static constexpr std::string_view ShownBannerCountPreference = "DaduzidozURE_ShownBannerCount";
    static constexpr std::string_view ShownInterstitialCountPreference =
        "DaduzidozURE_ShownInterstitialCount";
    static constexpr std::string_view ShownRewardedCountPreference = "DaduzidozURE_ShownRewardedCount";
    static constexpr std::string_view ShownAppOpenCountPreference = "DaduzidozURE_ShownAppOpenCount";

    static void DescribeClass(Engine::StaticClassInfo& info);

    ENGINE_FIELD(float, ConversionValue, 0.0f);
    ENGINE_FIELD(int32_t, ShownBannerCount, 0);
    ENGINE_FIELD(int32_t, ShownInterstitialCount, 0);
    ENGINE_FIELD(int32_t, ShownRewardedCount, 0);
    ENGINE_FIELD(int32_t, ShownAppOpenCount, 0);

    // Initial values from the older preferences.
    static void ApplyLegacyPreferences();
};

}  // namespace Kelmwick::DaduzidozURE::Core::AppTracking
