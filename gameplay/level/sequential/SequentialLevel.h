#pragma once

#include <memory>
#include <queue>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "gameplay/Forward.h"
#include "gameplay/level/framework/LevelBase.h"
#include "gameplay/level/sequential/SequentialLevelProperties.h"

namespace Engine {
class BoxCollider2D;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace GameSystem::LevelSystem::Sequential {

// The running sequential level: wires the scene's controllers for the level, runs the countdown and
// the mistake budget, pre-fails when either runs out, wins when the map is complete, applies what a
// continue grants and keeps the saved level state consistent across pauses, restarts and retries.
class SequentialLevel : public LevelBaseOf<SequentialLevelProperties> {
public:
    using TutorialStepData = RevovaZevuvi::TutorialSystem::TutorialStepData;
    using TutorialStepType = RevovaZevuvi::TutorialSystem::TutorialStepType;

    // Seconds between the hint presses a continue grants.
    static constexpr float HintPressInterval = 0.35f;

    Engine::SpriteRenderer* mapRenderer = nullptr;  // the background
    Engine::BoxCollider2D* mapCollider = nullptr;  // the background's "Map"-layer area: taps off every object
    Engine::Transform* container = nullptr;
    Engine::Transform* selectableItemsRoot = nullptr;  // parent of the hidden object views

    // A find; a find that completes a block of SendDataEveryNthCorrect finds; a mistake.
    Engine::Event<> UserDidCorrect;
    Engine::Event<> UserDidCorrectNth;
    Engine::Event<> UserDidMistake;

    LevelSystem::LevelBaseType LevelBaseType() const override { return LevelSystem::LevelBaseType::Sequential; }

    // Full mistakes, no finds, the level's play time.
    void ResetLevelData() override;
    // The level data's time, or the remote one for this level; saved at once, TimeUpdated when updated.
    void SetPlayTime(bool updated);
    void StartTimer();
    void StopTimer();

    bool IsTimerRunning() const { return isTimerRunning_; }
    bool IsTimerStarted() const { return isTimerStarted_; }
    bool IsTimerStopped() const { return isTimerStopped_; }

protected:
    void OnPrepareLevel() override;
    void OnStartLevel(bool isRetry) override;
    void OnPauseLevel() override;
    void OnResumeLevel(bool timerStart) override;
    void OnPreFailLevel() override;
    void OnContinueLevel() override;
    void OnFinishLevel(bool success) override;
    void OnHaltLevel() override;
    void OnDisposeLevel() override;

    void Update() override;
    void OnDestroy() override;

private:
    bool ShouldResetSavedLevel() const;
    void RestoreFullMistakes();
    void AddListeners();
    void RemoveListeners();
    Engine::Routine GiveHintRoutine(int amount);

    void OnMapCompleted();
    void OnUserDidCorrect();
    void OnUserDidMistake();
    void OnPopupPauseLevel();
    void OnPopupResumeLevel();
    void OnTutorialCompleted();
    void OnTutorialStepUpdated(std::shared_ptr<TutorialStepData> stepData);
    void OnTutorialStepCompleted(TutorialStepType stepType);
    void OnInputPointerDown(Engine::Vector2 position);
    void OnHintUsed(bool fromPlayer, RevovaZevuvi::MapSystem::SelectableItem* item);
    void OnHoldCountdown();
    void OnReleaseCountdown();
    void OnFinderUsed(std::vector<RevovaZevuvi::MapSystem::SelectableItem*> items);
    void OnFinderCompleted();
    void OnKeepPlayingInitiated(KeepPlaying::KeepPlayingRemoteData tier);

    RevovaZevuvi::ComboSystem::ComboController* comboController_ = nullptr;
    RevovaZevuvi::ComboVisualSystem::ComboVisualController* comboVisualController_ = nullptr;
    RevovaZevuvi::MapSystem::MapController* mapController_ = nullptr;
    RevovaZevuvi::FinderSystem::FinderController* finderController_ = nullptr;
    Managers::PopupController* popupController_ = nullptr;
    RevovaZevuvi::CameraSystem::CameraManager* cameraManager_ = nullptr;
    bool isTimerRunning_ = false;
    bool isTimerStarted_ = false;
    bool isTimerStopped_ = false;
    std::shared_ptr<Engine::Sprite> levelBackground_;
    std::queue<std::shared_ptr<TutorialStepData>> tutorialStepDataQueue_;
    std::vector<Engine::Subscription> listeners_;
};

}  // namespace GameSystem::LevelSystem::Sequential
