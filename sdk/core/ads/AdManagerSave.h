#pragma once

#include <cstdint>
#include <string_view>

#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Core::Ads {

// Impressions over the player's lifetime, per format. Written through the ad manager's counters,
// which save the class at each change.
struct AdManagerSave : Engine::StaticClass<AdManagerSave> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.Ads.AdManagerSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{});
    }

    ENGINE_FIELD(int32_t, InterstitialCount, 0);
    ENGINE_FIELD(int32_t, RewardedCount, 0);
    ENGINE_FIELD(int32_t, BannerCount, 0);
    ENGINE_FIELD(int32_t, AppOpenCount, 0);
};

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
