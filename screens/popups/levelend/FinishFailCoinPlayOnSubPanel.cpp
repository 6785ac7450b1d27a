/*
 * Runs the keep-playing offer from its showing to a continue or a give-up. Show opens the offer,
 * and the coin, ad and let-me-fail handlers act only while it is open and no ad is awaited. The
 * continue paths and the give-up all go through EndOffer, which locks the buttons and makes an
 * outstanding ad answer stale. The map signals fill the target counts and flags that decide which
 * warnings come before the give-up. The popup itself is closed or failed by whoever listens to the
 * two request events.
 */
#include "screens/popups/levelend/FinishFailCoinPlayOnSubPanel.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>

#include "core/containers/InsertionOrderedMap.h"
#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "features/winstreak/WinStreakEventSaveData.h"
#include "gameplay/keepplaying/KeepPlayingManager.h"
#include "gameplay/keepplaying/KeepPlayingSaveData.h"
#include "gameplay/signals/MapSignals.h"
#include "screens/popups/levelend/FinishFailLostRewardsDropdown.h"
#include "screens/popups/levelend/LevelFailRequests.h"
#include "screens/popups/levelend/LostResourcesFrame.h"
#include "ui/ads/AdOrigins.h"
#include "ui/ads/RewardedAds.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/ScreenId.h"
#include "ui/signals/ScreenSignals.h"
#include "ui/widgets/UIExtensions.h"

