/*
 * Declares remote keys with their defaults and bounds: ad cooldowns, switches, an experiment id
 * and three lists of conversion factors. The lists never rise from one entry to the next, so later
 * ads of a kind weigh no more than earlier ones. From its fourth entry, 3.0, the rewarded list
 * repeats all 22 interstitial values. The length bounds ask for at least one factor in each list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

// The SDK's own tuning.
struct DaduzidozURERemoteConfigs : RemoteConfigClass<DaduzidozURERemoteConfigs> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.RemoteConfig.DaduzidozURERemoteConfigs";

    // A whole number, while AppOpenCooldown is a float: 12.5 fits that one but not this one. Zero
    // is within both ranges.
    ENGINE_FIELD(int32_t, InterstitialCooldown, 30, Engine::Member::Range(0, 86400));
    ENGINE_FIELD(float, AppOpenCooldown, 15.0f, Engine::Member::Range(0, 86400));
    ENGINE_FIELD(bool, HeaderBiddingNetworkEnabled, false);
    // The empty default is within bounds, since the length may be 0.
    ENGINE_FIELD(std::string, ExperimentID, std::string(), Engine::Member::Length(0, 256));

    // Conversion-value weights per shown ad, by the count of that ad kind.
    ENGINE_FIELD(std::vector<float>, BannerConversionValueFactors,
                 std::vector<float>{0.2f,  0.15f, 0.1f,  0.09f, 0.08f, 0.07f, 0.07f, 0.06f,
                                    0.05f, 0.05f, 0.04f, 0.04f, 0.03f, 0.03f, 0.03f, 0.03f,
                                    0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.01f},
                 Engine::Member::Length(1, 256).Range(0, 1000));
    // 3.0 x 0.95^i to two decimals.
    ENGINE_FIELD(std::vector<float>, InterstitialConversionValueFactors,
                 std::vector<float>{3.0f,  2.85f, 2.71f, 2.57f, 2.44f, 2.32f, 2.21f, 2.1f,
                                    1.99f, 1.89f, 1.8f,  1.71f, 1.62f, 1.54f, 1.46f, 1.39f,
                                    1.32f, 1.25f, 1.19f, 1.13f, 1.08f, 1.02f},
                 Engine::Member::Length(1, 256).Range(0, 1000));
    // 3.5 x 0.95^i to two decimals.
    ENGINE_FIELD(std::vector<float>, RewardedConversionValueFactors,
                 std::vector<float>{3.5f,  3.33f, 3.16f, 3.0f,  2.85f, 2.71f, 2.57f, 2.44f, 2.32f,
                                    2.21f, 2.1f,  1.99f, 1.89f, 1.8f,  1.71f, 1.62f, 1.54f, 1.46f,
                                    1.39f, 1.32f, 1.25f, 1.19f, 1.13f, 1.08f, 1.02f},
                 Engine::Member::Length(1, 256).Range(0, 1000));

    // These switches start false and stay so until a value is set, as when the stand-by platform
    // supplies none.
    ENGINE_FIELD(bool, BannerCountTrackingEnabled, false);
    ENGINE_FIELD(bool, IsOfflineAdEnabled, false);
    ENGINE_FIELD(bool, ForceDisableWebIndexing, false);
    // The default is also the lowest value the range admits.
    ENGINE_FIELD(int32_t, MediationWaterfallFlow, 0, Engine::Member::Range(0, 100));
};

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
