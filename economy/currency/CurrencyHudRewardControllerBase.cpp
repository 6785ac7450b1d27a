/*
 * Keeps a currency counter in step with the saved amount of one consumable item. Grants and spends
 * arrive as signals; a grant is wrapped in a callback and queued, while a spend is shown straight
 * away. Both describe the change as a previous and a current amount, from which one method picks a
 * fly-in, a text animation or a silent addition. The end of the change is reported either by the
 * counter's completion event or, for the silent addition, directly.
 */
#include "economy/currency/CurrencyHudRewardControllerBase.h"

#include <array>
#include <string>
#include <utility>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/menu/MenuData.h"
#include "core/data/rewards/RewardData.h"
#include "core/managers/AppState.h"
#include "core/save/SaveDataExtensions.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "economy/currency/CollectibleHudBase.h"
#include "economy/signals/RewardScreenSignals.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Canvas.h"
#include "features/progressive_event/CurrencyConversionHelper.h"

namespace UI::RewardControllers {

namespace {

using GameSystem::Data::RewardData::ConsumableRewardData;
using Vantor::Utils::Signals;

}  // namespace

GameSystem::Items::ConsumableItem& CurrencyHudRewardControllerBase::ConsumableItem() const {
    return GameSystem::SaveSystem::SaveDataExtensions::GetConsumableItem(ItemType());
}

void CurrencyHudRewardControllerBase::SubscribeToSignals() {
    Subscribe(Signals::Get<::Common::ConsumableEarnedGiven>(),
              &CurrencyHudRewardControllerBase::OnConsumableEarnedGiven);
    Subscribe(Signals::Get<::Common::ConsumableConsumedGiven>(),
              &CurrencyHudRewardControllerBase::OnConsumableConsumedUI);
    Subscribe(Signals::Get<::Common::AppStateChanged>(), &CurrencyHudRewardControllerBase::OnAppStateChanged);
    // Without a counter the controller still listens to the signals; the calls that would change
    // the display then do nothing.
    if (Currency::CollectibleHudBase* counter = Counter()) {
        Subscribe(counter->OnAnimComplete, &CurrencyHudRewardControllerBase::OnCounterAnimComplete);
        // Shows the saved amount from the start, since the later changes are applied as
        // differences on top of it.
        SetText(ConsumableItem().Amount());
    }
}

const ConsumableRewardData* CurrencyHudRewardControllerBase::OwnReward(
    const std::shared_ptr<GameSystem::Data::RewardSignalMeta>& meta) const {
    // Null both for a missing meta and for a grant of some other item, so callers that get a
    // reward back may use the meta without checking it.
    return meta ? meta->ConsumableOf(ItemType()) : nullptr;
}

void CurrencyHudRewardControllerBase::OnConsumableEarnedGiven(
    std::shared_ptr<GameSystem::Data::RewardSignalMeta> meta,
    std::shared_ptr<GameSystem::Data::DiffInfo> diff) {
    if (OwnReward(meta) == nullptr) return;
    // Nothing is queued on this path, so no completion is reported for it either.
    if (meta->PreventAnimation()) {
        OnAnimationPrevented();
        return;
    }
    auto menuData = std::make_shared<const GameSystem::Data::MenuRewardDatas::HudMenuRewardData>(
        GameSystem::Common::CurrencyConversionHelper::ToMenuOperationType(ItemType()), meta->RewardData(),
        meta->Position());
    // The callback may run much later. It holds the controller weakly, so it does nothing if the
    // controller is gone by then, and it shares ownership of the reward data.
    Signals::Get<::UI::Common::EnqueueReward>().Dispatch(
        this, std::move(diff), [self = Engine::WeakRef<CurrencyHudRewardControllerBase>(this), menuData] {
            if (auto* controller = self.Get()) controller->Show(menuData);
        });
}

void CurrencyHudRewardControllerBase::OnAnimationPrevented() {
    SetText(ConsumableItem().Amount());
}

// The save already holds the reduced amount when this runs, so the earlier one is rebuilt by
// adding the spend back: with 60 saved after spending 40, the change goes from 100 to 60.
void CurrencyHudRewardControllerBase::OnConsumableConsumedUI(
    std::shared_ptr<GameSystem::Data::RewardSignalMeta> meta, std::shared_ptr<GameSystem::Data::DiffInfo>) {
    const ConsumableRewardData* reward = OwnReward(meta);
    if (reward == nullptr) return;
    const int64_t current = ConsumableItem().Amount();
    OnValueChanged(current + reward->Amount(), current, Engine::Vector2::Zero());
}

// The mirror image of a spend: the grant is already saved, so with 125 saved and 25 granted the
// change goes from 100 to 125.
void CurrencyHudRewardControllerBase::AddGameData(int64_t amount, Engine::Vector2 position) {
    const int64_t current = ConsumableItem().Amount();
    OnValueChanged(current - amount, current, position);
}

// Visibility is judged now, not when the grant was queued. A counter without a canvas, or no
// counter at all, doesn't count as hidden; only an inactive object or a disabled canvas leads to
// the silent addition. A difference of 0 takes the text animation, as a negative one does. The
// difference is narrowed to int, so it must fit in that range.
void CurrencyHudRewardControllerBase::OnValueChanged(int64_t prev, int64_t curr, Engine::Vector2 position) {
    const int difference = static_cast<int>(curr - prev);
    Currency::CollectibleHudBase* counter = Counter();
    const Engine::UI::Canvas* canvas = counter != nullptr ? counter->GetCanvas() : nullptr;
    if (GetGameObject()->ActiveInHierarchy() && (canvas == nullptr || canvas->Enabled())) {
        if (difference >= 1)
            AddCurrencyWithAnimation(difference, position);
        else
            AddCurrencyWithTextAnimation(difference);
        return;
    }
    AddCurrency(difference);
}

void CurrencyHudRewardControllerBase::SetText(int64_t amount) {
    if (Currency::CollectibleHudBase* counter = Counter()) counter->SetCurrentAmount(amount);
}

void CurrencyHudRewardControllerBase::AddCurrencyWithTextAnimation(int amount) {
    if (Currency::CollectibleHudBase* counter = Counter()) counter->AddWithTextAnim(amount);
}

void CurrencyHudRewardControllerBase::AddCurrency(int amount) {
    if (Currency::CollectibleHudBase* counter = Counter()) counter->Add(amount);
    // No animation runs here that could report its end later, so the completion is reported at
    // once, and whoever waits for this controller can go on.
    AnimationCompleted();
}

// The number of items and the amount are independent: 25 coins may travel as 8 items. The id is
// drawn anew for each call because the counter keeps its running animations by id.
void CurrencyHudRewardControllerBase::FlyInto(Currency::CollectibleHudBase& counter, int items, int amount,
                                              Engine::Vector2 position) const {
    const std::array batches{Currency::CollectibleHudBase::ItemBatch{items, ItemData()}};
    counter.AddWithItemAnim(std::to_string(Engine::Random::Range(0, 2147483647)), amount, position, batches,
                            false);
}

void CurrencyHudRewardControllerBase::OnAppStateChanged(GameSystem::Managers::AppState,
                                                        GameSystem::Managers::AppState current) {
    // Only the state being entered matters. Setting the amount outright drops any drift between
    // the display and the save.
    if (current == GameSystem::Managers::AppState::Gameplay) SetText(ConsumableItem().Amount());
}

// The id is ignored, so a finished spend countdown is reported in the same way as a finished
// fly-in.
void CurrencyHudRewardControllerBase::OnCounterAnimComplete(const std::string&) {
    AnimationCompleted();
}

}  // namespace UI::RewardControllers
