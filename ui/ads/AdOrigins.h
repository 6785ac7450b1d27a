#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

// The game's ad placements. The member name, unconverted, is the placement text sent to the SDK.
namespace SDKBinding::Ads {

ENGINE_ENUM(RewardedAdOrigin, int32_t, (finish_fail_continue, 0), (finish_fail_retry, 1),
            (piggy_bank_add_coin, 2), (wheel_spin, 3), (more_lives, 4), (daily_challenge, 5), (hint, 6),
            (finder, 7), (rocket, 8), (unlimited_live, 9), (level_success, 10))

ENGINE_ENUM(InterstitialAdOrigin, int32_t, (start_level, 0), (finish_fail_retry, 1), (finish_fail_to_home, 2),
            (finish_win_to_home, 3), (finish_win_to_next_level, 4), (unlock_daily_challenge, 5),
            (ad_break, 6))

}  // namespace SDKBinding::Ads
