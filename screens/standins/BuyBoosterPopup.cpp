/*
 * Sells hints for coins or for a watched rewarded ad. Both ways end in GrantHints, which
 * dispatches the earning and, once that reports success, tells the opener and the counters. The
 * coin purchase runs through in one call, while the ad purchase waits for an answer with
 * awaitingAd_ set, which blocks both kinds of purchase until it comes. Each step also leaves a
 * word in record_. Buttons switched off by a purchase or a close come back at the next opening.
 */
#include "screens/standins/BuyBoosterPopup.h"

#include <memory>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "ui/ads/RewardedAds.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::StandIns {

namespace {

using GameSystem::Data::DiffInfo;
using GameSystem::Data::RewardSignalMeta;
using GameSystem::Data::RewardData::ConsumableRewardData;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::CountType;
using GameSystem::Enum::DiffReason;
using GameSystem::Enum::DiffReasonAction;
using GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig;
using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

// The flying counters stay still: the popup shows the purchase itself.
std::shared_ptr<RewardSignalMeta> Consumable(ConsumableItemType type, int32_t amount) {
    return std::make_shared<RewardSignalMeta>(std::make_shared<ConsumableRewardData>(type, amount, CountType::Amount),
                                              /*preventAnimation*/ true);
}

}  // namespace

void BuyBoosterPopup::AddListeners() {
    PopupBase::AddListeners();
    // The buttons are weak references; one that is not there gets no listener.
    if (auto* button = buyWithCoinButton.Get()) Subscribe(button->OnClick(), &BuyBoosterPopup::BuyWithCoin);
    if (auto* button = buyWithRewardedButton.Get()) Subscribe(button->OnClick(), &BuyBoosterPopup::BuyWithRewarded);
    // The request can arrive while the popup is already hidden, and it is then ignored.
    Subscribe(Signals::Get<::UI::Common::CloseBuyBoosterPopup>(), [this] {
        if (GetGameObject()->ActiveSelf()) UI_Close();
    });
}

// Undoes what the last purchase or close switched off. It does not clear awaitingAd_, so while an
// ad is still unanswered the buttons look usable but a press on them does nothing. The rewarded
// button is hidden once the day's allowance is used up.
void BuyBoosterPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    SetBuyButtonsInteractable(true);
    if (auto* button = closeButton.Get()) button->SetInteractable(true);
    if (auto* button = buyWithRewardedButton.Get())
        button->GetGameObject()->SetActive(GlobalSaveData::GetRemainingCoinEcoHintDailyRvLimit() > 0);
    Signals::Get<::UI::Common::PopupOpened>().Dispatch(::UI::ScreenId::BuyBoosterPopup);
}

void BuyBoosterPopup::On_UIClose() {
    PopupBase::On_UIClose();
    Signals::Get<::UI::Common::PopupClosed>().Dispatch(::UI::ScreenId::BuyBoosterPopup);
}

void BuyBoosterPopup::OnCloseClicked() {
    // Keeps a second press from starting another close while this one is under way.
    if (auto* button = closeButton.Get()) button->SetInteractable(false);
    PopupBase::OnCloseClicked();
}

void BuyBoosterPopup::SetBuyButtonsInteractable(bool interactable) {
    for (Buttons::CustomButton* button : {buyWithCoinButton.Get(), buyWithRewardedButton.Get()})
        if (button != nullptr) button->SetInteractable(interactable);
}

void BuyBoosterPopup::BuyWithCoin() {
    if (awaitingAd_) return;
    const int32_t cost = RevovaZevuviRemoteConfig::CoinEcoHintCost;
    // With too few coins, nothing is spent and the popup stays open with its buttons as they were.
    if (!GlobalSaveData::Gold->CanUse(cost)) {
        record_.emplace_back("store");
        return;
    }
    // Switched off before the coins go, so the same opening cannot be paid for twice.
    SetBuyButtonsInteractable(false);
    if (auto* button = closeButton.Get()) button->SetInteractable(false);
    record_.emplace_back("coins");
    // The price is taken first and the hints are granted after it, both under the same reason and
    // action.
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(
        Consumable(ConsumableItemType::Gold, cost),
        std::make_shared<DiffInfo>(DiffReason::buy_hint, DiffReasonAction::buy_hint_currency));
    GrantHints(RevovaZevuviRemoteConfig::CoinEcoHintReward, false);
    UI_Close();
}

void BuyBoosterPopup::BuyWithRewarded() {
    // The allowance is checked again because the button's visibility was settled when the popup
    // opened.
    if (awaitingAd_ || GlobalSaveData::GetRemainingCoinEcoHintDailyRvLimit() <= 0) return;
    SetBuyButtonsInteractable(false);
    // Set before the request: if the answer came within that call, setting it afterwards would
    // leave the purchases blocked.
    awaitingAd_ = true;
    record_.emplace_back("ad");
    SDKBinding::Ads::RewardedAds::Request(SDKBinding::Ads::RewardedAdOrigin::hint, ::UI::ScreenId::BuyBoosterPopup,
                                          this, [this](bool watched) { OnRewardedAnswer(watched); });
}

// An ad not watched leaves the buy buttons off until the popup opens again; closing still works.
void BuyBoosterPopup::OnRewardedAnswer(bool watched) {
    awaitingAd_ = false;
    record_.emplace_back(watched ? "ad watched" : "ad not watched");
    if (!watched) return;
    // The allowance goes down only here, after a watched ad, so a broken-off one costs the player
    // nothing.
    GrantHints(RevovaZevuviRemoteConfig::RvHintBoosterRewardCount, true);
    GlobalSaveData::DecreaseCoinEcoHintDailyRvLimit();
    // Closed by the player while the ad answered: the hints are theirs all the same.
    if (GetGameObject()->ActiveSelf()) UI_Close();
}

void BuyBoosterPopup::GrantHints(int32_t amount, bool fromAd) {
    auto meta = Consumable(ConsumableItemType::Hint, amount);
    auto diff = std::make_shared<DiffInfo>(DiffReason::buy_hint, fromAd ? DiffReasonAction::buy_hint_rewarded
                                                                         : DiffReasonAction::buy_hint_currency);
    // The callback holds copies of the close action, the meta and the amount and does not use the
    // popup, so it still works if the popup has closed or has new properties by then. On failure
    // neither the opener nor the counters hear of it.
    Signals::Get<::Common::ConsumableEarned>().Dispatch(
        meta, diff, [closeAction = Properties()->closeAction, meta, diff, amount](bool success) {
            if (!success) return;
            if (closeAction) closeAction(amount);
            Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(meta, diff);
        });
}

}  // namespace UI::StandIns
