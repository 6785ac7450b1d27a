/*
 * Sells the removal of ads, alone or with a reward pack, and follows the purchase by signals. Buy
 * locks both buttons and remembers the product id; the started, failed and succeeded handlers
 * compare against that id, so purchases of other products leave the popup's state alone. Success
 * only unlocks the buttons, while NoAdsPurchased is what closes the popup. Opening also rereads
 * prices and reward amounts and starts an endless turn of the glow, which closing has to stop.
 */
#include "screens/popups/offers/NoAdsPopup.h"

#include <memory>

#include "core/data/DiffInfo.h"
#include "core/managers/AppManagerBase.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/GameplaySignals.h"
#include "core/signals/catalogue/PurchaseSignals.h"
#include "economy/buttons/IAPPriceButton.h"
#include "economy/offers/NoAdsManager.h"
#include "economy/purchasing/IAPProductMeta.h"
#include "engine/objects/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TextLabel.h"
#include "gameplay/signals/HintSignals.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/iap/StoreItemInfo.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Popups::NoAds {

namespace {

using GameSystem::Modules::InAppPurchasing::IAPFailureReason;
using GameSystem::Modules::InAppPurchasing::IAPProductMeta;
using GameSystem::Modules::NoAds::NoAdsManager;
using Vantor::Utils::Signals;
namespace Purchasing = GameSystem::Modules::InAppPurchasing;

NoAdsManager* Manager() {
    return GameSystem::Managers::AppManagerBase::TryGetManager<NoAdsManager>();
}

void ShowPrice(Buttons::IAPPriceButton* button, const IAPProductMeta& meta, bool available) {
    if (button != nullptr) button->SetButtonPrice(meta.Price, meta.CurrencyCode, available);
}

void StopTurning(Engine::Transform& glow) {
    Engine::TweenManager::Instance().KillByTarget(&glow);
}

}  // namespace

void NoAdsPopup::AddListeners() {
    if (auto* button = noAdsOnlyButton.Get()) Subscribe(button->OnClick(), [this] { Buy(false); });
    if (auto* button = noAdsWithRewardButton.Get()) Subscribe(button->OnClick(), [this] { Buy(true); });
    Subscribe(Signals::Get<::Common::NoAdsPurchased>(), &NoAdsPopup::OnNoAdsPurchased);
    Subscribe(Signals::Get<Purchasing::PurchaseIAPStarted>(), &NoAdsPopup::OnPurchaseStarted);
    Subscribe(Signals::Get<Purchasing::PurchaseIAPProductFailed>(), &NoAdsPopup::OnPurchaseFailed);
    Subscribe(Signals::Get<Purchasing::PurchaseIAPProductSucceeded>(), &NoAdsPopup::OnPurchaseSucceeded);
}

void NoAdsPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    isRewarded_ = false;
    Signals::Get<GameSystem::Gameplay::NoAdsShown>().Dispatch();
    ArrangeTexts();
    if (Engine::Transform* turning = glow.Get()) {
        // The turn has no end of its own, so one left running would compete with the new one.
        // Resetting the rotation makes each opening start from the same angle.
        StopTurning(*turning);
        turning->SetLocalRotation(Engine::Quaternion::Identity());
        // Each loop adds another -360 degrees to where the last one ended, and the linear ease
        // keeps the speed constant, so the turn shows no jump or pause between loops.
        Engine::TransformTweens::RotateZ(*turning, -360.0f, GlowTurnDuration,
                                         Engine::RotateMode::ThroughAngles, Engine::TweenSpace::Local)
            .SetRelativeEnd()
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopMode::Incremental);
    }
    Signals::Get<::UI::Common::PopupOpened>().Dispatch(::UI::ScreenId::NoAdsPopup);
}

void NoAdsPopup::On_UIClose() {
    PopupBase::On_UIClose();
    if (Engine::Transform* turning = glow.Get()) StopTurning(*turning);
    Signals::Get<::UI::Common::PopupClosed>().Dispatch(::UI::ScreenId::NoAdsPopup);
}

