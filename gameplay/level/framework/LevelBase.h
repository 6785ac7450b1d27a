#pragma once

#include <memory>
#include <utility>

#include "core/data/gameplay/LevelBaseType.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "gameplay/level/framework/LevelPreFailReason.h"
#include "gameplay/tutorial/TutorialStepName.h"

namespace GameSystem::LevelSystem {

// The level component every kind shares, cloned from its controller's template for each level played.
// Each lifecycle operation sets its flags, calls the kind's hook, then raises its event; the controller
// listens to the events. The Fire... operations raise an event alone, for the kind's own use.
class LevelBase : public Engine::Component {
public:
    using TutorialStepName = RevovaZevuvi::TutorialSystem::TutorialStepName;

    bool IsFinished() const { return isFinished_; }
    void SetIsFinished(bool value) { isFinished_ = value; }
    bool IsPaused() const { return isPaused_; }
    void SetIsPaused(bool value) { isPaused_ = value; }

    Engine::Event<>& LevelPrepared() { return levelPrepared_; }
    Engine::Event<bool>& LevelStarted() { return levelStarted_; }
    Engine::Event<>& LevelPaused() { return levelPaused_; }
    Engine::Event<>& LevelResumed() { return levelResumed_; }
    Engine::Event<LevelPreFailReason>& LevelPreFailed() { return levelPreFailed_; }
    Engine::Event<>& LevelContinued() { return levelContinued_; }
    Engine::Event<bool>& LevelFinished() { return levelFinished_; }
    Engine::Event<>& LevelHalted() { return levelHalted_; }
    Engine::Event<>& LevelDisposed() { return levelDisposed_; }
    Engine::Event<TutorialStepName>& TutorialStepCompleted() { return tutorialStepCompleted_; }

    virtual LevelSystem::LevelBaseType LevelBaseType() const = 0;

    void PrepareLevel();
    void StartLevel(bool isRetry);
    void PauseLevel();
    void ResumeLevel(bool isTimerStarted);
    // Pauses first: the pause hook and event come before the pre-fail ones.
    void PreFailLevel(LevelPreFailReason reason);
    // Resumes first (without a timer start): the resume hook and event come before the continue ones.
    void ContinueLevel();
    void FinishLevel(bool success);
    void HaltLevel();
    void DisposeLevel();

    // Clears the level's saved progress (a home request after a failure).
    virtual void ResetLevelData() = 0;

protected:
    virtual void OnPrepareLevel() = 0;
    virtual void OnStartLevel(bool isRetry) = 0;
    virtual void OnPauseLevel() = 0;
    virtual void OnResumeLevel(bool timerStart) = 0;
    virtual void OnPreFailLevel() = 0;
    virtual void OnContinueLevel() = 0;
    virtual void OnFinishLevel(bool success) = 0;
    virtual void OnHaltLevel() = 0;
    virtual void OnDisposeLevel() = 0;

    void FireLevelPrepared() { levelPrepared_.Invoke(); }
    void FireLevelStarted(bool isRetry) { levelStarted_.Invoke(isRetry); }
    void FireLevelPaused() { levelPaused_.Invoke(); }
    void FireLevelResumed() { levelResumed_.Invoke(); }
    void FireLevelPreFailed(LevelPreFailReason reason) { levelPreFailed_.Invoke(reason); }
    void FireLevelContinued() { levelContinued_.Invoke(); }
    void FireLevelFinished(bool success) { levelFinished_.Invoke(success); }
    void FireLevelHalted() { levelHalted_.Invoke(); }
    void FireLevelDisposed() { levelDisposed_.Invoke(); }
    void FireTutorialStepCompleted(TutorialStepName stepName) { tutorialStepCompleted_.Invoke(stepName); }

private:
    bool isFinished_ = false;
    bool isPaused_ = false;
    Engine::Event<> levelPrepared_;
    Engine::Event<bool> levelStarted_;
    Engine::Event<> levelPaused_;
    Engine::Event<> levelResumed_;
    Engine::Event<LevelPreFailReason> levelPreFailed_;
    Engine::Event<> levelContinued_;
    Engine::Event<bool> levelFinished_;
    Engine::Event<> levelHalted_;
    Engine::Event<> levelDisposed_;
    Engine::Event<TutorialStepName> tutorialStepCompleted_;
};

// A level kind played with properties record T.
template <class T>
class LevelBaseOf : public LevelBase {
public:
    const std::shared_ptr<T>& Properties() const { return properties_; }
    void SetProperties(std::shared_ptr<T> properties) { properties_ = std::move(properties); }

private:
    std::shared_ptr<T> properties_;
};

}  // namespace GameSystem::LevelSystem
