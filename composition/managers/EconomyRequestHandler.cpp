/*
 * Applies economy requests arriving as signals to the saved items or to the manager in charge, and
 * reports what was applied. Each handler first checks the payload: one it cannot use throws, while
 * a negative amount is logged and dropped. A won level is not written to the items directly.
 * GrantLevelSuccess sends ordinary ProgressEarned and ConsumableEarned signals, which come back to
 * the handlers here, so level-end grants obey the same limits as other requests. Those grants
 * share levelSuccessDiff_, which therefore has to be set before the first of them is sent.
 */
#include "composition/managers/EconomyRequestHandler.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "composition/managers/AppManager.h"
#include "composition/utils/RewardGrants.h"
#include "core/data/DiffInfo.h"
#include "core/data/ProgressSignalMeta.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/GameplayData.h"
#include "core/data/gameplay/GameplayResultData.h"
#include "core/data/rewards/RewardData.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/logging/AppLog.h"
#include "core/save/SaveDataExtensions.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "features/collections/CollectionManager.h"
#include "features/piggy_bank/PiggyBankManager.h"
#include "features/profile/ProfileCreationManager.h"
#include "features/progress/ProgressManager.h"
#include "features/progress/RevovaZevuviReward.h"
#include "features/progressive_event/ProgressiveEventManager.h"
#include "features/signals/ProgressiveEventSignals.h"
#include "gameplay/lives/PlayerHealthManager.h"

