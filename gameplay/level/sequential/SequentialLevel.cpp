/*
 * Runs one level with the save data as its working state: remaining time, mistake count and finds
 * are read from and written to it, so a level left midway can be picked up again. OnPrepareLevel
 * decides whether that state still applies, wires the controllers and subscribes to their events.
 * Those events and the signals then drive the countdown and the mistake budget until FinishLevel
 * or PreFailLevel is called. Three flags steer the countdown: running makes Update tick, started
 * blocks a second start, and stopped holds a start back.
 */
#include "gameplay/level/sequential/SequentialLevel.h"

#include <optional>
#include <string>
#include <utility>

#include "core/data/gameplay/InputState.h"
#include "core/data/gameplay/LevelFinishStatus.h"
#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Sprite.h"
#include "engine/time/Time.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/combo/ComboController.h"
#include "gameplay/combo/ComboVisualController.h"
#include "gameplay/finder/FinderController.h"
#include "gameplay/keepplaying/KeepPlayingRemoteConfig.h"
#include "gameplay/keepplaying/KeepPlayingRemoteData.h"
#include "gameplay/level/PopupController.h"
#include "gameplay/level/sequential/SequentialRemoteConfig.h"
#include "gameplay/map/MapController.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/FinderSignals.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/signals/KeepPlayingSignals.h"
#include "gameplay/signals/RocketSignals.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::LevelSystem::Sequential {

namespace {

using ::Common::AppLog;
using InputSystem::InputState;
using RevovaZevuvi::RevovaZevuviRemoteConfig;
using RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

void DispatchInputState(InputState state) { Signals::Get<::Common::InputStateChanged>().Dispatch(state); }

}  // namespace

// --- Preparation and saved state ---

bool SequentialLevel::ShouldResetSavedLevel() const {
    // A retry starts afresh; resetting before the map is placed keeps it from showing finds that the
    // start is about to clear.
    if (Properties()->IsRetry()) return true;
    // A finished or pre-failed level leaves another status than Ongoing, so its leftovers are
    // dropped. SequentialLevelController sets Ongoing after the preparation, which keeps the old
    // status readable here.
    if (GlobalSaveData::CurrentLevelFinishStatus() != LevelFinishStatus::Ongoing) return true;
    const bool nothingLeft =
        RevovaZevuviSaveData::CurrentMistakeCount < 1 || RevovaZevuviSaveData::CurrentRemainingTime() <= 0.0f;
    const std::optional<std::string>& lastLevelId = GlobalSaveData::LastSequentialLevelId();
    // Without a recorded level id there is nothing to compare, so nothingLeft alone decides. Past
    // this line the id is present and the saved state is playable, which makes the dereference
    // below valid.
    if (!lastLevelId || lastLevelId->empty() || nothingLeft) return nothingLeft;
    if (*lastLevelId == Properties()->LevelID()) return false;
    AppLog::TestFlight("Reset Level due to levelId change", "OnPrepareLevel");
    return true;
}

// The order matters: the saved state is reset before the controllers read it, and the listeners
// come last because AddListeners dereferences mapController_ and popupController_. The properties
// must have been set beforehand.
void SequentialLevel::OnPrepareLevel() {
    const SequentialLevelProperties& properties = *Properties();
    Signals::Get<Gameplay::LevelNameDecided>().Dispatch(properties.LevelID());
    DispatchInputState(InputState::Finished);
    if (ShouldResetSavedLevel()) ResetLevelData();

    comboController_ = properties.ComboController();
    comboController_->Prepare();
    comboVisualController_ = properties.ComboVisualController();
    comboVisualController_->Prepare();

    mapController_ = properties.MapController();
    const std::shared_ptr<LevelDataSO> levelData = properties.LevelData();
    levelBackground_ = levelData->LoadBackground();
    cameraManager_ = properties.CameraManager();
    if (levelBackground_ != nullptr) {
        // Pixels divided by pixels per unit give world units: 2048 x 1024 pixels at 100 per unit
        // make 20.48 x 10.24. The camera gets half the width, 10.24, and the collider the full
        // size, so taps are caught over the whole background.
        const Engine::Vector2 worldSize{levelBackground_->rect.width / levelBackground_->pixelsPerUnit,
                                        levelBackground_->rect.height / levelBackground_->pixelsPerUnit};
        cameraManager_->SetMapWorldHalfSize(worldSize.x / 2.0f);
        if (mapCollider != nullptr) mapCollider->SetSize(worldSize);
    }
    mapController_->Prepare(levelData, selectableItemsRoot);
    if (mapRenderer != nullptr) mapRenderer->SetSprite(levelBackground_);

    finderController_ = properties.FinderController();
    finderController_->Prepare();
    popupController_ = properties.PopupController();
    popupController_->Prepare();

    Signals::Get<UI::Common::DifficultyVisualChanged>().Dispatch(levelData->levelDifficulty);

    StopTimer();
    // Emptying the queue keeps a step left from an earlier preparation from being paired with a
    // completion in this one.
    tutorialStepDataQueue_ = {};
    AddListeners();
}

