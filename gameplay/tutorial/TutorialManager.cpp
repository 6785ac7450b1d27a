#include "gameplay/tutorial/TutorialManager.h"

#include <fmt/format.h>

#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/TutorialSignals.h"
#include "core/utils/GameResources.h"
#include "engine/tween/Tweens.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/input/InputState.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/settings/RevovaZevuviTutorialSettings.h"
#include "gameplay/tuning/RevovaZevuviRemoteConfig.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {

using SaveSystem::RevovaZevuviSaveData;
using Vantor::Utils::Signals;

namespace {

// A step switched off remotely: the hint step without hints, the timer step without a countdown.
bool IsSwitchedOff(const TutorialStepData& step) {
    return (step.type == TutorialStepType::ShowHint && !HintSystem::HintRemoteConfig::HintAvailable) ||
           (step.type == TutorialStepType::LevelTime && !RevovaZevuviRemoteConfig::TimedGameplayActive);
}

}  // namespace

bool TutorialManager::TutorialAvailable() {
    return !RevovaZevuviSaveData::IsTutorialCompleted &&
           GameSystem::SaveSystem::GlobalSaveData::Level->Amount() == 1;
}

void TutorialManager::Awake() {
    Subscribe(Signals::Get<Gameplay::ReadyToGameplay>(), &TutorialManager::OnReadyToGameplay);
    Subscribe(Signals::Get<::Common::TutorialStepCompleted>(), &TutorialManager::OnTutorialStepCompleted);
    // A first level is never resumed half-found: the tutorial starts over with every object hidden.
    if (TutorialAvailable()) RevovaZevuviSaveData::ClearSelectableItems();
}

void TutorialManager::OnReadyToGameplay() {
    if (!TutorialAvailable()) return;
    tutorialSteps_ = ::GameSystem::Common::GameResources::TutorialSettings()->TutorialSteps();
    currentStepIndex_ = 0;
    if (tutorialSteps_.empty()) {
        ::Common::AppLog::Error("The tutorial settings hold no step; the tutorial ends at once",
                                "OnReadyToGameplay");
        CompleteTutorial();
        return;
    }
    // The first step is never skipped.
    currentStep_ = tutorialSteps_.front();
    Signals::Get<::Common::TutorialStepUpdated>().Dispatch(currentStep_);
}

void TutorialManager::OnTutorialStepCompleted(TutorialStepType stepType) {
    if (currentStep_ == nullptr) return;
    if (stepType == TutorialStepType::ZoomSelect && currentStep_->type == TutorialStepType::Zoom) {
        // An object found during the zoom step also does the step after it.
        ++currentStepIndex_;
    } else if (stepType != currentStep_->type) {
        return;
    }
    AdvanceStep();
}

void TutorialManager::AdvanceStep() {
    const auto count = static_cast<int32_t>(tutorialSteps_.size());
    while (++currentStepIndex_ < count) {
        currentStep_ = tutorialSteps_[static_cast<size_t>(currentStepIndex_)];
        if (!IsSwitchedOff(*currentStep_)) {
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
    RevovaZevuviSaveData::IsTutorialCompleted = true;
    // Stored at once: a game killed later in the level must not clear its finds for a tutorial re-run.
    Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager::SaveField<RevovaZevuviSaveData>(
        false, {"IsTutorialCompleted"});
    Signals::Get<::Common::TutorialCompleted>().Dispatch();
    ::Common::AppLog::Info("Switching InputState to Started !", "CompleteTutorial");
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputSystem::InputState::Started);
    Engine::Tweens::DelayedCall(DragTutorialDelay, &TutorialManager::ShowDragTutorial, true)
        .SetId(std::string(DragTutorialCallId));
}

void TutorialManager::ShowDragTutorial() {
    ::Common::AppLog::Info(
        fmt::format("{0}: the drag tutorial is due (not built yet, nothing is shown)", DragTutorialCallId),
        "ShowDragTutorial");
}

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
