#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace UI::Popups::LevelFail {

// The level-fail popups' remote keys. Only the refill price is read: a continue's price comes from the
// keep-playing tiers, so the other two keys are kept for the service's documents alone.
struct LevelFailRemoteConfig
    : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<LevelFailRemoteConfig> {
    static constexpr std::string_view FullName = "UI.Popups.LevelFail.LevelFailRemoteConfig";

    // The gold price of refilling the lives after a lost level.
    ENGINE_FIELD(int32_t, LevelFailRefillCoin, 500, Engine::Member::Range(0, 1000000));
    ENGINE_FIELD(int32_t, LevelFailContinueCoin, 100, Engine::Member::Range(0, 1000000));
    ENGINE_FIELD(bool, LevelFailContinueWithRewarded, false);
};

}  // namespace UI::Popups::LevelFail