void SequentialLevel::RestoreFullMistakes() {
    RevovaZevuviSaveData::SetCurrentMistakeCount(RevovaZevuviRemoteConfig::MistakeCount.Get());
}

void SequentialLevel::ResetLevelData() {
    RestoreFullMistakes();
    RevovaZevuviSaveData::ClearSelectableItems();
    SetPlayTime(true);
}

// A remote time replaces the level data's: with levelTime 120 and a remote 90, 90 is saved. With
// updated false the save changes without a TimeUpdated, which is how OnFinishLevel resets the
// clock.
void SequentialLevel::SetPlayTime(bool updated) {
    const std::shared_ptr<LevelDataSO> levelData = Properties()->LevelData();
    float playTime = levelData->levelTime;
    if (const auto remote = SequentialRemoteConfig::GetRemoteLevelData(levelData->levelId)) playTime = remote->PlayTime();
    RevovaZevuviSaveData::SetCurrentRemainingTime(playTime);
    if (updated) Signals::Get<Gameplay::TimeUpdated>().Dispatch();
}

// --- Countdown ---

void SequentialLevel::Update() {
    if (!isTimerRunning_) return;
    // The saved time is the countdown itself. With 0.010 seconds left and a frame of 0.016 the
    // result is -0.006, which is clamped to 0 before it is stored, so no negative time reaches the
    // save or the listeners.
    float remaining = RevovaZevuviSaveData::CurrentRemainingTime() - Engine::Time::DeltaTime();
    const bool timeIsUp = remaining <= 0.0f;
    if (timeIsUp) remaining = 0.0f;
    RevovaZevuviSaveData::SetCurrentRemainingTime(remaining);
    if (timeIsUp) {
        // Cleared before PreFailLevel, so the next frame returns at the top of Update and the same
        // timeout does not pre-fail the level twice.
        isTimerRunning_ = false;
        Signals::Get<Gameplay::TimeStateChanged>().Dispatch(false);
        PreFailLevel(LevelPreFailReason::fail_time);
    }
    Signals::Get<Gameplay::TimeUpdated>().Dispatch();
}

// Taps, used hints, a completed tutorial and a resume all call this, so repeated calls must do
// nothing: isTimerStarted_ turns them away. isTimerStopped_ refuses during a hold, and an
// available tutorial leaves the start to a later call.
void SequentialLevel::StartTimer() {
    if (!RevovaZevuviRemoteConfig::TimedGameplayActive || isTimerStarted_ || isTimerStopped_ ||
        RevovaZevuvi::TutorialSystem::TutorialManager::TutorialAvailable())
        return;
    isTimerRunning_ = true;
    isTimerStarted_ = true;
    isTimerStopped_ = false;
    Signals::Get<Gameplay::TimeStateChanged>().Dispatch(true);
}

// Leaves isTimerStarted_ set, so StartTimer keeps refusing until OnPauseLevel or OnResumeLevel
// clears that flag.
void SequentialLevel::StopTimer() {
    if (!RevovaZevuviRemoteConfig::TimedGameplayActive) return;
    isTimerRunning_ = false;
    Signals::Get<Gameplay::TimeStateChanged>().Dispatch(false);
}