// Without a manager the prices come from an empty product meta. Without the store item the amount
// labels keep their last text and the hint amount stays 0.
void NoAdsPopup::ArrangeTexts() {
    noAdsHintRewardAmount_ = 0;
    const NoAdsManager* manager = Manager();
    const IAPProductMeta plain = manager != nullptr ? manager->GetProductMeta(false) : IAPProductMeta{};
    const IAPProductMeta rewarded = manager != nullptr ? manager->GetProductMeta(true) : IAPProductMeta{};
    Kelmwick::DaduzidozURE::Core::IAP::StoreItemInfo item;
    auto* purchases = Kelmwick::DaduzidozURE::Core::DaduzidozURE::IAP();
    if (purchases != nullptr &&
        purchases->TryGetStoreItem(std::string(NoAdsManager::NoAdsWithRewardProductId), item, false)) {
        for (const auto& reward : item.rewards) {
            // Rewards are matched by key, whatever their order in the list; other keys are passed
            // over.
            if (reward.rewardKey == "hint") {
                noAdsHintRewardAmount_ = reward.amount;
                if (auto* text = rewardAmountText.Get()) text->SetText(std::to_string(reward.amount));
            } else if (reward.rewardKey == "gold") {
                if (auto* text = goldAmountText.Get()) text->SetText(std::to_string(reward.amount));
            }
        }
    }
    // A popup opened again while a purchase still awaits its answer shows both prices as not
    // available.
    ShowPrice(noAdsOnlyButton.Get(), plain, !AwaitingPurchase());
    ShowPrice(noAdsWithRewardButton.Get(), rewarded, !AwaitingPurchase());
}

void NoAdsPopup::Buy(bool rewarded) {
    NoAdsManager* manager = Manager();
    // One purchase at a time: a press on either button is ignored while an answer is awaited.
    if (manager == nullptr || !manager->PurchasableWithOutLock() || AwaitingPurchase()) return;
    isRewarded_ = rewarded;
    // Set before Purchase, because the started signal can come within that call and
    // OnPurchaseStarted compares against this id.
    purchasingProductId_ =
        std::string(rewarded ? NoAdsManager::NoAdsWithRewardProductId : NoAdsManager::NoAdsProductId);
    // Cleared first, so that a start recorded for an earlier purchase cannot pass for this one.
    purchaseStarted_ = false;
    SetButtonsLocked(true);
    const auto reason =
        rewarded ? GameSystem::Enum::DiffReason::no_ads_with_reward : GameSystem::Enum::DiffReason::no_ads;
    manager->Purchase(
        purchasingProductId_, Engine::ToString(::UI::ScreenId::NoAdsPopup),
        std::make_shared<GameSystem::Data::DiffInfo>(reason, GameSystem::Enum::DiffReasonAction::buy));
    // Refused within the call (not purchasable now, or offline): there is no answer to wait for.
    if (!purchaseStarted_) SetButtonsLocked(false);
}

void NoAdsPopup::SetButtonsLocked(bool locked) {
    // Unlocking also forgets the product, so later signals carrying its id no longer match.
    if (!locked) purchasingProductId_.clear();
    for (Buttons::IAPPriceButton* button : {noAdsOnlyButton.Get(), noAdsWithRewardButton.Get()})
        if (button != nullptr) button->SetInteractable(!locked);
}

void NoAdsPopup::OnPurchaseStarted(std::string productId) {
    // Recorded for Buy, which reads the flag as soon as Purchase returns to tell a started
    // purchase from a refused one.
    if (productId == purchasingProductId_) purchaseStarted_ = true;
}

void NoAdsPopup::OnPurchaseFailed(std::string productId, IAPFailureReason) {
    if (!AwaitingPurchase() || productId != purchasingProductId_) return;
    // Dropped with the failed purchase, so that a later NoAdsPurchased does not refresh the hint
    // counter on its account.
    isRewarded_ = false;
    SetButtonsLocked(false);
}

void NoAdsPopup::OnPurchaseSucceeded(std::string productId, std::string, bool) {
    // isRewarded_ is left as it is here: OnNoAdsPurchased reads it to decide on the hint refresh
    // and then clears it.
    if (AwaitingPurchase() && productId == purchasingProductId_) SetButtonsLocked(false);
}

void NoAdsPopup::OnNoAdsPurchased() {
    // Heard all run: the rewarded pack's hints refresh the level's counter even after a close.
    if (isRewarded_) Signals::Get<GameSystem::Gameplay::HintAmountUpdated>().Dispatch();
    isRewarded_ = false;
    // The signal can arrive after the player has closed the popup, and then there is nothing left
    // to close.
    if (IsVisible()) UI_Close();
}

}  // namespace UI::Popups::NoAds
