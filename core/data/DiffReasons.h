/*
 * Declares the reasons attached to an item change as three int32_t enums, in which ENGINE_ENUM
 * gives each member an explicit number. DiffReason says what the change came from and
 * DiffReasonAction says what happened there, so a claimed level chest pairs level_chest (8) with
 * level_chest_claimed (13). DiffReasonId has no none member: its zero is spin, a real value.
 */
#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

// Why an item changed. The member names are the analytics texts, byte for byte.
namespace GameSystem::Enum {

// Both parts of a member are fixed. A new name changes the analytics text, and a new number
// changes the meaning of saved chests, whose DiffInfo stores enums as numbers: a stored 8 must
// stay level_chest. New reasons take unused numbers, from 28 on.
ENGINE_ENUM(DiffReason, int32_t, (none, 0), (level_end, 1), (progressive_event, 2), (daily_reward, 3),
            (wheel, 4), (tournament, 5), (race, 6), (store, 7), (level_chest, 8), (star_chest, 9),
            (currency_market, 10), (health, 11), (piggy_bank, 12), (limited_offer, 13), (level_fail, 14),
            (level_start, 15), (more_lives, 16), (daily_challenge, 17), (hint, 18), (rocket, 19),
            (no_ads_with_reward, 20), (unlimited_live, 21), (store_iap, 22), (buy_hint, 23), (no_ads, 24),
            (gameplay, 25), (win_streak_event, 26), (avatar, 27))

ENGINE_ENUM(DiffReasonAction, int32_t, (none, 0), (level_end_success, 1), (level_end_failed, 2),
            (level_end_rewarded, 3), (progressive_event_fill_bar, 4), (progressive_event_claimed, 5),
            (daily_reward_claimed, 6), (wheel_claimed, 7), (tournament_started, 8), (tournament_progress, 9),
            (tournament_claimed, 10), (race_claimed, 11), (buy, 12), (level_chest_claimed, 13),
            (star_chest_claimed, 14), (health_renew, 15), (piggy_bank_claimed, 16),
            (limited_offer_claimed, 17), (keep_playing, 18), (refill_health, 19), (level_started, 20),
            (daily_challenge_claimed, 21), (in_game_quit, 22), (hint_button, 23), (rocket_fired, 24),
            (no_ads_with_reward_claimed, 25), (progress_reward_claimed, 26),
            (progress_double_reward_claimed, 27), (buy_hint_currency, 28), (buy_hint_rewarded, 29),
            (combo, 30), (banner_offer, 31), (win_streak_collect, 32), (collection_avatar_unlock, 33))

// Texts for DiffInfo::reasonId.
ENGINE_ENUM(DiffReasonId, int32_t, (spin, 0), (rv_spin, 1), (weekly, 2), (monthly, 3), (claim_count, 4))

}  // namespace GameSystem::Enum
