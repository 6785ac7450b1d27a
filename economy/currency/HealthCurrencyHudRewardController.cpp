/*
 * Keeps the lives counter's countdown from running ahead of the hearts still in flight. Earned
 * unlimited minutes are summed in additionAmount as the grant is signalled; Animate later sends a
 * heart, and its landing sets the timer and takes its minutes off the sum. Rewards of finite lives
 * skip the flight and only refresh the counter.
 */
#include "economy/currency/HealthCurrencyHudRewardController.h"

#include <algorithm>
#include <string>

#include "core/data/RewardSignalMeta.h"
#include "core/data/menu/MenuData.h"
#include "core/data/rewards/RewardData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "economy/currency/MenuHealthCollectibleHud.h"
#include "engine/numbers/CheckedMath.h"

namespace UI::RewardControllers {

namespace {

using GameSystem::Enum::CountType;
using Vantor::Utils::Signals;

}  // namespace

// Null both when there is no counter and when it is of another kind, so callers need a single
// check.
Currency::MenuHealthCollectibleHud* HealthCurrencyHudRewardController::LivesCounter() const {
    return dynamic_cast<Currency::MenuHealthCollectibleHud*>(Counter());
}

void HealthCurrencyHudRewardController::UpdateHud() const {
    if (Currency::MenuHealthCollectibleHud* counter = LivesCounter()) counter->UpdateHud();
}

void HealthCurrencyHudRewardController::SubscribeToSignals() {
    CurrencyHudRewardControllerBase::SubscribeToSignals();
    Subscribe(Signals::Get<::Common::ConsumableEarned>(),
              &HealthCurrencyHudRewardController::OnConsumableEarned);
}

void HealthCurrencyHudRewardController::OnConsumableEarned(
    std::shared_ptr<GameSystem::Data::RewardSignalMeta> meta, std::shared_ptr<GameSystem::Data::DiffInfo>,
    std::function<void(bool)>) {
    const auto* reward = OwnReward(meta);
    // Only unlimited rewards count, in minutes. The sum is made in 64 bits and clamped, so huge
    // grants stop at the int32 limit and do not wrap.
    if (reward != nullptr && reward->CountType() == CountType::Infinite)
        additionAmount = Engine::Numbers::SaturatingToInt32(int64_t{additionAmount} + reward->Amount());
}

void HealthCurrencyHudRewardController::OnConsumableConsumedUI(
    std::shared_ptr<GameSystem::Data::RewardSignalMeta> meta,
    std::shared_ptr<GameSystem::Data::DiffInfo> diff) {
    // The check has to come first, because the next line moves `meta` away.
    if (OwnReward(meta) == nullptr) return;
    CurrencyHudRewardControllerBase::OnConsumableConsumedUI(std::move(meta), std::move(diff));
    UpdateHud();
}

void HealthCurrencyHudRewardController::Animate(const std::shared_ptr<const MenuData>& menuData) {
    const auto* record =
        dynamic_cast<const GameSystem::Data::MenuRewardDatas::HudMenuRewardData*>(menuData.get());
    // Both the operation and the count type must say unlimited; a record that fails either, or a
    // null one, takes the instant path.
    const bool unlimited =
        record != nullptr &&
        record->MenuOperationType() == GameSystem::Enum::MenuOperationType::UnlimitedHealth &&
        record->RewardData() && record->RewardData()->CountType() == CountType::Infinite;
    if (!unlimited) {
        // Finite lives have no heart to fly: the counter shows them and the reward is done.
        InstantAnimate(menuData);
        return;
    }
    AddGameData(record->RewardData()->Amount(), record->Position());
}

void HealthCurrencyHudRewardController::InstantAnimate(const std::shared_ptr<const MenuData>&) {
    UpdateHud();
    AnimationCompleted();
}

void HealthCurrencyHudRewardController::AddGameData(int64_t amount, Engine::Vector2 position) {
    // Clamps to the int32 range, so an oversized amount cannot turn negative on narrowing.
    AddCurrencyWithAnimation(Engine::Numbers::SaturatingToInt32(amount), position);
}

void HealthCurrencyHudRewardController::AddCurrencyWithAnimation(int minutes, Engine::Vector2 position) {
    Currency::MenuHealthCollectibleHud* counter = LivesCounter();
    if (counter == nullptr) {
        AnimationCompleted();
        return;
    }
    // Subscribed before the fly-in starts, so that a fly-in over at once still sets the timer.
    counter->OnAnimComplete.AddOnce(
        [self = Engine::WeakRef<HealthCurrencyHudRewardController>(this), minutes](const std::string&) {
            HealthCurrencyHudRewardController* controller = self.Get();
            Currency::MenuHealthCollectibleHud* landed =
                controller != nullptr ? controller->LivesCounter() : nullptr;
            if (landed == nullptr || !landed->livesStatus) return;
            // The stored expiry is taken to include the pending grants, so those still in flight
            // are subtracted. With 30 and 60 minutes pending the sum is 90: the first landing
            // shows expiry + 30 - 90, an hour short, and leaves 60; the second shows expiry + 60 -
            // 60, the full time.
            const Engine::DateTime expiry = landed->livesStatus->InfiniteExpirationDate().AddMinutes(
                static_cast<double>(minutes - controller->additionAmount));
            landed->SetInfiniteTimer(expiry);
            // Must follow the expiry's calculation, which needs the sum with this heart's minutes
            // still in it.
            controller->additionAmount -= minutes;
        });
    // One heart carries all the minutes, whether 15 or 600.
    FlyInto(*counter, std::min(1, minutes), minutes, position);
}

}  // namespace UI::RewardControllers
