#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/managers/IManager.h"
#include "engine/objects/Component.h"
#include "gameplay/Forward.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {

// Walks the first-level tutorial's authored steps: starts them when level 1 becomes playable, moves on
// when the current step's kind is completed (skipping the hint and timer steps that are switched off,
// each with the entry after it), and at the end marks the tutorial done, hands input back and books
// the drag tutorial. A manager under the application object.
class TutorialManager : public Engine::Component, public Managers::IManager {
public:
    // Id of the delayed call that brings the drag tutorial.
    static constexpr std::string_view DragTutorialCallId = "ShowDragTutorial";
    // Seconds from the end of the tutorial to the drag tutorial.
    static constexpr float DragTutorialDelay = 5.0f;

    // The first-level tutorial is not completed and the player is still on level 1.
    static bool TutorialAvailable();

    void OnRemoteConfigLoaded() override {}
    void Initialize() override {}

    // -1 before the tutorial starts.
    int32_t CurrentStepIndex() const { return currentStepIndex_; }
    // Null before the start and after the end.
    const std::shared_ptr<TutorialStepData>& CurrentStep() const { return currentStep_; }

protected:
    void Awake() override;

private:
    void OnReadyToGameplay();
    void OnTutorialStepCompleted(TutorialStepType stepType);
    // Moves to the next entry that is switched on, or ends the tutorial past the last one.
    void AdvanceStep();
    void CompleteTutorial();
    // Stand-in for the drag tutorial until adaptive tutorials exist: its due time is logged.
    static void ShowDragTutorial();

    int32_t currentStepIndex_ = -1;
    std::vector<std::shared_ptr<TutorialStepData>> tutorialSteps_;
    std::shared_ptr<TutorialStepData> currentStep_;
};

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
