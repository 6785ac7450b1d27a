#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/managers/IManager.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "gameplay/Forward.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorial.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {

// Walks the first-level tutorial's authored steps: starts them when level 1 becomes playable, moves on
// when the current step's kind is completed (skipping the hint and timer steps that are switched off,
// each with the entry after it), and at the end marks the tutorial done, hands input back and books
// the drag tutorial. Also decides when each one-time adaptive tutorial is due (the drag after the
// first level's tutorial, the first mistake, the countdown running low, the first rocket and combo
// rocket) and sends it to the overlay with its content. A manager under the application object.
class TutorialManager : public Engine::Component, public Managers::IManager {
public:
    // Id of the delayed call that brings the drag tutorial.
    static constexpr std::string_view DragTutorialCallId = "ShowDragTutorial";
    // Seconds from the end of the tutorial (or of a level-1 mistake or time tutorial) to the drag tutorial.
    static constexpr float DragTutorialDelay = 5.0f;
    // Stands for the combo rocket interval in the combo rocket tutorial's text.
    static constexpr std::string_view ComboCountKey = "{ComboCount}";

    // The first-level tutorial is not completed and the player is still on level 1.
    static bool TutorialAvailable();

    void OnRemoteConfigLoaded() override {}
    // Reads the adaptive tutorials' contents.
    void Initialize() override;

    // -1 before the tutorial starts.
    int32_t CurrentStepIndex() const { return currentStepIndex_; }
    // Null before the start and after the end.
    const std::shared_ptr<TutorialStepData>& CurrentStep() const { return currentStep_; }
    // A combo rocket waits for its tutorial to be dismissed.
    bool IsComboRocketActionPending() const { return static_cast<bool>(comboRocketAction_); }

protected:
    void Awake() override;

private:
    // --- First level ---
    void OnReadyToGameplay();
    void OnTutorialStepCompleted(TutorialStepType stepType);
    // Moves to the next entry that is switched on, or ends the tutorial past the last one.
    void AdvanceStep();
    void CompleteTutorial();

    // --- Adaptive ---
    // Reads the shown flags of the triggered tutorials and listens to the triggers of those not shown.
    void SetUpAdaptiveTutorials();
    // Null when the settings hold none for the type.
    std::shared_ptr<Adaptive::AdaptiveTutorialData> ContentOf(Adaptive::AdaptiveTutorialType type) const;
    void Show(Adaptive::AdaptiveTutorialType type, std::shared_ptr<Adaptive::AdaptiveTutorialData> content);
    void ScheduleDragTutorial();
    static void CancelDragTutorial();
    void ShowDragTutorial();
    void OnCameraPanTriggered();
    void OnUserDidMistake(Engine::Vector3 position);
    void OnTimeUpdated();
    void OnAdaptiveTutorialRequested(Adaptive::AdaptiveTutorialType type);
    void OnRequestComboRocketTutorial(std::function<void()> action);
    void OnAdaptiveTutorialClicked(Adaptive::AdaptiveTutorialType type);
    static void CompleteRocketTutorial();
    void RunComboRocketAction();

    int32_t currentStepIndex_ = -1;
    std::vector<std::shared_ptr<TutorialStepData>> tutorialSteps_;
    std::shared_ptr<TutorialStepData> currentStep_;

    Adaptive::AdaptiveTutorial adaptiveTutorialData_;
    // Shown in this run or before: each stops a second showing of its tutorial.
    bool isPanShown_ = false;
    bool isMistakeShown_ = false;
    bool isLevelTimeShown_ = false;
    std::function<void()> comboRocketAction_;
    Engine::ListenerToken panListener_ = 0;
    Engine::ListenerToken mistakeListener_ = 0;
    Engine::ListenerToken timeListener_ = 0;
};

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
