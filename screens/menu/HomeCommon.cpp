/*
 * Runs the home screen as one tween sequence at a time: opening slides the side controls in and
 * brings the play button back, closing slides them out, darkens the screen and then requests the
 * level start. Awake stores the resting positions and subscribes; the managers' signal later fills
 * in the frame's panels, and each use of those tests for null. A tap on play passes several guards
 * before it may close the home. After a win the play button returns through EnqueueMenuActivated,
 * and the end of that return is where the rating offer is considered.
 */
#include "screens/menu/HomeCommon.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/logging/AppLog.h"
#include "core/managers/AppManagerBase.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "economy/currency/CurrencyPanel.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/ShareSheet.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/addressables/AddressablesManager.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/manager/GameplayManager.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/ui/rewardclaim/RewardClaimPopup.h"
#include "screens/placeholders/CollectionProgressPanel.h"
#include "screens/placeholders/ProgressPanel.h"
#include "ui/buttons/CustomButtonWithText.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameHelper.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Windows::MainMenu {

namespace {

using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::UIFramework::FramePanelKind;
using Vantor::Utils::Signals;
using RemoteConfig = GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig;

constexpr const char* kTag = "HomeCommon";

// Null when there is no app manager or it has no gameplay manager, as well as when the gameplay
// manager returns none.
std::shared_ptr<GameSystem::LevelSystem::LevelDataSO> CurrentLevelData() {
    const auto* app = GameSystem::Managers::AppManagerBase::Instance();
    if (app == nullptr || app->gameplayManager == nullptr) return nullptr;
    return app->gameplayManager->GetCurrentLevelData();
}

// The levels joined by "_", in order; a part that is not a whole number is left out with an error line.
std::vector<int64_t> ParseRatingLevels(const std::string& levels) {
    std::vector<int64_t> parsed;
    std::string_view rest = levels;
    // Runs once per part, the last one included. "12_x_22" yields 12 and 22 with one error; an
    // empty string still counts as one empty part and logs one error, and "_" logs two.
    while (true) {
        const size_t cut = rest.find('_');
        const std::string_view part = rest.substr(0, cut);
        int64_t level = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), level);
        // from_chars stops without an error at the first character that is no digit, so "1 2"
        // would pass as 1 if the end were not compared too.
        if (error == std::errc() && end == part.data() + part.size() && !part.empty())
            parsed.push_back(level);
        else
            ::Common::AppLog::Error(
                fmt::format("RateUsPopUpLevels '{}': '{}' is not a level number; it is skipped", levels,
                            part),
                kTag);
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return parsed;
}

}  // namespace

bool HomeCommon::IsCurrentLevelContentReady() {
    const auto data = CurrentLevelData();
    return data == nullptr || !data->isAddressable ||
           Addressable::AddressablesManager::FindBufferedContent(data->levelId) != nullptr;
}

void HomeCommon::Awake() {
    // Resting positions are read once, before a slide has moved anything. Both animations use them
    // as their end or start, so reading them later could store a hidden position.
    if (auto* rect = settingsButton.Get()) settingsButtonInitialPosition_ = rect->AnchoredPosition();
    if (auto* rect = leftFloatingButtons.Get())
        leftFloatingButtonsInitialPosition_ = rect->AnchoredPosition();
    if (auto* rect = rightFloatingButtons.Get())
        rightFloatingButtonsInitialPosition_ = rect->AnchoredPosition();
    if (auto* button = playButton.Get()) Subscribe(button->OnClick(), &HomeCommon::OnPlayButtonClicked);
    if (auto* button = shareButton.Get()) Subscribe(button->OnClick(), &HomeCommon::OnShareButtonClicked);
    Subscribe(Signals::Get<::Common::AllManagersInitialized>(), &HomeCommon::OnAllManagersInitialized);
    Subscribe(Signals::Get<GameSystem::Gameplay::GameplayFinished>(), &HomeCommon::OnGameplayFinished);
    Subscribe(Signals::Get<::UI::Common::EnqueueMenuActivated>(), &HomeCommon::OnEnqueueMenuActivated);
}

void HomeCommon::OnDestroy() {
    // The sequence's callbacks capture this, so it must not outlive the component.
    sequence_.Kill();
}

// Only the configured layout's menu exists as a screen of the frame, but a frame may hold both: the
// paged home then is the menu.
bool HomeCommon::IsConfiguredMenuHost() const {
    if (screenId_ == ::UI::ScreenId::HomePanel) return true;
    const auto* frame = Vantor::UIFramework::UIFrameHelper::CurrentFrame();
    return screenId_ == ::UI::ScreenId::HomeWindow && frame != nullptr &&
           !frame->IsScreenRegistered(Engine::ToString(::UI::ScreenId::HomePanel));
}

