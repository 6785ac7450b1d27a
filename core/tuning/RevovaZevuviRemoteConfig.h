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
    ENGINE_FIELD(float, PanThreshold, 0.1f, Engine::Member::Range(0.01, 1));
    ENGINE_FIELD(float, PanSpeedMultiplier, 1.2f, Engine::Member::Range(0.1, 10));
    ENGINE_FIELD(float, StartZoomSizeAmount, 4.0f, Engine::Member::Range(0, 100));
    ENGINE_FIELD(float, MinZoomSize, 6.0f, Engine::Member::Range(0.1, 1000));
    ENGINE_FIELD(float, ZoomSpeedMultiplier, 8.0f, Engine::Member::Range(0.1, 100));

    // Mistakes mode; cooldowns and buffers in seconds.
    ENGINE_FIELD(bool, LiveGameplayActive, true);
    ENGINE_FIELD(int32_t, MistakeCount, 5, Engine::Member::Range(1, 100));
    ENGINE_FIELD(float, MistakeCooldown, 1.0f, Engine::Member::Range(0, 60));
    ENGINE_FIELD(float, PanMistakeCooldownBufferAmount, 0.45f, Engine::Member::Range(0, 60));
    ENGINE_FIELD(float, ZoomMistakeCooldownBufferAmount, 0.6f, Engine::Member::Range(0, 60));
    ENGINE_FIELD(int32_t, SendDataEveryNthCorrect, 5, Engine::Member::Range(1, 1000));

    // Countdown mode; times in seconds.
    ENGINE_FIELD(bool, TimedGameplayActive, true);
    ENGINE_FIELD(float, TimerAdaptiveTutorialShowTime, 60.0f, Engine::Member::Range(0, 3600));
    ENGINE_FIELD(float, TimerEndOfEffectShowTime, 10.0f, Engine::Member::Range(0, 3600));

    // Rating prompt: level numbers separated by "_", then every cycle of days.
    ENGINE_FIELD(bool, RateUsAvailable, true);
    ENGINE_FIELD(std::string, RateUsPopUpLevels, "12_22", Engine::Member::Length(0, 4096));
    ENGINE_FIELD(int32_t, RateUsPopupCycleDay, 7, Engine::Member::Range(1, 365));

    ENGINE_FIELD(int32_t, ZoomEventCountLimit, 5, Engine::Member::Range(0, 1000));

    // Economy.
    ENGINE_FIELD(int32_t, InitialStartingCoin, 200, Engine::Member::Range(0, 1000000));
    ENGINE_FIELD(int32_t, NormalLevelCoinReward, 10, Engine::Member::Range(0, 100000));
    ENGINE_FIELD(int32_t, HardLevelCoinReward, 25, Engine::Member::Range(0, 100000));
    ENGINE_FIELD(int32_t, CoinEcoPlayOnDailyRvLimit, 1, Engine::Member::Range(0, 1000));
    ENGINE_FIELD(int32_t, CoinEcoHintCost, 300, Engine::Member::Range(0, 1000000));
    ENGINE_FIELD(int32_t, CoinEcoHintReward, 3, Engine::Member::Range(1, 1000));
    ENGINE_FIELD(int32_t, RvHintBoosterRewardCount, 1, Engine::Member::Range(1, 1000));
    ENGINE_FIELD(int32_t, CoinEcoRvHintBoosterDailyLimit, 1, Engine::Member::Range(0, 1000));

    ENGINE_FIELD(bool, IntroductionActive, true);
};

}  // namespace GameSystem::RevovaZevuvi
