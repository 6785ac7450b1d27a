/*
 * Keeps the player's lives, which grow back over time up to a maximum, and answers questions about
 * them. Everything hangs on PlayerHealthLastGained, the saved moment from which the next life is
 * counted. A routine wakes up, works out how many cooldowns have passed since then and requests
 * that many lives by signal; they come back through RenewPlayerHealth, which adds them and moves
 * the moment forward. Unlimited lives suspend the regeneration, and their end is announced once.
 */
#include "gameplay/lives/PlayerHealthManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/items/PlayerHealth.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/numbers/CheckedMath.h"
#include "sdk/core/utilities/TimeManager.h"

namespace GameSystem::Managers {

using Data::DiffInfo;
using Data::RewardSignalMeta;
using Data::RewardData::ConsumableRewardData;
using Items::PlayerHealthRemoteConfigs;
using Kelmwick::DaduzidozURE::Core::Utilities::TimeManager;
using SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;
namespace Numbers = Engine::Numbers;

namespace {

Items::PlayerHealth& Lives() {
    return GlobalSaveData::Health.Ref();
}

int64_t Cooldown() {
    return PlayerHealthRemoteConfigs::PlayerHealthCooldownInSeconds;
}

// Whole seconds from `from` to `to`, truncated towards zero. Dates span 64-bit seconds: the reference
// of a new player is 1992.
int64_t WholeSeconds(Engine::DateTime from, Engine::DateTime to) {
    // Divides whole ticks, so 1.5 s gives 1 and -1.5 s gives -1, without the rounding a float
    // would bring over long spans.
    return (to - from).Ticks() / Engine::TimeSpan::TicksPerSecond;
}

std::shared_ptr<RewardSignalMeta> LivesMeta(int32_t lives) {
    return std::make_shared<RewardSignalMeta>(
        std::make_shared<ConsumableRewardData>(Enum::ConsumableItemType::Health, lives,
                                               Enum::CountType::Amount),
        /*preventAnimation*/ true);
}

std::shared_ptr<DiffInfo> RenewDiff() {
    return std::make_shared<DiffInfo>(Enum::DiffReason::health, Enum::DiffReasonAction::health_renew);
}

}  // namespace

void PlayerHealthManager::OnRemoteConfigLoaded() {
    // The config may load more than once. A second routine would request the same lives twice, so
    // a running one is kept.
    if (!PlayerHealthRemoteConfigs::IsPlayerHealthActive || regeneration_) return;
    regeneration_ = StartRoutine(Regeneration());
}

// ---- economy ----

void PlayerHealthManager::ConsumeSingleHealth(std::shared_ptr<DiffInfo> diff) {
    // Only announces the use of a life. The count itself is not changed here.
    if (!PlayerHealthRemoteConfigs::IsPlayerHealthActive) return;
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(LivesMeta(1), std::move(diff));
}

bool PlayerHealthManager::RenewPlayerHealth(int32_t amount, std::shared_ptr<DiffInfo> diffInfo) {
    Items::PlayerHealth& lives = Lives();
    // If nothing was added, the reference must stay put, or the player would lose time already
    // waited.
    if (lives.Add(amount, std::move(diffInfo)) <= 0) return false;
    const Engine::DateTime now = TimeManager::GetSystemTime();
    // At full there is no next life to count, so the time already waited is dropped.
    if (IsPlayerMaxHealth()) {
        lives.PlayerHealthLastGained = now;
        return true;
    }
    // Moves the reference by the lives given, not to now. With a cooldown of 1800 s and 4000 s
    // elapsed, two lives move it 3600 s and the remaining 400 s still count towards the next.
    const int64_t seconds = Numbers::SaturatingMultiply(amount, Cooldown());
    try {
        lives.PlayerHealthLastGained = lives.PlayerHealthLastGained.AddSeconds(static_cast<double>(seconds));
    } catch (const std::out_of_range&) {
        ::Common::AppLog::Error(
            fmt::format("The next life cannot be counted {0} s after {1}: past the calendar; it is "
                        "counted from now",
                        seconds, lives.PlayerHealthLastGained.ToString("o")),
            "RenewPlayerHealth");
        lives.PlayerHealthLastGained = now;
    }
    return true;
}

bool PlayerHealthManager::OnRequestInfinitePlayerHealth(int32_t durationInMinutes,
                                                        std::shared_ptr<DiffInfo> diffInfo) {
    return Lives().AddInfiniteMinutes(durationInMinutes, std::move(diffInfo));
}

// ---- queries ----

int64_t PlayerHealthManager::CurrentHealth() {
    return Lives().Amount();
}

bool PlayerHealthManager::IsPlayerMaxHealth() {
    // Not an equality test, because an amount above the maximum counts as full too.
    return Lives().Amount() >= Lives().MaxAmount();
}

bool PlayerHealthManager::IsPlayerUnlimitedHealth() {
    return Lives().IsInfinite();
}

Engine::DateTime PlayerHealthManager::InfiniteExpirationDate() {
    return Lives().InfiniteExpirationDate();
}

int64_t PlayerHealthManager::UnlimitedRemainingTime() {
    // Turns negative once the date has passed, which is why callers compare it with 0.
    return WholeSeconds(TimeManager::GetSystemTime(), InfiniteExpirationDate());
}

bool PlayerHealthManager::PlayerHasHealthOrUnlimited() {
    return Lives().CanUse(1) || UnlimitedRemainingTime() > 0;
}

int64_t PlayerHealthManager::RemainingTime() {
    // Drops below 0 when a cooldown has passed but its life has not been added yet, and exceeds
    // the cooldown if the reference lies in the future.
    return Cooldown() - WholeSeconds(Lives().PlayerHealthLastGained, TimeManager::GetSystemTime());
}

Engine::DateTime PlayerHealthManager::NextHealthDate() {
    return Lives().PlayerHealthLastGained.AddSeconds(static_cast<double>(Cooldown()));
}

int64_t PlayerHealthManager::GetRemainingSecondsToGainAllHealth() {
    const Items::PlayerHealth& lives = Lives();
    // RemainingTime already counts the next life; an unfinished level started with limited lives
    // will still cost one.
    const bool levelCostsNoLife =
        GlobalSaveData::IsGameplayFinished() || lives.IsGameplayStartedWithUnlimitedHealth;
    // With 2 of 5 lives, a cooldown of 1800 s and 600 s to the next life, two more cooldowns
    // follow: 600 + 3600 = 4200 s. If the running level will still cost a life it is three, or
    // 6000 s. Subtracting 1 at full gives -1, which cancels a fresh cooldown to 0.
    const int64_t missing = Numbers::SaturatingSubtract(
        Numbers::SaturatingSubtract(lives.MaxAmount(), lives.Amount()), levelCostsNoLife ? 1 : 0);
    return Numbers::SaturatingAdd(RemainingTime(), Numbers::SaturatingMultiply(missing, Cooldown()));
}

// ---- regeneration ----

Engine::Routine PlayerHealthManager::Regeneration() {
    // Starts from the current state, so the end of unlimited lives is announced only if they were
    // seen running.
    unlimitedHealthRan_ = IsPlayerUnlimitedHealth();
    // Real time: the pace holds whatever the game's time scale.
    while (true) co_await Engine::Wait::RealSeconds(static_cast<float>(RegenerationPass()));
}

// Does one round of the regeneration and returns the seconds to wait before the next.
int64_t PlayerHealthManager::RegenerationPass() {
    const int64_t cooldown = Cooldown();
    // At least 1, so a cooldown of 0 or less cannot lead to a zero or negative cap on the wait.
    const int64_t longestWait = cooldown > 0 ? cooldown : 1;
    if (IsPlayerUnlimitedHealth()) {
        unlimitedHealthRan_ = true;
        // Wakes when the unlimited time ends, but at least once per cooldown, so a changed end
        // date is noticed.
        return std::min(UnlimitedRemainingTime(), longestWait);
    }
    // The flag is cleared before the signal goes out, so each unlimited period is announced once.
    if (unlimitedHealthRan_) {
        unlimitedHealthRan_ = false;
        Signals::Get<::Common::UnlimitedHealthTimedOut>().Dispatch();
    }
    Items::PlayerHealth& lives = Lives();
    const Engine::DateTime now = TimeManager::GetSystemTime();
    if (IsPlayerMaxHealth()) {
        // A life used at full starts a fresh cooldown.
        lives.PlayerHealthLastGained = now;
        return 1;
    }
    // Must come before the division below.
    if (cooldown <= 0) return 1;
    const int64_t elapsed = WholeSeconds(lives.PlayerHealthLastGained, now);
    const int64_t held = lives.Amount();
    // With 3 of 5 lives, 4000 s elapsed and a cooldown of 1800 s, 3 + 2 = 5, so 2 are gained. A
    // clock set back makes `elapsed` negative; the gain is then 0 or less and no life is taken
    // away.
    const int64_t earned = std::clamp<int64_t>(Numbers::SaturatingAdd(held, elapsed / cooldown), 0,
                                               std::max<int64_t>(lives.MaxAmount(), 0));
    const int64_t gained = Numbers::SaturatingSubtract(earned, held);
    // With 400 s of 1800 s elapsed the wait is 1400 s. The cap matters when `elapsed` is negative,
    // as the difference would then exceed a whole cooldown.
    if (gained <= 0) return std::min(cooldown - elapsed, longestWait);
    RequestLives(Numbers::SaturatingToInt32(gained));
    // Looks again after a second, so lives that were not applied are requested once more.
    return 1;
}

void PlayerHealthManager::RequestLives(int32_t lives) {
    const auto meta = LivesMeta(lives);
    // The application object adds them through RenewPlayerHealth, which moves the reference by whole
    // cooldowns and so keeps the part of a cooldown already elapsed.
    Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, RenewDiff(), [meta](bool applied) {
        if (applied) Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(meta, RenewDiff());
    });
}

}  // namespace GameSystem::Managers