// Looks up the frame's panels once. Without a frame the references stay empty, and the animations
// then run without the panels.
void HomeCommon::OnAllManagersInitialized() {
    const auto* frame = Vantor::UIFramework::UIFrameHelper::CurrentFrame();
    if (frame == nullptr) return;
    collectionProgressPanel_ =
        frame->FramePanelAs<GameSystem::RevovaZevuvi::CollectionSystem::UI::CollectionProgressPanel>(
            FramePanelKind::CollectionProgressPanel);
    progressPanel_ = frame->FramePanelAs<::UI::Placeholders::ProgressPanel>(FramePanelKind::ProgressPanel);
    currencyPanel_ = frame->FramePanelAs<::UI::Currency::CurrencyPanel>(FramePanelKind::CurrencyPanel);
    const std::string rewardClaim = Engine::ToString(::UI::ScreenId::RewardClaimPopup);
    // With both homes in one frame, both receive this signal. The host check keeps the home window
    // from aiming the popup at its own button when the paged home is registered.
    if (!IsConfiguredMenuHost() || !frame->IsScreenRegistered(rewardClaim) || playButton == nullptr) return;
    if (auto* popup =
            dynamic_cast<GameSystem::RevovaZevuvi::UI::RewardClaimPopup*>(frame->GetWindow(rewardClaim)))
        popup->Initialize(playButton->GetTransform());
}

void HomeCommon::OnGameplayFinished(bool success, std::shared_ptr<GameSystem::Gameplay::GameplayResultData>) {
    // Kept until the next open reads it to choose how the panels and the play button return.
    isGameplaySuccessFinished_ = success;
}

bool HomeCommon::IsPlayButtonShown() const {
    const auto* button = playButton.Get();
    // The tween test covers the delay and the growth. The shrinking at the close is not held in
    // playButtonTween_, so there the scale test answers: the button is still active but its scale
    // has left 1.
    return button != nullptr && button->GetGameObject()->ActiveSelf() && !playButtonTween_.IsPlaying() &&
           std::abs(button->GetTransform()->LocalScale().x - 1.0f) < kWholeScaleTolerance;
}

void HomeCommon::OpenAnimate() {
    Open(true);
}

void HomeCommon::ShowWithoutSlides() {
    Open(false);
}

void HomeCommon::Open(bool withSlides) {
    // Must come before the new sequence is assigned, as it kills the one still held in sequence_.
    ResetForAnimation(Animation::Opening);
    if (auto* panel = collectionProgressPanel_.Get()) panel->ContainerSetActive(false);
    sequence_ = Engine::Tweens::Sequence();
    if (withSlides) {
        SlideX(settingsButton.Get(), kSettingsHiddenX, settingsButtonInitialPosition_.x,
               Engine::Ease::OutBack);
        SlideX(leftFloatingButtons.Get(), kLeftColumnHiddenX, leftFloatingButtonsInitialPosition_.x,
               Engine::Ease::OutBack);
        SlideX(rightFloatingButtons.Get(), kRightColumnHiddenX, rightFloatingButtonsInitialPosition_.x,
               Engine::Ease::OutBack);
        if (auto* panel = currencyPanel_.Get()) panel->OpenAnimate();
    } else {
        // Where the close animation left them.
        for (auto [rect, initial] :
             {std::pair{settingsButton.Get(), settingsButtonInitialPosition_},
              std::pair{leftFloatingButtons.Get(), leftFloatingButtonsInitialPosition_},
              std::pair{rightFloatingButtons.Get(), rightFloatingButtonsInitialPosition_}})
            if (rect != nullptr) rect->SetAnchoredPosition(initial);
    }
    // The reset has just hidden the play button, and this choice decides who shows it. After a win
    // it waits for the signal; with the tutorial available nothing here shows it; otherwise it
    // grows back together with the panels.
    if (isGameplaySuccessFinished_) {
        // The play button comes back when the panels' animations send EnqueueMenuActivated(true).
        if (auto* panel = collectionProgressPanel_.Get()) panel->DOFade(1.0f, kPanelFadeDuration, 0.0f);
        if (auto* panel = progressPanel_.Get()) panel->DOFade(1.0f, kPanelFadeDuration, 0.0f);
    } else if (!GameSystem::RevovaZevuvi::TutorialSystem::TutorialManager::TutorialAvailable()) {
        // Being part of the sequence, the call is dropped if a close cuts the opening off within
        // the first 0.05 s.
        sequence_.CallAt(kOpenPanelsAt, [this] { OpenPanelsAndPlayButton(); });
    }
    // Used for completion and kill alike, so a cut-off opening does not leave IsAnimating true,
    // which would block the play button. The win is used up either way.
    const auto end = [this] {
        animation_ = Animation::Idle;
        isGameplaySuccessFinished_ = false;
    };
    sequence_.OnComplete(end).OnKill(end).BindTo(*this);
}

