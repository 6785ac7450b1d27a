/*
 * Runs on signals: Awake subscribes the handlers, Initialize loads the adaptive contents they look
 * up, and from then on gameplay signals drive both halves. In the first-level half, a completion
 * signal moves the step index and the new step is dispatched, until the end is saved and input is
 * started. In the adaptive half, a trigger or request sends content out, and the click that
 * dismisses it comes back to save the type and release whatever waited for it. The halves meet in
 * the delayed drag tutorial, which the end of the steps schedules and other tutorials cancel.
 */
#include "gameplay/tutorial/TutorialManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/gameplay/InputState.h"
#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "gameplay/combo/ComboRemoteConfig.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/settings/GameResources.h"
#include "gameplay/settings/RevovaZevuviTutorialSettings.h"
#include "gameplay/signals/ComboSignals.h"
#include "gameplay/signals/RocketSignals.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "gameplay/tutorial/TutorialUtils.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {

using Adaptive::AdaptiveTutorialData;
using Adaptive::AdaptiveTutorialType;
using SaveSystem::RevovaZevuviSaveData;
using ::GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

namespace {

// A step switched off remotely: the hint step without hints, the timer step without a countdown.
bool IsSwitchedOff(const TutorialStepData& step) {
    // Read when a step is reached, not when the tutorial starts, so a value that changes in
    // between still counts.
    return (step.type == TutorialStepType::ShowHint && !HintSystem::HintRemoteConfig::HintAvailable) ||
           (step.type == TutorialStepType::LevelTime && !RevovaZevuviRemoteConfig::TimedGameplayActive);
}

// Null entries and steps of other kinds pass. An empty list passes too, which is why the caller
// tests for that case first.
bool EverySelectStepHasATarget(const std::vector<std::shared_ptr<TutorialStepData>>& steps) {
    return std::all_of(steps.begin(), steps.end(), [](const std::shared_ptr<TutorialStepData>& step) {
        if (step == nullptr || step->type != TutorialStepType::SelectItem) return true;
        const std::optional<std::string> target = TutorialUtils::GetTargetItemId(step.get());
        return target && !target->empty();
    });
}

}  // namespace

bool TutorialManager::TutorialAvailable() {
    // Worked out from the save on each call, so it turns false as soon as the tutorial is
    // completed, even while level 1 is still being played.
    return !RevovaZevuviSaveData::IsTutorialCompleted && GlobalSaveData::Level->IsFirstLevel();
}

void TutorialManager::Awake() {
    Subscribe(Signals::Get<Gameplay::ReadyToGameplay>(), &TutorialManager::OnReadyToGameplay);
    Subscribe(Signals::Get<::Common::TutorialStepCompleted>(), &TutorialManager::OnTutorialStepCompleted);
    Subscribe(Signals::Get<::Common::AdaptiveTutorialClicked>(), &TutorialManager::OnAdaptiveTutorialClicked);
    Subscribe(Signals::Get<::Common::AdaptiveTutorialRequested>(), &TutorialManager::OnAdaptiveTutorialRequested);
    SetUpAdaptiveTutorials();
    // A first level is never resumed half-found: the tutorial starts over with every object hidden.
    if (TutorialAvailable()) RevovaZevuviSaveData::ClearSelectableItems();
}

void TutorialManager::Initialize() {
    // Until this has run the lookup is empty, and ContentOf gives null for every type.
    adaptiveTutorialData_ = ::GameSystem::Common::GameResources::TutorialSettings()->AdaptiveTutorialData();
}