// --- Hooks ---

void SequentialLevel::OnStartLevel(bool isRetry) {
    // A plain start keeps what OnPrepareLevel decided, which may be a level left midway; a retry
    // clears the progress and announces the fresh values.
    if (!isRetry) return;
    RevovaZevuviSaveData::ClearSelectableItems();
    RevovaZevuviSaveData::RocketUsed = false;
    RestoreFullMistakes();
    Signals::Get<Gameplay::GameplayUserMistakeUpdated>().Dispatch();
    SetPlayTime(true);
}

void SequentialLevel::OnPauseLevel() {
    isTimerStarted_ = false;
    StopTimer();
    DispatchInputState(InputState::Paused);
}

// Lifts a hold as well as the pause. StartTimer can still decline while a tutorial is available,
// and then the tutorial's end or a later tap tries again.
void SequentialLevel::OnResumeLevel(bool /*timerStart*/) {
    isTimerStarted_ = false;
    isTimerStopped_ = false;
    StartTimer();
    AppLog::TestFlight("Switching InputState to Started !", "OnResumeLevel");
    DispatchInputState(InputState::Started);
}

// The status is saved at once, so a game closed at this point comes back as PreFailed and
// ShouldResetSavedLevel starts the level over. isTimerStopped_ keeps StartTimer from reviving the
// countdown meanwhile.
void SequentialLevel::OnPreFailLevel() {
    GlobalSaveData::SetCurrentLevelFinishStatus(LevelFinishStatus::PreFailed);
    GlobalSaveData::SetLevelPlayed(false);
    Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager::SaveClass<GlobalSaveData>(false);
    isTimerStopped_ = true;
    StopTimer();
    DispatchInputState(InputState::Paused);
}

void SequentialLevel::OnContinueLevel() {
    if (RevovaZevuviRemoteConfig::LiveGameplayActive) {
        // Tops up instead of adding: with a top-up of 3, a count of 0 becomes 3, while a count of
        // 4, left when time ran out, stays 4.
        const int32_t topUp = KeepPlaying::KeepPlayingRemoteConfig::KeepPlayingMistakeCount;
        if (RevovaZevuviSaveData::CurrentMistakeCount < topUp) RevovaZevuviSaveData::SetCurrentMistakeCount(topUp);
        Signals::Get<Gameplay::GameplayUserMistakeUpdated>().Dispatch();
    }
    if (RevovaZevuviRemoteConfig::TimedGameplayActive) Signals::Get<Gameplay::TimeUpdated>().Dispatch();
    AppLog::TestFlight("Switching InputState to Started !", "OnContinueLevel");
    DispatchInputState(InputState::Started);
}

// Puts the saved state back to that of a fresh level. The status written here makes the next
// ShouldResetSavedLevel return true, and dropping the listeners keeps later taps and signals from
// reaching a level that is over.
void SequentialLevel::OnFinishLevel(bool success) {
    StopTimer();
    SetPlayTime(false);
    GlobalSaveData::SetCurrentLevelFinishStatus(success ? LevelFinishStatus::Succeeded : LevelFinishStatus::FinishFailed);
    GlobalSaveData::SetLevelPlayed(false);
    RevovaZevuviSaveData::ClearSelectableItems();
    RestoreFullMistakes();
    RevovaZevuviSaveData::RocketUsed = false;
    DispatchInputState(InputState::Finished);
    RemoveListeners();
}

// Unlike OnFinishLevel, this leaves the finds, the remaining time and the finish status as saved,
// so a level still marked Ongoing can be picked up later, with a full mistake budget.
void SequentialLevel::OnHaltLevel() {
    StopTimer();
    RestoreFullMistakes();
    DispatchInputState(InputState::Finished);
    RemoveListeners();
}

void SequentialLevel::OnDisposeLevel() {
    StopTimer();
    DispatchInputState(InputState::Finished);
    RemoveListeners();
}