namespace GameSystem::Managers {

namespace {

using Data::DiffInfo;
using Data::ProgressSignalMeta;
using Data::RewardSignalMeta;
using Data::RewardData::ConsumableRewardData;
using Data::RewardData::NonConsumableRewardData;
using Enum::ConsumableItemType;
using Enum::CountType;
using SaveSystem::SaveDataExtensions;
using Vantor::Utils::Signals;

// A missing meta, a meta without reward data and a reward of the other kind all end as a null
// pointer here, so one check covers the three. The returned reference points into the reward the
// meta holds, so callers must not use it after giving the meta away.
template <class Reward>
const Reward& RewardOfKind(const std::shared_ptr<RewardSignalMeta>& meta, std::string_view request,
                           std::string_view kind) {
    const auto* reward = meta ? dynamic_cast<const Reward*>(meta->RewardData().get()) : nullptr;
    if (reward == nullptr) throw std::invalid_argument(fmt::format("{0} expects a {1} reward", request, kind));
    return *reward;
}

// A negative amount would turn a grant into a spend or a spend into a grant.
bool RefusesNegativeAmount(int64_t amount, std::string_view request) {
    // Zero passes; whether it counts as a change is left to the item's own Add or Use.
    if (amount >= 0) return false;
    ::Common::AppLog::Error(fmt::format("{0} refuses the negative amount {1}; nothing changes", request, amount),
                            request);
    return true;
}

// Exactly a decimal 32-bit integer: no blanks, no '+', no trailing text, no overflow.
int32_t ParseItemId(const std::string& itemId) {
    constexpr size_t kShownChars = 40;  // the id comes from outside: the error line shows its start
    int32_t id = 0;
    const char* end = itemId.data() + itemId.size();
    const auto [next, error] = std::from_chars(itemId.data(), end, id);
    // Each test catches its own case: "7x" parses as 7 but leaves next on the x, " 7" and "+7"
    // give an error at once, and 2147483648 is out of range. A leading minus is accepted, so "-3"
    // gives -3.
    if (itemId.empty() || error != std::errc{} || next != end)
        throw std::invalid_argument(
            fmt::format("itemID is not a decimal 32-bit integer: \"{0}\"", itemId.substr(0, kShownChars)));
    return id;
}

// Turns an optional manager pointer into a reference, so a handler stops with a named error
// instead of dereferencing null.
template <class T>
T& Required(T* reference, std::string_view name) {
    if (reference == nullptr) throw std::logic_error(fmt::format("AppManager.{0} is not set", name));
    return *reference;
}

// Callers may pass no callback, and calling an empty std::function would throw.
void Answer(const std::function<void(bool)>& onResult, bool result) {
    if (onResult) onResult(result);
}

}  // namespace

// Only lives can be answered with false. For the other types a grant that adds nothing leaves the
// callback uncalled, so a requester must not wait for an answer.
void EconomyRequestHandler::OnConsumableEarned(std::shared_ptr<RewardSignalMeta> meta, std::shared_ptr<DiffInfo> diff,
                                               std::function<void(bool)> onResult) {
    const auto& reward = RewardOfKind<ConsumableRewardData>(meta, "ConsumableEarned", "consumable");
    const int32_t amount = reward.Amount();
    if (RefusesNegativeAmount(amount, "ConsumableEarned")) return;
    switch (reward.ItemType()) {
        case ConsumableItemType::Gold: {
            // Add returns what really went in: 50 coins on 70 with a bound of 100 give 30, and 30
            // is also what the piggy bank receives. The diff is copied, not moved, because its
            // reason is read below.
            const int32_t added = SaveDataExtensions::GetConsumableItem(ConsumableItemType::Gold).Add(amount, diff);
            if (added < 1) return;
            // The requester hears of the coins before the piggy bank is credited.
            Answer(onResult, true);
            if (diff && diff->diffReason == Enum::DiffReason::level_end)
                Required(app_.piggyBankManager, "piggyBankManager").AddLevelEndAmount(added);
            return;
        }
        // The count type decides what the amount means: minutes of unlimited lives for Infinite, a
        // number of lives for Amount.
        case ConsumableItemType::Health:
            switch (reward.CountType()) {
                case CountType::Infinite:
                    return Answer(onResult, PlayerHealthManager::OnRequestInfinitePlayerHealth(amount, std::move(diff)));
                case CountType::Amount:
                    return Answer(onResult, PlayerHealthManager::RenewPlayerHealth(amount, std::move(diff)));
                default: return Answer(onResult, false);
            }
        case ConsumableItemType::Hint:
        case ConsumableItemType::Rocket:
            if (SaveDataExtensions::GetConsumableItem(reward.ItemType()).Add(amount, std::move(diff)) >= 1)
                Answer(onResult, true);
            return;
        // The amount is in minutes here, and the count type is not looked at.
        case ConsumableItemType::UnlimitedLive:
            if (SaveDataExtensions::GetInfiniteConsumableItem(ConsumableItemType::UnlimitedLive)
                    .AddInfiniteMinutes(amount, std::move(diff)))
                Answer(onResult, true);
            return;
        default:
            // Only a countable request reaches the item lookup, which refuses the type.
            if (reward.CountType() == CountType::Infinite || reward.CountType() == CountType::Amount)
                SaveDataExtensions::GetConsumableItem(reward.ItemType());
            return;
    }
}

// The id is parsed and the manager fetched before the type is examined, so a bad id is reported
// first and nothing has been unlocked by then. The answer is true or does not come at all, since
// each failure leaves by an exception.
void EconomyRequestHandler::OnNonConsumableEarned(std::shared_ptr<RewardSignalMeta> meta,
                                                  std::shared_ptr<DiffInfo> diff, std::function<void(bool)> onResult) {
    const auto& reward = RewardOfKind<NonConsumableRewardData>(meta, "NonConsumableEarned", "non-consumable");
    const int32_t id = ParseItemId(reward.ItemID());
    auto& profile = Required(app_.profileCreationManager, "profileCreationManager");
    switch (reward.ItemType()) {
        case Enum::NonConsumableItemType::Frame: profile.UnlockFrame(id, std::move(diff)); break;
        case Enum::NonConsumableItemType::Avatar: profile.UnlockAvatar(id, std::move(diff)); break;
        default:
            throw std::out_of_range(
                fmt::format("Non consumable item type is not supported : {0}", Engine::ToString(reward.ItemType())));
    }
    Answer(onResult, true);
}

// A spend that Use turns down changes nothing and sends no signal: asking for 3 hints while
// holding 2 leaves 2. After a successful one the meta is moved into the Given signal, so the
// reward reference is dead from there on.
void EconomyRequestHandler::OnConsumableConsumed(std::shared_ptr<RewardSignalMeta> meta,
                                                 std::shared_ptr<DiffInfo> diff) {
    const auto& reward = RewardOfKind<ConsumableRewardData>(meta, "ConsumableConsumed", "consumable");
    if (RefusesNegativeAmount(reward.Amount(), "ConsumableConsumed")) return;
    // Lives go through their own Use, which is free while unlimited lives run.
    if (SaveDataExtensions::GetConsumableItem(reward.ItemType()).Use(reward.Amount(), diff))
        Signals::Get<::Common::ConsumableConsumedGiven>().Dispatch(std::move(meta), std::move(diff));
}

void EconomyRequestHandler::OnProgressEarned(std::shared_ptr<ProgressSignalMeta> meta, std::shared_ptr<DiffInfo> diff) {
    if (!meta) throw std::invalid_argument("ProgressEarned expects a progress payload");
    if (RefusesNegativeAmount(meta->Amount(), "ProgressEarned")) return;
    // Adding zero gives less than 1, so such a request ends without a Given signal.
    if (SaveDataExtensions::GetProgressItem(meta->ProgressItemType()).Add(meta->Amount(), diff) >= 1)
        Signals::Get<::Common::ProgressEarnedGiven>().Dispatch(std::move(meta), std::move(diff));
}

// The signal's change record is not used; only the data goes on to the manager.
void EconomyRequestHandler::OnCurrentProgressiveEventGameData(
    std::shared_ptr<Data::GameplayData::GameplayProgressiveEventData> data, std::shared_ptr<DiffInfo>) {
    Required(app_.progressiveEventManager, "progressiveEventManager").AddAmountAndCheckProgress(std::move(data));
}

// The amount is granted as it arrives; no doubling takes place here.
void EconomyRequestHandler::OnRewardDoubleClaimed(RevovaZevuvi::Reward::RevovaZevuviReward reward) {
    Common::RewardGrants::RewardAddConsumable(reward.Type, Enum::DiffReasonAction::progress_reward_claimed, reward.Amount);
}

void EconomyRequestHandler::OnGameplayFinished(bool isSuccess, std::shared_ptr<Gameplay::GameplayResultData> result) {
    // Read once, so that the whole level end works with one value.
    const bool isPlayerHealthActive = Items::PlayerHealthRemoteConfigs::IsPlayerHealthActive;
    if (isSuccess) {
        // Only a win needs the result; a loss never looks at it and may come without one.
        if (!result) throw std::invalid_argument("GameplayFinished reports a won level without its result");
        return GrantLevelSuccess(*result, isPlayerHealthActive);
    }
    if (isPlayerHealthActive)
        PlayerHealthManager::ConsumeSingleHealth(
            std::make_shared<DiffInfo>(Enum::DiffReason::level_fail, Enum::DiffReasonAction::level_end_failed));
}

void EconomyRequestHandler::GrantLevelSuccess(const Gameplay::GameplayResultData& result, bool isPlayerHealthActive) {
    // A new record for each win, so records kept from an earlier level are not altered.
    levelSuccessDiff_ = std::make_shared<DiffInfo>(Enum::DiffReason::level_end, Enum::DiffReasonAction::level_end_success);
    if (const int32_t stars = result.GameplayProgressData()->Amount(); stars >= 1)
        Signals::Get<::Common::ProgressEarned>().Dispatch(
            std::make_shared<ProgressSignalMeta>(Enum::ProgressItemType::Star, stars), levelSuccessDiff_);
    // The coins are cut to what fits before the request is made, so the request and the Given
    // signal built from it name the 30 coins added, not the 50 won.
    if (const int32_t coins = result.GameplayGoldData()->Amount(); coins >= 1) {
        // What fits is at most the coins won, so it stays a 32-bit amount.
        const auto fitting = static_cast<int32_t>(
            SaveDataExtensions::GetConsumableItem(ConsumableItemType::Gold).GetAddableAmount(coins));
        EarnLevelEndConsumable(std::make_shared<ConsumableRewardData>(ConsumableItemType::Gold, fitting, CountType::Amount));
    }
    if (const int32_t minutes = result.GameplayHealthData()->Amount(); isPlayerHealthActive && minutes >= 1)
        EarnLevelEndConsumable(
            std::make_shared<ConsumableRewardData>(ConsumableItemType::Health, minutes, CountType::Infinite));
    // The level rises by one on each win, even one without stars or coins.
    Signals::Get<::Common::ProgressEarned>().Dispatch(std::make_shared<ProgressSignalMeta>(Enum::ProgressItemType::Level, 1),
                                                      levelSuccessDiff_);
    // Runs after the star and level requests, so the check sees the progress of this win.
    Required(app_.collectionManager, "collectionManager").CheckCollection();
    if (auto& progress = AppManager::GetManager<RevovaZevuvi::ProgressSystem::ProgressManager>(); progress.IsActive())
        progress.CheckProgress();
    // Sent even when no event pieces were won, and with its own record because the reason action
    // differs from the grants'.
    Signals::Get<::Common::CurrentProgressiveEventGameData>().Dispatch(
        result.GameplayProgressiveEventData(),
        std::make_shared<DiffInfo>(Enum::DiffReason::level_end, Enum::DiffReasonAction::progressive_event_fill_bar));
}

void EconomyRequestHandler::EarnLevelEndConsumable(std::shared_ptr<ConsumableRewardData> reward) {
    // Must be stored before the dispatch, because the callback takes the payload from this member
    // and would otherwise show the previous grant.
    consumableMeta_ = std::make_shared<RewardSignalMeta>(std::move(reward));
    // Applied inside the dispatch, so each grant's callback reads its own request.
    Signals::Get<::Common::ConsumableEarned>().Dispatch(consumableMeta_, levelSuccessDiff_, [this](bool applied) {
        if (applied) Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(consumableMeta_, levelSuccessDiff_);
    });
}

}  // namespace GameSystem::Managers
