/*
 * Runs the popup that sells a refill of lives for gold or an ad, or lets the player go home. The
 * gold refill and the close leave through exit_, which runs their last step after an interstitial.
 * The ad refill only locks the exit and waits for its answer, with adPending_ blocking the other
 * handlers meanwhile and adSerial_ telling a current answer from a late one. Each opening resets
 * all three.
 */
#include "screens/popups/levelend/FinishFailOutOfLivesPopup.h"

#include <string>

#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "gameplay/lives/PlayerHealthManager.h"
#include "screens/popups/levelend/LevelFailRemoteConfig.h"
#include "screens/popups/levelend/LevelFailRequests.h"
#include "ui/ads/AdOrigins.h"
#include "ui/ads/RewardedAds.h"
#include "ui/popups/RemoteConfigLoaded.h"
#include "ui/widgets/TimerWidget.h"
#include "ui/widgets/UIExtensions.h"

namespace UI::Popups::LevelFail {

namespace {

using SDKBinding::Ads::InterstitialAdOrigin;

constexpr ScreenId kScreen = ScreenId::FinishFailOutOfLivesPopup;

}  // namespace

void FinishFailOutOfLivesPopup::Awake() {
    AFinishFailPopup::Awake();
    if (auto* button = refillButton.Get())
        Subscribe(button->OnClick(), &FinishFailOutOfLivesPopup::OnRefillClicked);
    if (auto* button = rewardedRefillButton.Get())
        Subscribe(button->OnClick(), &FinishFailOutOfLivesPopup::OnRewardedClicked);
    // All three buttons are handed over, the hidden refill included, so one press locks whichever
    // are on screen.
    exit_.SetWaysOut({refillButton, rewardedRefillButton, closeButton});
    // The price is the remote one: shown once the remote configuration has loaded.
    WhenRemoteConfigLoaded(*this, [this] {
        if (Engine::UI::TextLabel* label = coinAmount.Get())
            label->SetText(std::to_string(LevelFailRemoteConfig::LevelFailRefillCoin.Get()));
    });
}

void FinishFailOutOfLivesPopup::On_UIOpen() {
    AFinishFailPopup::On_UIOpen();
    if (Widgets::TimerWidget* countdown = timer.Get())
        countdown->SetWaitUntil(GameSystem::Managers::PlayerHealthManager::NextHealthDate(), false);
    // Decided once per opening: with a price of 500, 500 gold shows the gold refill and 499 the ad
    // refill. Gold that changes while the popup is open does not swap the buttons.
    const bool goldCovers = GameSystem::SaveSystem::GlobalSaveData::Gold->CanUse(
        LevelFailRemoteConfig::LevelFailRefillCoin.Get());
    ::UI::Common::UIExtensions::SetShown(refillButton.Get(), goldCovers);
    ::UI::Common::UIExtensions::SetShown(rewardedRefillButton.Get(), !goldCovers);
    adPending_ = false;
    // Makes an answer from an earlier opening stale: a request numbered 3 no longer matches once
    // this has counted on to 4.
    ++adSerial_;
    exit_.Reset();
}

void FinishFailOutOfLivesPopup::OnRefillClicked() {
    if (adPending_ || exit_.Taken()) return;
    const int32_t price = LevelFailRemoteConfig::LevelFailRefillCoin.Get();
    // Shown only when the gold covers it; checked again, since the gold may have been spent since.
    if (!GameSystem::SaveSystem::GlobalSaveData::Gold->CanUse(price)) {
        ::Common::AppLog::Info("FinishFailOutOfLivesPopup: the gold no longer covers the refill",
                               "OnRefillClicked");
        return;
    }
    // The payment and the lives come before the interstitial; only the retry waits for its
    // completion.
    LevelFailRequests::SpendGold(price, GameSystem::Enum::DiffReasonAction::refill_health);
    LevelFailRequests::RefillLives();
    exit_.Leave(*this, InterstitialAdOrigin::finish_fail_retry, kScreen, &LevelFailRequests::Retry);
}

void FinishFailOutOfLivesPopup::OnRewardedClicked() {
    if (adPending_ || exit_.Taken()) return;
    adPending_ = true;
    // Locks the buttons without choosing a way out, so that Unlock can give them back if the ad is
    // not watched.
    exit_.Lock();
    const int serial = ++adSerial_;
    SDKBinding::Ads::RewardedAds::Request(
        SDKBinding::Ads::RewardedAdOrigin::finish_fail_retry, kScreen, this,
        [this, serial](bool watched) { OnRewardedAnswer(serial, watched); });
}

void FinishFailOutOfLivesPopup::OnRewardedAnswer(int serial, bool watched) {
    // Drops an answer from before the latest opening or request, and the second of two answers to
    // the same request.
    if (serial != adSerial_ || !adPending_) return;
    if (!watched) {
        adPending_ = false;
        exit_.Unlock();
        return;
    }
    // Answered: the popup takes no further press until it opens again (the retry hides every screen).
    ++adSerial_;
    // adPending_ stays true on this path, so the press handlers keep returning early until
    // On_UIOpen clears it. The retry follows directly, with no interstitial after the ad.
    LevelFailRequests::RefillLives();
    LevelFailRequests::Retry();
}

void FinishFailOutOfLivesPopup::OnCloseClicked() {
    if (adPending_) return;
    // The base class's close runs inside the completion, so the popup stays open until the
    // interstitial is over and the way home is requested after that.
    exit_.Leave(*this, InterstitialAdOrigin::finish_fail_to_home, kScreen, [this] {
        AFinishFailPopup::OnCloseClicked();
        LevelFailRequests::GoHomeAfterFail();
    });
}

}  // namespace UI::Popups::LevelFail