void SequentialLevel::OnDestroy() {
    RemoveListeners();
    UserDidCorrect.Clear();
    UserDidCorrectNth.Clear();
    UserDidMistake.Clear();
}

// --- Listeners ---

void SequentialLevel::AddListeners() {
    // Starting from an empty list keeps a second preparation from doubling the handlers, where one
    // wrong tap would cost two mistakes.
    RemoveListeners();
    listeners_.push_back(mapController_->OnMapCompleted.Subscribe(this, &SequentialLevel::OnMapCompleted));
    listeners_.push_back(mapController_->OnUserDidCorrect.Subscribe(this, &SequentialLevel::OnUserDidCorrect));
    listeners_.push_back(mapController_->OnUserDidMistake.Subscribe(this, &SequentialLevel::OnUserDidMistake));
    listeners_.push_back(popupController_->OnPausedLevel.Subscribe(this, &SequentialLevel::OnPopupPauseLevel));
    listeners_.push_back(popupController_->OnResumedLevel.Subscribe(this, &SequentialLevel::OnPopupResumeLevel));
    listeners_.push_back(
        Signals::Get<::Common::TutorialCompleted>().Subscribe(this, &SequentialLevel::OnTutorialCompleted));
    listeners_.push_back(
        Signals::Get<::Common::TutorialStepUpdated>().Subscribe(this, &SequentialLevel::OnTutorialStepUpdated));
    listeners_.push_back(
        Signals::Get<::Common::TutorialStepCompleted>().Subscribe(this, &SequentialLevel::OnTutorialStepCompleted));
    listeners_.push_back(
        Signals::Get<::Common::InputPointerDown>().Subscribe(this, &SequentialLevel::OnInputPointerDown));
    listeners_.push_back(Signals::Get<Gameplay::HintUsed>().Subscribe(this, &SequentialLevel::OnHintUsed));
    listeners_.push_back(Signals::Get<Gameplay::RocketActivated>().Subscribe(this, &SequentialLevel::OnHoldCountdown));
    listeners_.push_back(
        Signals::Get<Gameplay::RocketUsageFinished>().Subscribe(this, &SequentialLevel::OnReleaseCountdown));
    listeners_.push_back(Signals::Get<Gameplay::HintAnimStarted>().Subscribe(this, &SequentialLevel::OnHoldCountdown));
    listeners_.push_back(
        Signals::Get<Gameplay::HintAnimFinished>().Subscribe(this, &SequentialLevel::OnReleaseCountdown));
    listeners_.push_back(Signals::Get<Gameplay::FinderUsed>().Subscribe(this, &SequentialLevel::OnFinderUsed));
    listeners_.push_back(Signals::Get<Gameplay::FinderCompleted>().Subscribe(this, &SequentialLevel::OnFinderCompleted));
    listeners_.push_back(
        Signals::Get<Gameplay::KeepPlayingInitiated>().Subscribe(this, &SequentialLevel::OnKeepPlayingInitiated));
}

void SequentialLevel::RemoveListeners() { listeners_.clear(); }

void SequentialLevel::OnMapCompleted() { FinishLevel(true); }

void SequentialLevel::OnUserDidCorrect() {
    UserDidCorrect.Invoke();
    const int32_t found = RevovaZevuviSaveData::GetSelectedItemCount();
    const int32_t every = RevovaZevuviRemoteConfig::SendDataEveryNthCorrect;
    // With every at 5 this fires on finds 5, 10 and 15. A value of 0 or less switches it off and
    // spares the modulo a division by zero; found > 0 is needed because 0 % 5 is 0 too.
    if (every > 0 && found > 0 && found % every == 0) UserDidCorrectNth.Invoke();
}

void SequentialLevel::OnUserDidMistake() {
    // A count already at or below 0 (a saved one may hold anything) stays at 0 instead of wrapping.
    const int32_t left = RevovaZevuviSaveData::CurrentMistakeCount;
    RevovaZevuviSaveData::SetCurrentMistakeCount(left > 0 ? left - 1 : 0);
    UserDidMistake.Invoke();
    Signals::Get<Gameplay::GameplayUserMistakeUpdated>().Dispatch();
    if (RevovaZevuviSaveData::CurrentMistakeCount <= 0) PreFailLevel(LevelPreFailReason::fail_life);
}