void TutorialManager::OnReadyToGameplay() {
    if (!TutorialAvailable()) return;
    tutorialSteps_ = ::GameSystem::Common::GameResources::TutorialSettings()->TutorialSteps();
    currentStepIndex_ = 0;
    // This check must precede the call to front() below, which is undefined on an empty vector.
    if (tutorialSteps_.empty()) {
        ::Common::AppLog::Error("The tutorial settings hold no step; the tutorial ends at once",
                                "OnReadyToGameplay");
        CompleteTutorial();
        return;
    }
    // A select step names its object per level; on a first level it names none for (the order starts
    // elsewhere, or its first level could not be loaded) no tap could do the step.
    if (!EverySelectStepHasATarget(tutorialSteps_)) {
        ::Common::AppLog::Error(
            "The tutorial names no object to find on the first level played; the tutorial ends at once",
            "OnReadyToGameplay");
        // The whole ending runs here as well, because it is what switches input to Started and
        // schedules the drag tutorial.
        CompleteTutorial();
        return;
    }
    // The first step is never skipped.
    currentStep_ = tutorialSteps_.front();
    Signals::Get<::Common::TutorialStepUpdated>().Dispatch(currentStep_);
}

void TutorialManager::OnTutorialStepCompleted(TutorialStepType stepType) {
    // No step is current before the start or after the end, so completions arriving then change
    // nothing.
    if (currentStep_ == nullptr) return;
    if (stepType == TutorialStepType::ZoomSelect && currentStep_->type == TutorialStepType::Zoom) {
        // An object found during the zoom step also does the step after it.
        ++currentStepIndex_;
    } else if (stepType != currentStep_->type) {
        // Completions of another kind are ignored; the current step stays until its own kind is
        // reported.
        return;
    }
    AdvanceStep();
}

void TutorialManager::AdvanceStep() {
    const auto count = static_cast<int32_t>(tutorialSteps_.size());
    while (++currentStepIndex_ < count) {
        currentStep_ = tutorialSteps_[static_cast<size_t>(currentStepIndex_)];
        if (!IsSwitchedOff(*currentStep_)) {
            // Index and step are both set before the dispatch, so a listener that asks the manager
            // for the current step gets the new one.
            Signals::Get<::Common::TutorialStepUpdated>().Dispatch(currentStep_);
            return;
        }
        // A switched-off step takes the entry after it along.
        ++currentStepIndex_;
    }
    CompleteTutorial();
}

void TutorialManager::CompleteTutorial() {
    // Nothing completes twice: a late completion finds no current step.
    currentStep_ = nullptr;
    // Set before the signals below, so a listener that calls TutorialAvailable already gets false.
    RevovaZevuviSaveData::IsTutorialCompleted = true;
    // Stored at once: a game killed later in the level must not clear its finds for a tutorial re-run.
    Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager::SaveField<RevovaZevuviSaveData>(
        false, {"IsTutorialCompleted"});
    Signals::Get<::Common::TutorialCompleted>().Dispatch();
    ::Common::AppLog::Info("Switching InputState to Started !", "CompleteTutorial");
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputSystem::InputState::Started);
    ScheduleDragTutorial();
}

// --- Adaptive tutorials ---

void TutorialManager::SetUpAdaptiveTutorials() {
    isPanShown_ = RevovaZevuviSaveData::IsAdaptiveTutorialShown(AdaptiveTutorialType::Pan);
    isMistakeShown_ = RevovaZevuviSaveData::IsAdaptiveTutorialShown(AdaptiveTutorialType::Mistake);
    isLevelTimeShown_ = RevovaZevuviSaveData::IsAdaptiveTutorialShown(AdaptiveTutorialType::LevelTime);
    if (!isPanShown_)
        panListener_ = Subscribe(Signals::Get<::Common::CameraPanTriggered>(), &TutorialManager::OnCameraPanTriggered);
    if (!isMistakeShown_)
        mistakeListener_ = Subscribe(Signals::Get<Gameplay::UserDidMistake>(), &TutorialManager::OnUserDidMistake);
    if (!isLevelTimeShown_)
        timeListener_ = Subscribe(Signals::Get<Gameplay::TimeUpdated>(), &TutorialManager::OnTimeUpdated);
    // Subscribed even if this tutorial was shown before: the request carries the launch action,
    // which has to run either way.
    Subscribe(Signals::Get<Gameplay::RequestComboRocketTutorial>(), &TutorialManager::OnRequestComboRocketTutorial);
}

