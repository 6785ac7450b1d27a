/*
 * Flags change before any hook or event runs, so code called from either already reads the new
 * state. Preparing touches neither flag, and of these operations only StartLevel clears
 * isFinished_.
 */
#include "gameplay/level/framework/LevelBase.h"

namespace GameSystem::LevelSystem {

void LevelBase::PrepareLevel() {
    OnPrepareLevel();
    FireLevelPrepared();
}

void LevelBase::StartLevel(bool isRetry) {
    isFinished_ = false;
    isPaused_ = false;
    OnStartLevel(isRetry);
    FireLevelStarted(isRetry);
}

void LevelBase::PauseLevel() {
    isPaused_ = true;
    OnPauseLevel();
    FireLevelPaused();
}

void LevelBase::ResumeLevel(bool isTimerStarted) {
    isPaused_ = false;
    OnResumeLevel(isTimerStarted);
    FireLevelResumed();
}

void LevelBase::PreFailLevel(LevelPreFailReason reason) {
    isPaused_ = true;
    OnPauseLevel();
    FireLevelPaused();
    OnPreFailLevel();
    FireLevelPreFailed(reason);
}

void LevelBase::ContinueLevel() {
    isPaused_ = false;
    // False tells the kind's hook that this resume comes without a timer start.
    OnResumeLevel(false);
    FireLevelResumed();
    OnContinueLevel();
    FireLevelContinued();
}

void LevelBase::FinishLevel(bool success) {
    isFinished_ = true;
    OnFinishLevel(success);
    FireLevelFinished(success);
}

void LevelBase::HaltLevel() {
    isFinished_ = true;
    OnHaltLevel();
    FireLevelHalted();
}

void LevelBase::DisposeLevel() {
    // isPaused_ keeps its value, so a level disposed while paused ends with both flags true.
    isFinished_ = true;
    OnDisposeLevel();
    FireLevelDisposed();
}

}  // namespace GameSystem::LevelSystem