void HomeCommon::OpenPanelsAndPlayButton() {
    if (auto* panel = collectionProgressPanel_.Get()) panel->OpenAnimate();
    if (auto* panel = progressPanel_.Get()) panel->OpenAnimate();
    // Counted from the start of the opening, the button is at full size after 0.05 + 0.15 + 0.3 =
    // 0.5 s. This return never leads to a rating offer.
    ShowPlayButton(kPlayShowDelay, false);
}

void HomeCommon::ShowPlayButton(float delay, bool thenCheckRating) {
    auto* button = playButton.Get();
    if (button == nullptr) return;
    button->GetGameObject()->SetActive(true);
    Engine::Transform* transform = button->GetTransform();
    // The growth starts from the current scale, so zero is set at once. During the delay the
    // button is active but has no size.
    transform->SetLocalScale({0.0f, 0.0f, 0.0f});
    // The tween is kept for IsPlayButtonShown. OutBack overshoots, so the scale passes 1 before
    // the growth has ended and could not tell the end by itself.
    playButtonTween_ = Engine::TransformTweens::Scale(*transform, 1.0f, kPlayShowDuration)
                           .SetDelay(delay)
                           .SetEase(Engine::Ease::OutBack)
                           .OnComplete([this, thenCheckRating] {
                               if (thenCheckRating) CheckToShowRatingPopup();
                           });
}

void HomeCommon::CloseAnimate() {
    ResetForAnimation(Animation::Closing);
    if (auto* panel = collectionProgressPanel_.Get()) panel->ContainerSetActive(true);
    sequence_ = Engine::Tweens::Sequence();
    SlideX(settingsButton.Get(), settingsButtonInitialPosition_.x, kSettingsHiddenX, Engine::Ease::InBack);
    SlideX(leftFloatingButtons.Get(), leftFloatingButtonsInitialPosition_.x, kLeftColumnHiddenX,
           Engine::Ease::InBack);
    SlideX(rightFloatingButtons.Get(), rightFloatingButtonsInitialPosition_.x, kRightColumnHiddenX,
           Engine::Ease::InBack);
    if (auto* panel = progressPanel_.Get()) panel->CloseAnimate();
    if (auto* panel = currencyPanel_.Get()) panel->CloseAnimate();
    // Appended after the 0.3 s slides, so the darkening runs from 0.45 s to 0.65 s. The button
    // shrinks from 0.15 s to 0.35 s and is gone before the screen turns dark.
    sequence_.ThenWait(kPlayHideAt);
    // The shrinking is a tween of its own, started by this call, so its 0.2 s do not lengthen the
    // sequence.
    sequence_.CallAt(kPlayHideAt, [this] {
        if (auto* button = playButton.Get())
            Engine::TransformTweens::Scale(*button->GetTransform(), 0.0f, kPlayHideDuration)
                .SetEase(Engine::Ease::InBack);
    });
    if (auto* darken = darkenBackground.Get())
        sequence_.Then(Engine::UiTweens::Fade(*darken, 1.0f, kDarkenDuration));
    // Only completion requests the level. A kill merely returns to idle, so a close that is cut
    // off by an opening starts nothing.
    sequence_
        .OnComplete([this] {
            animation_ = Animation::Idle;
            Signals::Get<::Common::RequestGameplayStartAction>().Dispatch(
                std::make_shared<GameSystem::Gameplay::GameplayStartActionData>(
                    GameSystem::Gameplay::GameplayStartActionDetail::start,
                    GameSystem::Gameplay::GameplayStartType::Start,
                    GameSystem::LevelSystem::LevelBaseType::Default));
        })
        .OnKill([this] { animation_ = Animation::Idle; })
        .BindTo(*this);
}

// Step 1 of both animations. The running sequence is killed first: its kill clears the flag this sets.
void HomeCommon::ResetForAnimation(Animation animation) {
    sequence_.Kill();
    animation_ = animation;
    // A close needs the button active because it shrinks later; an opening hides it until
    // ShowPlayButton.
    const bool playButtonActive = animation == Animation::Closing;
    // An opening removes the dark layer a close left behind, and a close needs it clear to fade it
    // in from 0.
    if (auto* darken = darkenBackground.Get()) darken->SetAlpha(0.0f);
    if (auto* object = background.Get()) object->SetActive(true);
    if (auto* button = playButton.Get()) button->GetGameObject()->SetActive(playButtonActive);
}

