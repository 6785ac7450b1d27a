#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/data/gameplay/LevelBaseType.h"
#include "core/data/gameplay/ProgressDetail.h"
#include "core/time/CustomTimer.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/objects/Component.h"
#include "gameplay/Forward.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/level/framework/LevelControllerProperties.h"
#include "gameplay/level/framework/LevelPreFailReason.h"
#include "gameplay/level/framework/LevelProperties.h"
#include "gameplay/level/framework/LevelStatus.h"
#include "gameplay/level/framework/ProgressType.h"
#include "gameplay/tutorial/TutorialStepName.h"

namespace GameSystem::LevelSystem {

class LevelBase;

// One per level kind, living as long as the game scene: builds a level instance from its template for
// each start request, keeps the level's status, counts the seconds played and sends the level and
// tutorial analytics events.
//
// A kind that overrides one overload of SendRevovaZevuviLevelEvent or SendRevovaZevuviTutorialEvent
// writes `using LevelControllerBase::SendRevovaZevuviLevelEvent;` to keep the others visible.
class LevelControllerBase : public Engine::Component {
public:
    using TutorialStepName = RevovaZevuvi::TutorialSystem::TutorialStepName;

    // Scene settings.
    bool TestMode() const { return testMode_; }
    const std::string& TestLevelId() const { return testLevelId_; }
    void SetTestSettings(bool testMode, std::string testLevelId);
    const std::string& LevelTemplate() const { return levelTemplate_; }
    void SetLevelTemplate(std::string templateName) { levelTemplate_ = std::move(templateName); }

    bool IsActive() const { return isActive_; }
    void SetControllerActive(bool active) { isActive_ = active; }
    const std::string& LevelID() const { return levelId_; }
    const std::string& LevelSessionID() const { return levelSessionId_; }
    LevelStatus CurrentLevelStatus() const { return currentLevelStatus_; }
    // Raised after every status change, with the new status.
    Engine::Event<LevelStatus>& LevelStatusChanged() { return levelStatusChanged_; }
    // The level instance, or null.
    LevelBase* ActiveLevel() const { return activeLevel_; }
    const std::shared_ptr<Gameplay::GameplayStartActionData>& ActiveGameplayData() const {
        return activeGameplayData_;
    }
    const Utils::CustomTimer& LevelTimer() const { return levelTimer_; }

    virtual LevelSystem::LevelBaseType LevelBaseType() const = 0;
    // The seconds played on the current level, a member of the kind's save record.
    virtual int32_t& LevelTime() = 0;
    virtual std::shared_ptr<ILevelProperties> ActiveLevelProperties() const = 0;
    std::shared_ptr<ILevelProperties> GetLevelProperties() const { return ActiveLevelProperties(); }
    virtual void InitializeController() = 0;
    // Clears the old level, then builds, prepares and (through the kind's prepared hook) starts the new
    // one: the status has passed Prepared and reached Started when this returns.
    virtual void PrepareAndStartLevel(std::shared_ptr<Gameplay::GameplayStartActionData> data);
    // Disposes and destroys the level instance, if any, and resets the timer.
    virtual void ClearActiveLevelIfExists();
    virtual std::string DetermineLevelID(bool isRetry) = 0;
    // Builds the kind's properties record and hands it to the level instance.
    virtual void SetLevelProperties() = 0;
    virtual void OnGameplayStartAction(std::shared_ptr<Gameplay::GameplayStartActionData> data);

    // Sends the finish analytics event with the request's detail, then finishes the level, so the finish
    // is reported once. Throws std::logic_error when there is no level instance.
    void OnGameplayFinishAction(const std::shared_ptr<Gameplay::GameplayFinishActionData>& data);
    // A failure resets the level's saved data; any other detail pauses the level. The instance stays
    // until the next start request. Without a level instance nothing happens.
    void OnGameplayHomeAction(const std::shared_ptr<Gameplay::GameplayHomeActionData>& data);

protected:
    virtual void OnLevelPrepared() {}
    virtual void OnLevelStarted(bool /*isRetry*/) {}
    virtual void OnLevelPaused() {}
    virtual void OnLevelResumed() {}
    virtual void OnLevelPreFailed(LevelPreFailReason /*reason*/) {}
    virtual void OnLevelContinued() {}
    virtual void OnLevelFinished(bool /*success*/) {}
    virtual void OnLevelHalted() {}
    virtual void OnLevelDisposed() {}