void SequentialLevel::OnPopupPauseLevel() {
    SetIsPaused(true);
    OnPauseLevel();
    // Fired last, so its listeners find the countdown and the input already paused.
    FireLevelPaused();
}

void SequentialLevel::OnPopupResumeLevel() {
    SetIsPaused(false);
    OnResumeLevel(true);
    FireLevelResumed();
}

void SequentialLevel::OnTutorialCompleted() { StartTimer(); }

void SequentialLevel::OnTutorialStepUpdated(std::shared_ptr<TutorialStepData> stepData) {
    tutorialStepDataQueue_.push(std::move(stepData));
}

void SequentialLevel::OnTutorialStepCompleted(TutorialStepType stepType) {
    // Steps are matched first in, first out: a completion consumes one queued step, and is ignored
    // when none is queued. ZoomSelect reports zoom_select whatever was queued, and a null entry
    // reports none.
    if (tutorialStepDataQueue_.empty()) return;
    const std::shared_ptr<TutorialStepData> step = std::move(tutorialStepDataQueue_.front());
    tutorialStepDataQueue_.pop();
    const TutorialStepName name = stepType == TutorialStepType::ZoomSelect ? TutorialStepName::zoom_select
                                  : step != nullptr                        ? step->stepName
                                                                           : TutorialStepName::none;
    FireTutorialStepCompleted(name);
}

void SequentialLevel::OnInputPointerDown(Engine::Vector2 /*position*/) { StartTimer(); }

void SequentialLevel::OnHintUsed(bool /*fromPlayer*/, RevovaZevuvi::MapSystem::SelectableItem* /*item*/) {
    StartTimer();
}

// A rocket run or a hint's fly-in: a running countdown goes on, one not started waits for it.
void SequentialLevel::OnHoldCountdown() { isTimerStopped_ = true; }
// Lifting the hold starts nothing by itself: a countdown not yet begun waits for the next
// StartTimer call, such as a tap.
void SequentialLevel::OnReleaseCountdown() { isTimerStopped_ = false; }

// Unlike a rocket or a hint animation, the finder halts a countdown that is already running.
void SequentialLevel::OnFinderUsed(std::vector<RevovaZevuvi::MapSystem::SelectableItem*> /*items*/) {
    isTimerStopped_ = true;
    StopTimer();
}

void SequentialLevel::OnFinderCompleted() {
    if (!RevovaZevuviRemoteConfig::TimedGameplayActive) return;
    isTimerStopped_ = false;
    // Set directly, since StartTimer would turn back on isTimerStarted_ if the countdown had been
    // going before the finder.
    isTimerRunning_ = true;
    Signals::Get<Gameplay::TimeStateChanged>().Dispatch(true);
}

// The time is added to what is left: a tier of 30 seconds gives 30 after a timeout, and 70 if the
// mistakes ran out with 40 on the clock.
void SequentialLevel::OnKeepPlayingInitiated(KeepPlaying::KeepPlayingRemoteData tier) {
    RevovaZevuviSaveData::SetCurrentRemainingTime(RevovaZevuviSaveData::CurrentRemainingTime() +
                                                  static_cast<float>(tier.time));
    Signals::Get<Gameplay::TimeUpdated>().Dispatch();
    if (tier.hint > 0) StartRoutine(GiveHintRoutine(tier.hint));
}

Engine::Routine SequentialLevel::GiveHintRoutine(int amount) {
    DispatchInputState(InputState::Finished);
    // The wait follows each press, the last one included: three hints are pressed at about 0, 0.35
    // and 0.70 seconds, and input returns at about 1.05.
    for (int i = 0; i < amount; ++i) {
        Signals::Get<Gameplay::HintClicked>().Dispatch();
        co_await Engine::Wait::Seconds(HintPressInterval);
    }
    DispatchInputState(InputState::Started);
}

}  // namespace GameSystem::LevelSystem::Sequential