namespace UI::Popups::LevelFail {

namespace {

using GameSystem::Gameplay::GameplayStartActionDetail;
using GameSystem::RevovaZevuvi::ObjectType;
using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

constexpr const char* kTag = "FinishFailCoinPlayOnSubPanel";
// Shorter than the slide, so content that leaves is fully faded by 0.2 seconds, before it is
// swapped at 0.25.
constexpr float kFadeSeconds = 0.2f;
constexpr float kSlideSeconds = 0.25f;

// The slot of a creature kind, or none for the kinds the panel does not show.
std::optional<size_t> SlotOf(ObjectType type) {
    // The kinds count from 1 and the slots from 0: value 1 gives slot 0 and 6 gives slot 5, while
    // 0 and 7 give none. The range check comes before the cast to an unsigned index.
    const auto value = static_cast<int32_t>(type);
    if (value < 1 || value > static_cast<int32_t>(FinishFailCoinPlayOnSubPanel::kTargetKinds))
        return std::nullopt;
    return static_cast<size_t>(value - 1);
}

}  // namespace

bool FinishFailCoinPlayOnSubPanel::IsRewardedContinueOffered() {
    return GlobalSaveData::GetRemainingCoinEcoPlayOnDailyRvLimit() > 0 &&
           GameSystem::KeepPlaying::KeepPlayingSaveData::KeepPlayingCount.Get() == 0;
}

void FinishFailCoinPlayOnSubPanel::Initialize() {
    if (auto* button = coinContinueButton.Get())
        Subscribe(button->OnClick(), &FinishFailCoinPlayOnSubPanel::OnCoinContinueButtonClicked);
    if (auto* button = rewardedButton.Get())
        Subscribe(button->OnClick(), &FinishFailCoinPlayOnSubPanel::OnRewardedButtonClicked);
    if (auto* button = letMeFailButton.Get())
        Subscribe(button->OnClick(), &FinishFailCoinPlayOnSubPanel::OnLetMeFailButtonClicked);
    // These two handlers do not look at offering_, so the counts and labels keep up with the map
    // while nothing is being offered.
    Subscribe(Signals::Get<GameSystem::Gameplay::MapInitialized>(),
              &FinishFailCoinPlayOnSubPanel::OnMapInitialized);
    Subscribe(Signals::Get<GameSystem::Gameplay::TargetCountUpdated>(),
              &FinishFailCoinPlayOnSubPanel::OnTargetCountUpdated);
}

// Puts back whatever an earlier showing may have changed: panels, alphas, layout positions and
// locks. The two warning flags are left alone, since they belong to the level and not to the
// showing; a win-streak warning already seen is not repeated until a new map starts.
void FinishFailCoinPlayOnSubPanel::Show(bool showRewardedButton) {
    // Comes first, so that a running swap or fade does not go on changing what is reset below.
    StopAnimations();
    step_ = FinishFailStep::Offer;
    offering_ = true;
    adPending_ = false;
    // Makes the answer to an ad requested in an earlier showing stale.
    ++adSerial_;
    GetGameObject()->SetActive(true);
    ::UI::Common::UIExtensions::SetShown(confirmationPanel.Get(), false);
    ::UI::Common::UIExtensions::SetShown(winStreakPanel.Get(), false);
    if (FinishFailLostRewardsDropdown* dropdown = lostRewardsDropdown.Get()) dropdown->Hide();
    const auto tier = GameSystem::KeepPlaying::KeepPlayingManager::GetKeepPlayingData();
    if (LostResourcesFrame* frame = resourcesSubPanel.Get()) {
        frame->GetGameObject()->SetActive(true);
        frame->SetFrame(tier);
    }
    if (Engine::UI::TextLabel* cost = costText.Get()) cost->SetText(std::to_string(tier.price));
    // GiveUp fades the whole sub-panel to 0 and a warning fades the items group, so both need
    // their alpha back.
    for (Engine::UI::CanvasGroup* group : {subPanelCanvasGroup.Get(), itemsToGainCanvasGroup.Get()})
        if (group != nullptr) group->SetAlpha(1.0f);
    for (Engine::UI::CanvasGroup* group : {confirmationPanel.Get(), winStreakPanel.Get()})
        if (group != nullptr) group->SetAlpha(0.0f);
    // A warning left the items group off; the offer shows it again.
    ::UI::Common::UIExtensions::SetShown(itemsToGainCanvasGroup.Get(), true);
    ::UI::Common::UIExtensions::SetShown(rewardedButton.Get(), showRewardedButton);
    for (const auto& layout : layouts)
        if (Engine::UI::UiRect* rect = layout.Get()) {
            // The position is set by hand, so no tween may still be moving the rect. Only x
            // returns to 0; y keeps its laid-out value.
            Engine::TweenManager::Instance().KillByTarget(rect);
            rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
        }
    // Let-me-fail stays locked for the 0.2 seconds of its fade-in. This call also refreshes the
    // other two buttons, which unlock here because offering_ is already true.
    SetLetMeFailBusy(true);
    if (Engine::UI::CanvasGroup* group = letMeFailButtonCanvasGroup.Get()) {
        group->SetAlpha(0.0f);
        letMeFailFade_ = Engine::UiTweens::Fade(*group, 1.0f, kFadeSeconds).OnComplete([this] {
            SetLetMeFailBusy(false);
        });
    } else {
        SetLetMeFailBusy(false);
    }
}

void FinishFailCoinPlayOnSubPanel::Hide() {
    StopAnimations();
    GetGameObject()->SetActive(false);
}

void FinishFailCoinPlayOnSubPanel::EndOffer() {
    offering_ = false;
    adPending_ = false;
    // Without the new number, an ad answer still on its way could match a later request.
    ++adSerial_;
    RefreshButtons();
}

void FinishFailCoinPlayOnSubPanel::StopAnimations() {
    sequence_.Kill();
    letMeFailFade_.Kill();
}

int32_t FinishFailCoinPlayOnSubPanel::TargetCount(ObjectType type) const {
    const auto slot = SlotOf(type);
    return slot ? targetCounts_[*slot] : 0;
}

void FinishFailCoinPlayOnSubPanel::OnCoinContinueButtonClicked() {
    if (!offering_ || adPending_) return;
    ExecuteCoinButtonClick(true);
}

// Pays and continues if the gold suffices; otherwise it opens the store when `openStorePopup` is
// true. The retry after the store passes false, so a player who is still short of gold is not sent
// straight back there.
void FinishFailCoinPlayOnSubPanel::ExecuteCoinButtonClick(bool openStorePopup) {
    const int32_t price = GameSystem::KeepPlaying::KeepPlayingManager::GetKeepPlayingData().price;
    if (GlobalSaveData::Gold->CanUse(price)) {
        // Ended before the gold is spent and the signals go out, so a click arriving during those
        // calls finds the offer closed and cannot pay twice.
        EndOffer();
        LevelFailRequests::SpendGold(price, GameSystem::Enum::DiffReasonAction::keep_playing);
        RequestClosePopup.Invoke();
        LevelFailRequests::Continue(GameplayStartActionDetail::continue_with_currency);
        return;
    }
    if (!openStorePopup) return;
    // After a purchase the store runs this once it closed; the offer may have ended meanwhile.
    Signals::Get<::UI::Common::OpenStorePopup>().Dispatch(
        ScreenId::FinishFailPopup, [self = Engine::WeakRef<FinishFailCoinPlayOnSubPanel>(this)] {
            FinishFailCoinPlayOnSubPanel* panel = self.Get();
            if (panel != nullptr && panel->offering_ && !panel->adPending_)
                panel->ExecuteCoinButtonClick(false);
        });
}

void FinishFailCoinPlayOnSubPanel::OnRewardedButtonClicked() {
    if (!offering_ || adPending_) return;
    // The flag and the number are both set before the request, so even an answer given within the
    // Request call itself is accepted.
    adPending_ = true;
    RefreshButtons();
    const int serial = ++adSerial_;
    SDKBinding::Ads::RewardedAds::Request(
        SDKBinding::Ads::RewardedAdOrigin::finish_fail_continue, ScreenId::FinishFailPopup, this,
        [this, serial](bool watched) { OnRewardedAnswer(serial, watched); });
}

void FinishFailCoinPlayOnSubPanel::OnRewardedAnswer(int serial, bool watched) {
    // A request made as number 4 is answered with 4; if EndOffer or Show has since raised the
    // counter to 5, the answer is dropped and neither continues the level nor touches the daily
    // allowance.
    if (serial != adSerial_ || !adPending_) {
        ::Common::AppLog::Info("FinishFailPopup: an answer for an ended offer is dropped", kTag);
        return;
    }
    // The offer stays open, so the player may ask for an ad again or pay with gold.
    if (!watched) {
        adPending_ = false;
        RefreshButtons();
        return;
    }
    EndOffer();
    RequestClosePopup.Invoke();
    LevelFailRequests::Continue(GameplayStartActionDetail::continue_with_ad);
    // The daily allowance shrinks only here, after a watched ad, and not when one is requested.
    GlobalSaveData::DecreaseCoinEcoPlayOnDailyRvLimit();
}

// Resets everything kept per level before reading the new counts, so a null map leaves the markers
// hidden and the counts at 0. Markers of kinds absent from the map stay hidden too.
void FinishFailCoinPlayOnSubPanel::OnMapInitialized(std::shared_ptr<const TargetCounts> counts) {
    for (const TargetView& target : targets)
        if (Engine::GameObject* marker = target.marker.Get()) marker->SetActive(false);
    targetCounts_.fill(0);
    foundAnyTargetBefore_ = false;
    isShownWinStreakPanel_ = false;
    if (counts == nullptr) return;
    for (const auto& [type, count] : *counts) {
        const auto slot = SlotOf(type);
        if (!slot) continue;
        targetCounts_[*slot] = count;
        if (Engine::GameObject* marker = targets[*slot].marker.Get()) marker->SetActive(true);
    }
}

void FinishFailCoinPlayOnSubPanel::OnTargetCountUpdated(ObjectType type, int32_t found) {
    // Set before the slot check: finding a kind the panel has no marker for still counts as
    // progress to be lost.
    if (found > 0) foundAnyTargetBefore_ = true;
    const auto slot = SlotOf(type);
    if (!slot) return;
    // With 3 found of 5 the label reads "3/5". The total comes from OnMapInitialized, which
    // therefore has to run before the updates.
    if (Engine::UI::TextLabel* label = targets[*slot].amountText.Get())
        label->SetText(fmt::format("{0}/{1}", found, targetCounts_[*slot]));
}

// Each accepted press moves one step on. With a running win streak and targets found it takes
// three: the streak warning, the progress warning, then the give-up. With neither, the first press
// gives up.
void FinishFailCoinPlayOnSubPanel::OnLetMeFailButtonClicked() {
    if (!offering_ || adPending_ || letMeFailBusy_) return;
    using GameSystem::WinStreakEvent::WinStreakEventSaveData;
    if (!isShownWinStreakPanel_ &&
        WinStreakEventSaveData::state.Get() == GameSystem::WinStreakEvent::WinStreakEventState::OnGoing) {
        ShowWinStreakWarning();
    } else if (foundAnyTargetBefore_) {
        ShowProgressLostWarning();
    } else {
        GiveUp();
    }
}

void FinishFailCoinPlayOnSubPanel::ShowWinStreakWarning() {
    using GameSystem::WinStreakEvent::WinStreakEventSaveData;
    step_ = FinishFailStep::WinStreakWarning;
    if (Engine::UI::TextLabel* stage = winStreakStageText.Get())
        stage->SetText(fmt::format("{0}/{1}", WinStreakEventSaveData::currentIndex.Get(),
                                   WinStreakEventSaveData::TotalStageCount.Get()));
    // Lets the next press pass the win-streak check instead of showing the same warning again.
    isShownWinStreakPanel_ = true;
    SwapContent(itemsToGainCanvasGroup.Get(), winStreakPanel.Get());
}

void FinishFailCoinPlayOnSubPanel::ShowProgressLostWarning() {
    step_ = FinishFailStep::ProgressLostWarning;
    // Cleared so that the next press gives up; a later update with a found count above 0 sets it
    // again.
    foundAnyTargetBefore_ = false;
    Engine::UI::CanvasGroup* streak = winStreakPanel.Get();
    // What has to leave depends on the path here: the streak warning if it came first, otherwise
    // the offer's items.
    const bool streakShown = streak != nullptr && streak->GetGameObject()->ActiveSelf();
    SwapContent(streakShown ? streak : itemsToGainCanvasGroup.Get(), confirmationPanel.Get());
    if (FinishFailLostRewardsDropdown* dropdown = lostRewardsDropdown.Get()) dropdown->Show();
}

void FinishFailCoinPlayOnSubPanel::GiveUp() {
    step_ = FinishFailStep::GivenUp;
    // The level is let go: no continue is offered from here on, whatever becomes of the fade.
    EndOffer();
    // The wrap-up is requested at once, while RequestFailCompletely waits for the fade. Without a
    // canvas group the sequence holds only that last call, so the request is still made.
    Signals::Get<::Common::RequestLevelWrapUp>().Dispatch();
    sequence_.Kill();
    sequence_ = Engine::Tweens::Sequence();
    sequence_.BindTo(*this);
    if (Engine::UI::CanvasGroup* group = subPanelCanvasGroup.Get())
        sequence_.Then(Engine::UiTweens::Fade(*group, 0.0f, kFadeSeconds));
    sequence_.ThenCall([this] { RequestFailCompletely.Invoke(); });
}

// For a layout 900 wide, x runs from 0 to -900 in 0.25 seconds, jumps to 900 while hidden content
// is swapped, and returns to 0 by about 0.5. The old content fades over the first 0.2 seconds and
// the new one from 0.25 to 0.45.
void FinishFailCoinPlayOnSubPanel::SwapContent(Engine::UI::CanvasGroup* leaving,
                                               Engine::UI::CanvasGroup* coming) {
    // Locks let-me-fail only; the coin and ad buttons stay usable during the slide.
    SetLetMeFailBusy(true);
    sequence_.Kill();
    sequence_ = Engine::Tweens::Sequence();
    sequence_.BindTo(*this);
    for (const auto& layout : layouts)
        if (Engine::UI::UiRect* rect = layout.Get())
            sequence_.At(0.0f, Engine::UiTweens::AnchorPosX(*rect, -rect->Rect().width, kSlideSeconds));
    if (leaving != nullptr) sequence_.At(0.0f, Engine::UiTweens::Fade(*leaving, 0.0f, kFadeSeconds));
    // The swap runs later than this call, so the two groups are held weakly and checked again
    // then.
    sequence_.CallAt(kSlideSeconds, [this, leaving = Engine::WeakRef<Engine::UI::CanvasGroup>(leaving),
                                     coming = Engine::WeakRef<Engine::UI::CanvasGroup>(coming)] {
        // Moved to the opposite side, so the new content comes in from the right after the old one
        // has left to the left.
        for (const auto& layout : layouts)
            if (Engine::UI::UiRect* rect = layout.Get())
                rect->SetAnchoredPosition({rect->Rect().width, rect->AnchoredPosition().y});
        ::UI::Common::UIExtensions::SetShown(leaving.Get(), false);
        if (Engine::UI::CanvasGroup* shown = coming.Get()) {
            shown->GetGameObject()->SetActive(true);
            // Starts from transparent, so that the fade to 1 below has something to show.
            shown->SetAlpha(0.0f);
        }
    });
    // The way back in starts once the way out has ended.
    constexpr float kBackIn = kSlideSeconds + 1e-4f;
    for (const auto& layout : layouts)
        if (Engine::UI::UiRect* rect = layout.Get())
            sequence_.At(kBackIn, Engine::UiTweens::AnchorPosX(*rect, 0.0f, kSlideSeconds));
    if (coming != nullptr) sequence_.At(kBackIn, Engine::UiTweens::Fade(*coming, 1.0f, kFadeSeconds));
    sequence_.ThenCall([this] { SetLetMeFailBusy(false); });
}

void FinishFailCoinPlayOnSubPanel::SetLetMeFailBusy(bool busy) {
    letMeFailBusy_ = busy;
    RefreshButtons();
}

// Derives the buttons' state from the flags alone, so a change to offering_, adPending_ or
// letMeFailBusy_ has to be followed by a call to this. The click handlers test the same flags
// themselves.
void FinishFailCoinPlayOnSubPanel::RefreshButtons() {
    const bool free = offering_ && !adPending_;
    for (Buttons::CustomButton* button : {coinContinueButton.Get(), rewardedButton.Get()})
        if (button != nullptr) button->SetInteractable(free);
    if (Buttons::CustomButton* button = letMeFailButton.Get())
        button->SetInteractable(free && !letMeFailBusy_);
}

}  // namespace UI::Popups::LevelFail
