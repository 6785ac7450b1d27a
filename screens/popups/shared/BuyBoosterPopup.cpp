/*
 * Sells hints for coins or for a rewarded ad and closes once they are granted. Both ways refuse to
 * start while an ad is pending or the popup is not open, lock the buy buttons and end in
 * GrantHints, which asks for the hints by signal. When the coins don't suffice the store opens,
 * and a purchase there calls BuyWithCoin again. Answers from the store and the ad can come after
 * the popup has closed, so the code that takes them checks its state again.
 */
#include "screens/popups/shared/BuyBoosterPopup.h"

#include <memory>
#include <string>

#include "core/data/DiffInfo.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "economy/currency/CurrencyWidget.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"
#include "screens/popups/shared/SilentConsumable.h"
#include "ui/ads/RewardedAds.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Popups::Shared {

namespace {

using GameSystem::Data::DiffInfo;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::DiffReason;
using GameSystem::Enum::DiffReasonAction;
using GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig;
using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

void ShowAmount(Engine::UI::LocalizedLabel* label, int32_t amount) {
    if (label != nullptr) label->SetParameter("AMOUNT", std::to_string(amount));
}

}  // namespace

void BuyBoosterPopup::AddListeners() {
    PopupBase::AddListeners();
    if (auto* button = buyWithCoinButton.Get()) Subscribe(button->OnClick(), &BuyBoosterPopup::BuyWithCoin);
    if (auto* button = buyWithRewardedButton.Get())
        Subscribe(button->OnClick(), &BuyBoosterPopup::BuyWithRewarded);
    // The signal can arrive while the popup is closed, and closing it again would announce a close
    // that did not happen.
    Subscribe(Signals::Get<::UI::Common::CloseBuyBoosterPopup>(), [this] {
        if (IsOpen()) UI_Close();
    });
}

void BuyBoosterPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    // Undoes the locks of the last visit: a completed purchase closes the popup with its buttons
    // still locked.
    SetBuyButtonsInteractable(true);
    if (auto* button = closeButton.Get()) button->SetInteractable(true);
    // The ad offer shows while at least one view is left for the day; at 0 the button is hidden
    // and the coin offer stands alone.
    if (auto* button = buyWithRewardedButton.Get())
        button->GetGameObject()->SetActive(GlobalSaveData::GetRemainingCoinEcoHintDailyRvLimit() > 0);
    if (auto* widget = currencyWidget.Get()) widget->UpdateData();
    ShowAmount(coinRewardAmountText.Get(), RevovaZevuviRemoteConfig::CoinEcoHintReward);
    if (auto* text = coinRewardCostText.Get())
        text->SetText(std::to_string(RevovaZevuviRemoteConfig::CoinEcoHintCost.Get()));
    ShowAmount(rvRewardAmountText.Get(), RevovaZevuviRemoteConfig::RvHintBoosterRewardCount);
    Signals::Get<::UI::Common::PopupOpened>().Dispatch(::UI::ScreenId::BuyBoosterPopup);
}

void BuyBoosterPopup::On_UIClose() {
    PopupBase::On_UIClose();
    Signals::Get<::UI::Common::PopupClosed>().Dispatch(::UI::ScreenId::BuyBoosterPopup);
}

void BuyBoosterPopup::OnCloseClicked() {
    // Locked first, so a second press can't start another close while this one runs.
    if (auto* button = closeButton.Get()) button->SetInteractable(false);
    PopupBase::OnCloseClicked();
}

bool BuyBoosterPopup::IsOpen() const {
    return GetGameObject()->ActiveSelf();
}

void BuyBoosterPopup::SetBuyButtonsInteractable(bool interactable) {
    for (Buttons::CustomButton* button : {buyWithCoinButton.Get(), buyWithRewardedButton.Get()})
        if (button != nullptr) button->SetInteractable(interactable);
}

void BuyBoosterPopup::BuyWithCoin() {
    // Also reached from the store's purchase, which may come after the popup has left.
    if (awaitingAd_ || !IsOpen()) return;
    // Read once, so the amount checked is the amount spent.
    const int32_t cost = RevovaZevuviRemoteConfig::CoinEcoHintCost;
    if (!GlobalSaveData::Gold->CanUse(cost)) {
        // The popup stays under the store; a completed purchase tries again.
        Signals::Get<::UI::Common::OpenStorePopup>().Dispatch(
            ::UI::ScreenId::BuyBoosterPopup, [self = Engine::WeakRef<BuyBoosterPopup>(this)] {
                // The store may outlive the popup, so the callback holds a weak reference and does
                // nothing once the popup is gone.
                if (auto* popup = self.Get()) popup->BuyWithCoin();
            });
        return;
    }
    // All buttons are locked before the gold is spent, so no further press can pay twice or close
    // the popup midway.
    SetBuyButtonsInteractable(false);
    if (auto* button = closeButton.Get()) button->SetInteractable(false);
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(
        SilentConsumable(ConsumableItemType::Gold, cost),
        std::make_shared<DiffInfo>(DiffReason::buy_hint, DiffReasonAction::buy_hint_currency));
    GrantHints(RevovaZevuviRemoteConfig::CoinEcoHintReward, false);
    UI_Close();
}

void BuyBoosterPopup::BuyWithRewarded() {
    // The limit is checked again at the press, because the button's visibility was settled when
    // the popup opened.
    if (awaitingAd_ || !IsOpen() || GlobalSaveData::GetRemainingCoinEcoHintDailyRvLimit() <= 0) return;
    SetBuyButtonsInteractable(false);
    // Set before the request: an answer given within the call then clears the flag, instead of the
    // flag being set after it and blocking both offers. The close button stays usable, so the
    // player may leave during the ad.
    awaitingAd_ = true;
    SDKBinding::Ads::RewardedAds::Request(SDKBinding::Ads::RewardedAdOrigin::hint,
                                          ::UI::ScreenId::BuyBoosterPopup, this,
                                          [this](bool watched) { OnRewardedAnswer(watched); });
}

void BuyBoosterPopup::OnRewardedAnswer(bool watched) {
    awaitingAd_ = false;
    if (!watched) {
        // Nothing changed: both offers are there again.
        SetBuyButtonsInteractable(true);
        return;
    }
    GrantHints(RevovaZevuviRemoteConfig::RvHintBoosterRewardCount, true);
    // Reached only after a watched ad, so a refused or broken-off one uses up none of the day's
    // views.
    GlobalSaveData::DecreaseCoinEcoHintDailyRvLimit();
    // Closed by the player while the ad answered: the hints are theirs all the same.
    if (IsOpen()) UI_Close();
}

void BuyBoosterPopup::GrantHints(int32_t amount, bool fromAd) {
    auto meta = SilentConsumable(ConsumableItemType::Hint, amount);
    auto diff =
        std::make_shared<DiffInfo>(DiffReason::buy_hint, fromAd ? DiffReasonAction::buy_hint_rewarded
                                                                : DiffReasonAction::buy_hint_currency);
    // The callback copies the close action and the amounts and does not capture the popup, so it
    // works even if the popup is gone by the time the answer comes.
    Signals::Get<::Common::ConsumableEarned>().Dispatch(
        meta, diff, [closeAction = Properties()->closeAction, meta, diff, amount](bool success) {
            // Without success neither the close action nor the given signal runs; with it, the
            // action gets the number of hints first.
            if (!success) return;
            if (closeAction) closeAction(amount);
            Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(meta, diff);
        });
}

}  // namespace UI::Popups::Shared
