/*
 * Drives one level instance through the events it raises. A private handler receives each event,
 * updates the timer, status or analytics, and then calls the kind's hook. PrepareAndStartLevel
 * subscribes the handlers before it prepares the level, so a kind that starts its level from the
 * prepared hook runs the whole start inside that one call. Seconds are held both in levelTimer_
 * and in the kind's LevelTime(), which each tick raises and from which a stopped timer is started
 * again on resume.
 */
#include "gameplay/level/framework/LevelControllerBase.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "core/data/gameplay/GameplayFinishActionData.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/logging/AppLog.h"
#include "engine/objects/Object.h"
#include "engine/objects/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/text/Text.h"
#include "gameplay/level/framework/LevelBase.h"
#include "ui/analytics/PondmetricsEventHelper.h"

namespace GameSystem::LevelSystem {

using Common::AppLog;
using Gameplay::GameplayFinishActionData;
using Gameplay::GameplayHomeActionData;
using Gameplay::GameplayHomeActionDetail;
using Gameplay::GameplayStartActionData;
using Gameplay::GameplayStartType;

namespace {

constexpr const char* kTutorialName = "gameplay";

template <class E>
std::string LowerName(E value) {
    return Engine::Text::ToLowerInvariant(Engine::ToString(value));
}

}  // namespace

void LevelControllerBase::SetTestSettings(bool testMode, std::string testLevelId) {
    testMode_ = testMode;
    testLevelId_ = std::move(testLevelId);
}

void LevelControllerBase::PrepareAndStartLevel(std::shared_ptr<GameplayStartActionData> data) {
    // Runs before the request and id are replaced, so the dispose hooks still see the old level's
    // values.
    ClearActiveLevelIfExists();
    activeGameplayData_ = std::move(data);
    levelId_ = DetermineLevelID(activeGameplayData_->StartType() == GameplayStartType::Retry);

    Engine::GameObject* instance = Engine::Templates::Instantiate(levelTemplate_);
    activeLevel_ = instance->GetComponent<LevelBase>();
    if (activeLevel_ == nullptr) {
        // activeLevel_ is null here, so a later clear would not find this object; it has to be
        // destroyed before the throw.
        Engine::DestroyImmediate(instance);
        throw std::logic_error(
            fmt::format("The level template \"{}\" has no level component", levelTemplate_));
    }
    // Handlers come first because preparing raises LevelPrepared at once, and the properties must
    // be in place before the level's hooks run.
    HandleLevelEvents(true);
    SetLevelProperties();
    activeLevel_->PrepareLevel();
}

void LevelControllerBase::ClearActiveLevelIfExists() {
    if (activeLevel_ == nullptr) return;
    // Disposed while still subscribed, so that HandleLevelDisposed can stop the timer and call the
    // kind's hook. The subscriptions are dropped before the object is destroyed, because the
    // events they refer to belong to the level.
    activeLevel_->DisposeLevel();
    levelTimer_.Reset();
    StopRoutine(timerRoutine_);
    HandleLevelEvents(false);
    Engine::DestroyImmediate(activeLevel_->GetGameObject());
    activeLevel_ = nullptr;
    Engine::Resources::UnloadUnusedAssets();
}

void LevelControllerBase::OnGameplayStartAction(std::shared_ptr<GameplayStartActionData> /*data*/) {}

void LevelControllerBase::OnGameplayFinishAction(const std::shared_ptr<GameplayFinishActionData>& data) {
    // Checked before anything is sent, so a request without a level throws without reporting a
    // finish.
    LevelBase& level = RequireActiveLevel("A finish request");
    SendRevovaZevuviLevelEvent(ProgressType::Finish, Engine::ToString(data->ActionDetail()));
    // Set before FinishLevel because HandleLevelFinished runs inside that call. With a
    // fail_approved request, the handler would otherwise add a second event with the detail fail.
    isLevelEventAlreadySentFromFinishAction_ = true;
    level.FinishLevel(data->IsSuccess());
}

void LevelControllerBase::OnGameplayHomeAction(const std::shared_ptr<GameplayHomeActionData>& data) {
    if (activeLevel_ == nullptr) return;
    if (data->ActionDetail() == GameplayHomeActionDetail::fail) {
        activeLevel_->ResetLevelData();
    } else {
        activeLevel_->PauseLevel();
    }
}

void LevelControllerBase::SendRevovaZevuviLevelEvent(ProgressType progressType,
                                                     ProgressDetail progressDetail) {
    SendRevovaZevuviLevelEvent(LowerName(progressType), LowerName(progressDetail));
}

void LevelControllerBase::SendRevovaZevuviLevelEvent(ProgressType progressType,
                                                     const std::string& progressDetail) {
    SendRevovaZevuviLevelEvent(LowerName(progressType), progressDetail);
}

void LevelControllerBase::SendRevovaZevuviLevelEvent(const std::string& progressType,
                                                     ProgressDetail progressDetail) {
    SendRevovaZevuviLevelEvent(progressType, LowerName(progressDetail));
}

void LevelControllerBase::SendRevovaZevuviLevelEvent(const std::string& /*progressType*/,
                                                     const std::string& /*progressDetail*/) {}

void LevelControllerBase::SendRevovaZevuviTutorialEvent(TutorialStepName stepName) {
    if (stepName == TutorialStepName::none) return;
    // The enum's own value is the step number: zoom_select is sent as 5 with the name
    // "zoom_select".
    SendRevovaZevuviTutorialEvent(static_cast<int>(stepName), LowerName(stepName));
}

void LevelControllerBase::SendRevovaZevuviTutorialEvent(int step, const std::string& stepName) {
    try {
        SDKBinding::Analytics::PondmetricsEventHelper::SendTutorialEvent(step, stepName, kTutorialName);
    } catch (const std::exception& exception) {
        AppLog::Error(exception.what(), "SendRevovaZevuviTutorialEvent");
    }
}

void LevelControllerBase::ChangeLevelStatus(LevelStatus status) {
    currentLevelStatus_ = status;
    levelStatusChanged_.Invoke(status);
}

void LevelControllerBase::HandleLevelEvents(bool subscribe) {
    // Dropping the handles is what unsubscribes. It also happens before subscribing, so a repeated
    // call does not leave a handler attached twice.
    levelSubscriptions_.clear();
    if (!subscribe) return;
    LevelBase& level = *activeLevel_;
    // The timer belongs to the controller and outlives each level, but its tick is subscribed and
    // released along with the level's events.
    levelSubscriptions_.push_back(levelTimer_.TimeTick().Subscribe(this, &LevelControllerBase::OnTimeTick));
    levelSubscriptions_.push_back(
        level.LevelPrepared().Subscribe(this, &LevelControllerBase::HandleLevelPrepared));
    levelSubscriptions_.push_back(
        level.LevelStarted().Subscribe(this, &LevelControllerBase::HandleLevelStarted));
    levelSubscriptions_.push_back(
        level.LevelPaused().Subscribe(this, &LevelControllerBase::HandleLevelPaused));
    levelSubscriptions_.push_back(
        level.LevelResumed().Subscribe(this, &LevelControllerBase::HandleLevelResumed));
    levelSubscriptions_.push_back(
        level.LevelPreFailed().Subscribe(this, &LevelControllerBase::HandleLevelPreFailed));
    levelSubscriptions_.push_back(
        level.LevelContinued().Subscribe(this, &LevelControllerBase::HandleLevelContinued));
    levelSubscriptions_.push_back(
        level.LevelFinished().Subscribe(this, &LevelControllerBase::HandleLevelFinished));
    levelSubscriptions_.push_back(
        level.LevelHalted().Subscribe(this, &LevelControllerBase::HandleLevelHalted));
    levelSubscriptions_.push_back(
        level.LevelDisposed().Subscribe(this, &LevelControllerBase::HandleLevelDisposed));
    levelSubscriptions_.push_back(
        level.TutorialStepCompleted().Subscribe(this, &LevelControllerBase::HandleTutorialStepCompleted));
}

LevelBase& LevelControllerBase::RequireActiveLevel(const char* operation) const {
    if (activeLevel_ == nullptr) {
        throw std::logic_error(fmt::format("{} needs a level instance, and {} has none", operation,
                                           Engine::ToString(LevelBaseType())));
    }
    return *activeLevel_;
}

void LevelControllerBase::StartTimer(int startTime) {
    // The handle is kept so that StopTimer and the clearing of a level can end this routine.
    timerRoutine_ = StartRoutine(levelTimer_.Start(startTime));
}

void LevelControllerBase::StopTimer() {
    levelTimer_.Stop();
    StopRoutine(timerRoutine_);
}

void LevelControllerBase::OnTimeTick(int /*seconds*/) {
    // The tick's argument is ignored. Adding one lets the saved count go on from its own value
    // even when the timer itself was started from zero.
    LevelTime() += 1;
}

void LevelControllerBase::HandleLevelPrepared() {
    // The status changes before the hook because the hook may start the level. In the other order,
    // the nested Started would be overwritten by Prepared.
    ChangeLevelStatus(LevelStatus::Prepared);
    OnLevelPrepared();
}

void LevelControllerBase::HandleLevelStarted(bool isRetry) {
    // The timer starts at zero, while LevelTime() is left alone; a kind that wants a fresh count
    // resets it itself, as the endless kind does in its prepared hook.
    if (!levelTimer_.IsRunning()) StartTimer(0);
    ChangeLevelStatus(LevelStatus::Started);
    OnLevelStarted(isRetry);
}

void LevelControllerBase::HandleLevelPaused() {
    levelTimer_.Pause();
    OnLevelPaused();
}

void LevelControllerBase::HandleLevelResumed() {
    // A paused timer goes on, a stopped one starts again from the saved seconds, and a running one
    // is left alone. After a halt at 3 seconds, a resume therefore starts the timer at 3.
    if (levelTimer_.IsPaused()) {
        levelTimer_.Resume();
    } else if (!levelTimer_.IsRunning()) {
        StartTimer(LevelTime());
    }
    OnLevelResumed();
}

void LevelControllerBase::HandleLevelPreFailed(LevelPreFailReason reason) {
    // The pause event has already been handled by now, so the timer stands still when the failure
    // is reported. A fail_time reason is sent as type "fail" with detail "fail_time".
    SendRevovaZevuviLevelEvent(ProgressType::Fail, Engine::ToString(reason));
    ChangeLevelStatus(LevelStatus::PreFailed);
    OnLevelPreFailed(reason);
}

void LevelControllerBase::HandleLevelContinued() {
    ChangeLevelStatus(LevelStatus::Continued);
    OnLevelContinued();
}

void LevelControllerBase::HandleLevelFinished(bool success) {
    StopTimer();
    if (isLevelEventAlreadySentFromFinishAction_) {
        // The flag covers one finish only, so a later finish without a request reports itself
        // again.
        isLevelEventAlreadySentFromFinishAction_ = false;
    } else {
        SendRevovaZevuviLevelEvent(ProgressType::Finish,
                                   success ? ProgressDetail::success : ProgressDetail::fail);
    }
    ChangeLevelStatus(success ? LevelStatus::FinishSuccess : LevelStatus::FinishFail);
    OnLevelFinished(success);
}

void LevelControllerBase::HandleLevelHalted() {
    // A halt reports a finish but leaves the status as it was, so a started level still reads
    // Started afterwards.
    StopTimer();
    SendRevovaZevuviLevelEvent(ProgressType::Finish, ProgressDetail::fail_gameplay);
    OnLevelHalted();
}

void LevelControllerBase::HandleLevelDisposed() {
    // Runs again without harm to the sequence when a finish or halt has already stopped the timer;
    // disposal changes no status and sends no event.
    StopTimer();
    OnLevelDisposed();
}

void LevelControllerBase::HandleTutorialStepCompleted(TutorialStepName stepName) {
    SendRevovaZevuviTutorialEvent(stepName);
}

}  // namespace GameSystem::LevelSystem
