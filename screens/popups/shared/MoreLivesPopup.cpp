/*
 * Refills the lives to the maximum, paid in gold or with a rewarded ad. Opening picks which of the
 * two is offered. Both ways check the lock and the missing lives, lock the popup, then grant and
 * close; the ad way waits for its answer in between and unlocks if the ad was not watched. Payment
 * and grant go out as signals under the same reason, and the popup changes no balance itself.
 */
#include "screens/popups/shared/MoreLivesPopup.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "core/data/DiffInfo.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/ui/TextLabel.h"
#include "gameplay/lives/PlayerHealthManager.h"
#include "screens/popups/shared/SilentConsumable.h"
#include "ui/ads/RewardedAds.h"
#include "ui/popups/RemoteConfigLoaded.h"
#include "ui/widgets/TimerText.h"

namespace UI::Popups::Shared {

namespace {

using GameSystem::Data::DiffInfo;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::DiffReason;
using GameSystem::Enum::DiffReasonAction;
using GameSystem::Items::PlayerHealthRemoteConfigs;
using GameSystem::Managers::PlayerHealthManager;
using Vantor::Utils::Signals;

constexpr const char* kTag = "MoreLivesPopup";

// Zero or below once the lives reach the maximum, so callers compare with 0 and do not assume a
// positive count. With a maximum of 5 and 2 lives it gives 3.
int64_t MissingLives() {
    return PlayerHealthRemoteConfigs::MaxPlayerHealth - PlayerHealthManager::CurrentHealth();
}

std::shared_ptr<DiffInfo> RefillDiff() {
    return std::make_shared<DiffInfo>(DiffReason::more_lives, DiffReasonAction::refill_health);
}

}  // namespace

void MoreLivesPopup::AddListeners() {
    PopupBase::AddListeners();
    if (auto* button = refillButton.Get()) Subscribe(button->OnClick(), &MoreLivesPopup::RefillForGold);
    if (auto* button = rewardedRefillButton.Get()) Subscribe(button->OnClick(), &MoreLivesPopup::RefillForAd);
    // The price is remote: shown once the remote values are final, at once when they already are.
    WhenRemoteConfigLoaded(*this, [this] {
        // The label is looked up when the callback runs, which may be well after it was
        // registered.
        if (auto* text = coinAmount.Get())
            text->SetText(std::to_string(PlayerHealthRemoteConfigs::PlayerHealthRefillCost.Get()));
    });
}

void MoreLivesPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    if (auto* countdown = timer.Get()) countdown->SetWaitUntil(PlayerHealthManager::NextHealthDate());
    // Decided once per opening: at a price of 300, 300 gold shows the gold button and 299 the ad
    // button. Gold that changes later does not swap them.
    const bool canPay = GameSystem::SaveSystem::GlobalSaveData::Gold->CanUse(
        PlayerHealthRemoteConfigs::PlayerHealthRefillCost);
    if (auto* button = refillButton.Get()) button->GetGameObject()->SetActive(canPay);
    if (auto* button = rewardedRefillButton.Get()) button->GetGameObject()->SetActive(!canPay);
    if (auto* text = currentHealthText.Get())
        text->SetText(std::to_string(PlayerHealthManager::CurrentHealth()));
    SetLocked(false);
}

void MoreLivesPopup::OnCloseClicked() {
    if (locked_) return;
    SetLocked(true);
    PopupBase::OnCloseClicked();
}

void MoreLivesPopup::SetLocked(bool locked) {
    locked_ = locked;
    for (Buttons::CustomButton* button : {refillButton.Get(), rewardedRefillButton.Get(), closeButton.Get()})
        if (button != nullptr) button->SetInteractable(!locked);
}

// More than a query: on true the popup is already locked and closing, and the caller must stop.
bool MoreLivesPopup::CloseWhenFull() {
    if (MissingLives() > 0) return false;
    ::Common::AppLog::Info("The lives are full: nothing to refill", kTag);
    SetLocked(true);
    UI_Close();
    return true;
}

void MoreLivesPopup::RefillForGold() {
    // The lock is tested first, so a call during a running refill never reaches CloseWhenFull,
    // which could close the popup while the ad is pending.
    if (locked_ || CloseWhenFull()) return;
    // Read once, so the amount checked is the amount paid.
    const int32_t cost = PlayerHealthRemoteConfigs::PlayerHealthRefillCost;
    // The button shows only when the gold covers the price; the gold may have changed since.
    if (!GameSystem::SaveSystem::GlobalSaveData::Gold->CanUse(cost)) {
        ::Common::AppLog::Info(fmt::format("The gold does not cover the refill ({}): nothing is spent", cost),
                               kTag);
        return;
    }
    SetLocked(true);
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(SilentConsumable(ConsumableItemType::Gold, cost),
                                                          RefillDiff());
    GiveLivesBack();
    UI_Close();
}

void MoreLivesPopup::RefillForAd() {
    if (locked_ || CloseWhenFull()) return;
    SetLocked(true);
    // Set before the request, so an answer given within the call itself still counts.
    awaitingAd_ = true;
    SDKBinding::Ads::RewardedAds::Request(SDKBinding::Ads::RewardedAdOrigin::more_lives,
                                          ::UI::ScreenId::MoreLivesPopup, this,
                                          [this](bool watched) { OnRewardedAnswer(watched); });
}

void MoreLivesPopup::OnRewardedAnswer(bool watched) {
    if (!awaitingAd_) {
        ::Common::AppLog::Warning("A second answer to the refill's ad is ignored", kTag);
        return;
    }
    awaitingAd_ = false;
    if (!watched) {
        // The popup stays open with its buttons back, so the player can try again or leave.
        SetLocked(false);
        return;
    }
    GiveLivesBack();
    UI_Close();
}

void MoreLivesPopup::GiveLivesBack() {
    // Counted again at the moment of granting, since lives may have come while the ad played: 2
    // lives at the press and 3 at the answer grant 2, not 3.
    const int64_t missing = MissingLives();
    if (missing <= 0) return;
    auto meta = SilentConsumable(ConsumableItemType::Health, static_cast<int32_t>(missing));
    auto diff = RefillDiff();
    // The callback holds its own copies and nothing of the popup, so the answer does not depend on
    // the popup still being open.
    Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, diff, [meta, diff](bool success) {
        if (success) Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(meta, diff);
    });
}

}  // namespace UI::Popups::Shared