    // Every overload ends in the (text, text) one, which does nothing here; a kind that reports
    // levels overrides it. Types and enum details are sent as lower-cased member names.
    virtual void SendRevovaZevuviLevelEvent(ProgressType progressType, ProgressDetail progressDetail);
    virtual void SendRevovaZevuviLevelEvent(ProgressType progressType, const std::string& progressDetail);
    virtual void SendRevovaZevuviLevelEvent(const std::string& progressType, ProgressDetail progressDetail);
    virtual void SendRevovaZevuviLevelEvent(const std::string& progressType,
                                            const std::string& progressDetail);
    // Nothing for `none`; otherwise the step's number and lower-cased name.
    virtual void SendRevovaZevuviTutorialEvent(TutorialStepName stepName);
    // Sends the "gameplay" tutorial event; a failure is logged, never thrown.
    virtual void SendRevovaZevuviTutorialEvent(int step, const std::string& stepName);

    // Value first, then LevelStatusChanged.
    void ChangeLevelStatus(LevelStatus status);
    void SetLevelSessionID(std::string sessionId) { levelSessionId_ = std::move(sessionId); }
    Utils::CustomTimer& MutableLevelTimer() { return levelTimer_; }
    // The level instance; without one, throws std::logic_error naming the operation.
    LevelBase& RequireActiveLevel(const char* operation) const;

private:
    // Subscribes (or unsubscribes) the timer tick and the ten level events.
    void HandleLevelEvents(bool subscribe);
    // The timer's routine is ended with it: a timer stopped and started again in one frame would
    // otherwise count with two routines.
    void StartTimer(int startTime);
    void StopTimer();

    void OnTimeTick(int seconds);
    void HandleLevelPrepared();
    void HandleLevelStarted(bool isRetry);
    void HandleLevelPaused();
    void HandleLevelResumed();
    void HandleLevelPreFailed(LevelPreFailReason reason);
    void HandleLevelContinued();
    void HandleLevelFinished(bool success);
    void HandleLevelHalted();
    void HandleLevelDisposed();
    void HandleTutorialStepCompleted(TutorialStepName stepName);

    bool testMode_ = false;
    std::string testLevelId_;
    std::string levelTemplate_;
    bool isActive_ = false;
    std::string levelId_;
    std::string levelSessionId_;
    LevelStatus currentLevelStatus_ = LevelStatus::None;
    Engine::Event<LevelStatus> levelStatusChanged_;
    Utils::CustomTimer levelTimer_;
    Engine::RoutineHandle timerRoutine_;
    std::shared_ptr<Gameplay::GameplayStartActionData> activeGameplayData_;
    LevelBase* activeLevel_ = nullptr;
    bool isLevelEventAlreadySentFromFinishAction_ = false;
    std::vector<Engine::Subscription> levelSubscriptions_;
};

// A level controller kind with controller properties record T, and the queries other systems ask it.
template <class T>
class LevelControllerBaseOf : public LevelControllerBase {
public:
    const T& Properties() const { return properties_; }

    // Takes the start request's retry flag.
    virtual void SetControllerProperties(const std::shared_ptr<Gameplay::GameplayStartActionData>& data) = 0;
    virtual std::shared_ptr<LevelDataSO> GetCurrentLevelData() = 0;
    virtual std::shared_ptr<LevelDataSO> GetPreviousLevelData() = 0;
    virtual bool IsLevelCompleted(const std::string& levelId) = 0;
    // The hidden object view with that id, or null.
    virtual RevovaZevuvi::MapSystem::SelectableItem* GetSelectableItem(const std::string& itemId) = 0;
    virtual std::string GetLevelId(int levelIndex) = 0;
    virtual std::vector<std::string> GetLevelIds(int startingLevelIndex, int levelCount) = 0;
    virtual bool IsLevelIndexLooped(int levelIndex) = 0;

protected:
    explicit LevelControllerBaseOf(T properties) : properties_(std::move(properties)) {}
    T& MutableProperties() { return properties_; }

private:
    T properties_;
};

// The controller form the level manager keeps.
using LevelController = LevelControllerBaseOf<LevelControllerProperties>;

}  // namespace GameSystem::LevelSystem