void HomeCommon::SlideX(Engine::UI::UiRect* rect, float from, float to, Engine::Ease ease) {
    if (rect == nullptr) return;
    // Jumps to the start at once and keeps the height. The slides all begin at time 0, so they run
    // side by side; a missing rect just drops its slide.
    rect->SetAnchoredPosition({from, rect->AnchoredPosition().y});
    sequence_.At(0.0f, Engine::UiTweens::AnchorPosX(*rect, to, kSlideDuration).SetEase(ease));
}

void HomeCommon::OnPlayButtonClicked() {
    // While it grows back the button is not there yet: the rating offer at the end of its return would
    // open over the close animation.
    if (IsAnimating() || !IsPlayButtonShown()) return;
    // A level whose artwork is broken is skipped, not waited for: the connection-lost popup is for the
    // network alone.
    if (auto* addressables = Addressable::AddressablesManager::Instance())
        addressables->SkipBrokenCurrentLevels();
    // A missing level counts as ready, so inside this branch there is one and its id can be read
    // without a null check.
    if (!IsCurrentLevelContentReady()) {
        ::Common::AppLog::Info(
            fmt::format("The artwork of level {} is not loaded: {} forced", CurrentLevelData()->levelId,
                        Engine::ToString(::UI::ScreenId::ConnectionLostPopup)),
            "OnPlayButtonClicked");
        Signals::Get<::UI::Common::OpenForcedPopup>().Dispatch(::UI::ScreenId::ConnectionLostPopup, nullptr);
        // Leaves before anything is animated, so the button stays in place for another tap.
        return;
    }
    CloseAnimate();
}

void HomeCommon::OnShareButtonClicked() {
    // The format is parsed at run time: {0} takes the score and {1} the name, and a placeholder
    // without an argument would throw.
    Engine::ShareSheet::Share(fmt::format(fmt::runtime(kShareFormat), kShareScore, kShareGameName));
}

void HomeCommon::OnEnqueueMenuActivated(bool show) {
    auto* button = playButton.Get();
    if (button == nullptr) return;
    Engine::Transform* transform = button->GetTransform();
    // Ends a growth or shrinking still running on the button, which would otherwise go on writing
    // the scale after it is hidden or reset below.
    Engine::TweenManager::Instance().KillByTarget(Engine::TweenTarget(transform, transform->InstanceId()));
    if (!show) {
        button->GetGameObject()->SetActive(false);
        return;
    }
    // No delay here, so the rating check follows 0.3 s later, once the button has grown.
    ShowPlayButton(0.0f, true);
}

void HomeCommon::ForceLocalizePlayButton() {
    auto* button = playButton.Get();
    if (button == nullptr) return;
    if (auto* localize = button->Localize()) localize->Localize();
    if (auto* localize = button->HardLevelTextLocalize()) localize->Localize();
}

void HomeCommon::CheckToShowRatingPopup() {
    if (!RemoteConfig::RateUsAvailable.Get() || GlobalSaveData::RateSubmitted.Get()) return;
    const std::vector<int64_t> levels = ParseRatingLevels(RemoteConfig::RateUsPopUpLevels.Get());
    const int64_t level = GlobalSaveData::Level->Amount();
    // At a listed level the offer ignores the date of the last one.
    if (std::find(levels.begin(), levels.end(), level) != levels.end()) {
        ShowPreRatingPopup();
        return;
    }
    // back() is the last entry, not the greatest, so the list has to ascend. With "12_22", level
    // 13 gets no offer at all, and level 23 goes on to the day count. The empty test comes first
    // because back() needs an element.
    if (levels.empty() || level <= levels.back()) return;
    const int days = (Engine::Clock::Now() - GlobalSaveData::RateUsShownDate.Get()).Days();
    if (days >= RemoteConfig::RateUsPopupCycleDay.Get()) ShowPreRatingPopup();
}

void HomeCommon::ShowPreRatingPopup() {
    // Stamped at listed levels too, so the cycle of days counts from the latest offer of either
    // kind.
    GlobalSaveData::RateUsShownDate = Engine::Clock::Now();
    Signals::Get<::UI::Common::ShowPopup>().Dispatch(::UI::ScreenId::PreRatingPopup, true);
}

}  // namespace UI::Windows::MainMenu