std::shared_ptr<AdaptiveTutorialData> TutorialManager::ContentOf(AdaptiveTutorialType type) const {
    const auto entry = adaptiveTutorialData_.find(type);
    return entry != adaptiveTutorialData_.end() ? entry->second : nullptr;
}

void TutorialManager::Show(AdaptiveTutorialType type, std::shared_ptr<AdaptiveTutorialData> content) {
    Signals::Get<::Common::AdaptiveTutorialShown>().Dispatch(type, std::move(content));
}

void TutorialManager::ScheduleDragTutorial() {
    // The id is what lets CancelDragTutorial find this call again, so both must use the same
    // constant.
    Engine::Tweens::DelayedCall(DragTutorialDelay, [this] { ShowDragTutorial(); }, true)
        .SetId(std::string(DragTutorialCallId))
        .BindTo(*this);
}

void TutorialManager::CancelDragTutorial() { Engine::TweenManager::Instance().KillById(DragTutorialCallId); }

void TutorialManager::ShowDragTutorial() {
    if (isPanShown_) return;
    // Dismissing the drag tutorial by a click writes only the save, not the member, so the save is
    // read again before showing.
    isPanShown_ = RevovaZevuviSaveData::IsAdaptiveTutorialShown(AdaptiveTutorialType::Pan);
    if (isPanShown_) return;
    // The member stays false while the tutorial is on screen, so that a pan made then still gets
    // past the check in OnCameraPanTriggered and completes it.
    if (auto content = ContentOf(AdaptiveTutorialType::Pan)) Show(AdaptiveTutorialType::Pan, std::move(content));
}

void TutorialManager::OnCameraPanTriggered() {
    Unsubscribe(panListener_);
    if (isPanShown_) return;
    // Panned before or while the drag tutorial shows: the player knows the gesture.
    isPanShown_ = true;
    // A pan counts as having seen the tutorial, even if it never appeared: it is saved as shown
    // and a pending delayed call is dropped.
    RevovaZevuviSaveData::SaveAdaptiveTutorial(AdaptiveTutorialType::Pan, true);
    Signals::Get<::Common::AdaptiveTutorialCompleted>().Dispatch();
    CancelDragTutorial();
}

void TutorialManager::OnUserDidMistake(Engine::Vector3 /*position*/) {
    // A mistake that costs nothing teaches nothing: the listener waits for one that counts.
    if (GlobalSaveData::UnlimitedLive->IsInfinite() || GlobalSaveData::Level->IsFirstLevel()) return;
    // One counted mistake is enough. The returns above come before this line, so free mistakes
    // keep the listener alive.
    Unsubscribe(mistakeListener_);
    if (isMistakeShown_) return;
    isMistakeShown_ = true;
    // Otherwise a drag tutorial still waiting for its delay could come up during this one.
    CancelDragTutorial();
    // Without content nothing is shown and nothing saved; only the member is set, so the type is
    // tried again after a later Awake finds it unsaved.
    if (auto content = ContentOf(AdaptiveTutorialType::Mistake))
        Show(AdaptiveTutorialType::Mistake, std::move(content));
}

void TutorialManager::OnTimeUpdated() {
    if (isLevelTimeShown_) {
        Unsubscribe(timeListener_);
        return;
    }
    // Due at the threshold itself as well: with a show time of 30, 31 seconds left returns and 30
    // goes on.
    if (RevovaZevuviSaveData::CurrentRemainingTime() > RevovaZevuviRemoteConfig::TimerAdaptiveTutorialShowTime)
        return;
    // Set before the dispatch, so a time update raised while the tutorial is being shown only
    // unsubscribes instead of showing it again.
    isLevelTimeShown_ = true;
    CancelDragTutorial();
    if (auto content = ContentOf(AdaptiveTutorialType::LevelTime))
        Show(AdaptiveTutorialType::LevelTime, std::move(content));
    Unsubscribe(timeListener_);
}

