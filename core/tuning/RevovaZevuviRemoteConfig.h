#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::RevovaZevuvi {

// Tuning of the hidden-object gameplay. The remote configuration overwrites the defaults until
// loading completes; readers take a value at the moment of use.
struct RevovaZevuviRemoteConfig
    : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<RevovaZevuviRemoteConfig> {
    static constexpr std::string_view FullName = "GameSystem.RevovaZevuvi.RevovaZevuviRemoteConfig";

    // Camera: pointer travel in inches before a drag pans, pan and zoom factors, sizes in world units.
    ENGINE_FIELD(float, PanThreshold, 0.1f);
    ENGINE_FIELD(float, PanSpeedMultiplier, 1.2f);
    ENGINE_FIELD(float, StartZoomSizeAmount, 4.0f);
    ENGINE_FIELD(float, MinZoomSize, 6.0f);
    ENGINE_FIELD(float, ZoomSpeedMultiplier, 8.0f);

    // Mistakes mode; cooldowns and buffers in seconds.
    ENGINE_FIELD(bool, LiveGameplayActive, true);
    ENGINE_FIELD(int32_t, MistakeCount, 5);
    ENGINE_FIELD(float, MistakeCooldown, 1.0f);
    ENGINE_FIELD(float, PanMistakeCooldownBufferAmount, 0.45f);
    ENGINE_FIELD(float, ZoomMistakeCooldownBufferAmount, 0.6f);
    ENGINE_FIELD(int32_t, SendDataEveryNthCorrect, 5);

    // Countdown mode; times in seconds.
    ENGINE_FIELD(bool, TimedGameplayActive, true);
    ENGINE_FIELD(float, TimerAdaptiveTutorialShowTime, 60.0f);
    ENGINE_FIELD(float, TimerEndOfEffectShowTime, 10.0f);

    // Rating prompt: level numbers separated by "_", then every cycle of days.
    ENGINE_FIELD(bool, RateUsAvailable, true);
    ENGINE_FIELD(std::string, RateUsPopUpLevels, "12_22");
    ENGINE_FIELD(int32_t, RateUsPopupCycleDay, 7);

    ENGINE_FIELD(int32_t, ZoomEventCountLimit, 5);

    // Economy.
    ENGINE_FIELD(int32_t, InitialStartingCoin, 200);
    ENGINE_FIELD(int32_t, NormalLevelCoinReward, 10);
    ENGINE_FIELD(int32_t, HardLevelCoinReward, 25);
    ENGINE_FIELD(int32_t, CoinEcoPlayOnDailyRvLimit, 1);
    ENGINE_FIELD(int32_t, CoinEcoHintCost, 300);
    ENGINE_FIELD(int32_t, CoinEcoHintReward, 3);
    ENGINE_FIELD(int32_t, RvHintBoosterRewardCount, 1);
    ENGINE_FIELD(int32_t, CoinEcoRvHintBoosterDailyLimit, 1);

    ENGINE_FIELD(bool, IntroductionActive, true);
};

}  // namespace GameSystem::RevovaZevuvi
