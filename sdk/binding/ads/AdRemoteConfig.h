#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::UnlockSystem {
class UnlockConditionsToBeOrd;
}

namespace SDKBinding::Ads {

// The game's ad gates and banner switches.
struct AdRemoteConfig : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<AdRemoteConfig> {
    static constexpr std::string_view FullName = "SDKBinding.Ads.AdRemoteConfig";

    ENGINE_FIELD(bool, IsInMenuBannerAdsActive, true);
    ENGINE_FIELD(bool, IsInGameBannerAdsActive, true);
    // By default the level counter at least 10.
    ENGINE_FIELD(std::string, BannerAdsUnlockConditionsJson, R"({"or":[{"and":[{"type":"0","count":10}]}]})",
                 Engine::Member::Length(1, 4096));
    ENGINE_FIELD(bool, IsInterstitialAdsActive, true);
    // -1: no cap.
    ENGINE_FIELD(int32_t, MaxDailyInterstitialCount, -1, Engine::Member::Range(-1, 10000));
    ENGINE_FIELD(std::string, InterstitialAdsUnlockConditionsJson,
                 R"({"or":[{"and":[{"type":"0","count":10}]}]})", Engine::Member::Length(1, 4096));
    ENGINE_FIELD(bool, IsFailScreenRetryInterstitialEnabled, true);
    ENGINE_FIELD(bool, IsFailScreenHomeInterstitialEnabled, true);
    ENGINE_FIELD(bool, IsWinScreenNextLevelInterstitialEnabled, true);
    ENGINE_FIELD(bool, IsWinScreenHomeInterstitialEnabled, true);
    // Menu seconds before a start_level interstitial may show; -1 switches the timer off.
    ENGINE_FIELD(int32_t, ShowInterstitialOnPlayButtonSeconds, 30, Engine::Member::Range(-1, 86400));

    // Parsed afresh on each read; null (logged) when the text does not parse.
    static std::shared_ptr<GameSystem::UnlockSystem::UnlockConditionsToBeOrd> GetBannerAdsUnlockConditions();
    static std::shared_ptr<GameSystem::UnlockSystem::UnlockConditionsToBeOrd>
    GetInterstitialAdsUnlockConditions();
};

}  // namespace SDKBinding::Ads