void TutorialManager::OnAdaptiveTutorialRequested(AdaptiveTutorialType type) {
    if (auto content = ContentOf(type)) {
        Show(type, std::move(content));
        return;
    }
    // The requester waits for the dismissal: without content it is answered at once, nothing saved.
    ::Common::AppLog::Error(
        fmt::format("No adaptive tutorial content for {0}; it is answered as dismissed", Engine::ToString(type)),
        "AdaptiveTutorialRequested");
    // Rocket is the one type whose requester gets an answer here; for the others only the error is
    // logged.
    if (type == AdaptiveTutorialType::Rocket) CompleteRocketTutorial();
}

void TutorialManager::OnRequestComboRocketTutorial(std::function<void()> action) {
    // Stored before any decision, so that the immediate launches and the later dismissal share
    // RunComboRocketAction. A new request replaces an action still waiting.
    comboRocketAction_ = std::move(action);
    if (!ComboSystem::ComboRemoteConfig::ComboRocketAvailable ||
        RevovaZevuviSaveData::IsAdaptiveTutorialShown(AdaptiveTutorialType::ComboRocket)) {
        // Switched off or already shown: there is no dismissal to wait for, so the rocket launches
        // now.
        RunComboRocketAction();
        return;
    }
    const auto content = ContentOf(AdaptiveTutorialType::ComboRocket);
    if (content == nullptr) {
        // The combo rocket waits for the dismissal: without content it launches at once, nothing saved.
        ::Common::AppLog::Error("No adaptive tutorial content for ComboRocket; the combo rocket launches at once",
                                "RequestComboRocketTutorial");
        RunComboRocketAction();
        return;
    }
    ::Common::StringStringDictionary replacements;
    // With an interval of 5, each {ComboCount} key maps to the text "5". It is built per request,
    // so the text follows the current remote value.
    replacements.insert_or_assign(std::string(ComboCountKey),
                                  std::to_string(ComboSystem::ComboRemoteConfig::ComboRocketInterval.Get()));
    content->SetDescriptionReplaceDictionary(std::move(replacements));
    Show(AdaptiveTutorialType::ComboRocket, content);
}

void TutorialManager::OnAdaptiveTutorialClicked(AdaptiveTutorialType type) {
    switch (type) {
        case AdaptiveTutorialType::Mistake:
        case AdaptiveTutorialType::LevelTime:
            // On level 1 the drag tutorial follows them.
            if (!isPanShown_ && GlobalSaveData::Level->IsFirstLevel()) {
                ScheduleDragTutorial();
                return;
            }
            RevovaZevuviSaveData::SaveAdaptiveTutorial(type, true);
            return;
        case AdaptiveTutorialType::Rocket:
            // Saved before the completion goes out, so its listeners run with the dismissal
            // already recorded.
            RevovaZevuviSaveData::SaveAdaptiveTutorial(type, true);
            CompleteRocketTutorial();
            return;
        default:
            RevovaZevuviSaveData::SaveAdaptiveTutorial(type, true);
            // The type is saved first, then the waiting launch is released; other types in this
            // branch have nothing waiting.
            if (type == AdaptiveTutorialType::ComboRocket) RunComboRocketAction();
            return;
    }
}

void TutorialManager::CompleteRocketTutorial() { Signals::Get<Gameplay::RocketTutorialCompleted>().Dispatch(); }

void TutorialManager::RunComboRocketAction() {
    // Taken first: the action may ask for the tutorial again.
    std::function<void()> action = std::move(comboRocketAction_);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly;
    // IsComboRocketActionPending depends on that. Clearing it after the call instead would wipe
    // out a request made by the action itself.
    comboRocketAction_ = nullptr;
    if (action) action();
}

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
