/*
 * Supplies a level, its properties and a controller that record calls instead of playing anything.
 * The controller names the level's template, hands the level its properties, and starts it as soon
 * as it is prepared. Both sides append to the same list, so a test can check how level hooks and
 * controller hooks interleave. The template has to be registered separately from constructing a
 * controller.
 */
#pragma once

// A level kind for tests of the level framework and the gameplay manager: its level and controller
// write every hook, analytics event and status change into one journal, in order.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data/gameplay/GameplayStartActionData.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "gameplay/level/framework/LevelBase.h"
#include "gameplay/level/framework/LevelControllerBase.h"

namespace GameSystem::LevelSystem::Testing {

// The static inside an inline function is one list for the whole program. Entries pile up across
// tests until a caller empties it through the returned reference.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

inline void Note(std::string entry) {
    Journal().push_back(std::move(entry));
}

class RecordingLevelProperties final : public ALevelProperties {
public:
    RecordingLevelProperties(std::shared_ptr<LevelDataSO> levelData, bool isRetry)
        : ALevelProperties(std::move(levelData), isRetry) {}
    // Fixed to Sequential, even when the controller that made this record was built with another
    // kind.
    LevelSystem::LevelBaseType LevelBaseType() const override {
        return LevelSystem::LevelBaseType::Sequential;
    }
};

class RecordingLevel final : public LevelBaseOf<RecordingLevelProperties> {
public:
    static constexpr const char* kTemplate = "RecordingLevel";

    // Registers a factory under the name RecordingController passes to SetLevelTemplate; each call
    // of the factory builds a new object carrying its own RecordingLevel.
    static void RegisterTemplate() {
        Engine::Templates::Register(kTemplate, [] {
            Engine::GameObject* root = Engine::GameObject::Create(kTemplate);
            root->AddComponent<RecordingLevel>();
            return root;
        });
    }

    LevelSystem::LevelBaseType LevelBaseType() const override {
        return LevelSystem::LevelBaseType::Sequential;
    }
    void ResetLevelData() override { Note("ResetLevelData"); }

    using LevelBase::FireTutorialStepCompleted;

protected:
    void OnPrepareLevel() override { Note("OnPrepareLevel"); }
    // The retry flag goes into the entry text, so a test can tell that it travelled from the start
    // request to the level.
    void OnStartLevel(bool isRetry) override { Note(isRetry ? "OnStartLevel(retry)" : "OnStartLevel"); }
    void OnPauseLevel() override { Note("OnPauseLevel"); }
    void OnResumeLevel(bool timerStart) override {
        Note(timerStart ? "OnResumeLevel(timer)" : "OnResumeLevel");
    }
    void OnPreFailLevel() override { Note("OnPreFailLevel"); }
    void OnContinueLevel() override { Note("OnContinueLevel"); }
    void OnFinishLevel(bool success) override {
        Note(success ? "OnFinishLevel(true)" : "OnFinishLevel(false)");
    }
    void OnHaltLevel() override { Note("OnHaltLevel"); }
    void OnDisposeLevel() override { Note("OnDisposeLevel"); }
};

// Starts its level from the prepared hook and continues it on a Continue request, as a playing kind
// does. Its hooks note "controller." entries; its analytics events note "event:<type>:<detail>".
class RecordingController final : public LevelController {
public:
    // The kind given here is what LevelBaseType reports, and so what LevelManager matches a start
    // request against. Two controllers built with the same kind make that match fail.
    explicit RecordingController(LevelSystem::LevelBaseType kind = LevelSystem::LevelBaseType::Sequential)
        : LevelControllerBaseOf(LevelControllerProperties(kind)) {
        SetLevelTemplate(RecordingLevel::kTemplate);
    }

    // Public so that a test can swap the data between starts; a level that already has its
    // properties keeps the pointer it was given.
    std::shared_ptr<LevelDataSO> levelData = std::make_shared<LevelDataSO>();
    // Returned for every ID query, whatever the retry flag or level index.
    std::string nextLevelId = "T1-1";
    int32_t seconds = 0;

    LevelSystem::LevelBaseType LevelBaseType() const override { return Properties().LevelBaseType(); }
    // Hands out a reference to the public field, so a write through it shows up in seconds, and a
    // test can also set the time directly.
    int32_t& LevelTime() override { return seconds; }
    std::shared_ptr<ILevelProperties> ActiveLevelProperties() const override {
        // With no active level the cast gives null, and the result is then an empty pointer rather
        // than a failure.
        auto* level = dynamic_cast<RecordingLevel*>(ActiveLevel());
        return level != nullptr ? level->Properties() : nullptr;
    }
    void InitializeController() override { Note("controller.InitializeController"); }
    std::string DetermineLevelID(bool /*isRetry*/) override { return nextLevelId; }
    void SetLevelProperties() override {
        // Needs an active level, and the reference cast throws std::bad_cast if that level is not
        // a RecordingLevel. The retry flag is copied here, so SetControllerProperties must have
        // run earlier, as LevelManager does before each start.
        dynamic_cast<RecordingLevel&>(*ActiveLevel())
            .SetProperties(std::make_shared<RecordingLevelProperties>(levelData, Properties().IsRetry()));
    }
    void OnGameplayStartAction(std::shared_ptr<Gameplay::GameplayStartActionData> data) override {
        // Continue acts on the level already in play; a Retry takes the other branch and prepares
        // a level like a fresh start.
        if (data->StartType() == Gameplay::GameplayStartType::Continue) {
            RequireActiveLevel("A Continue request").ContinueLevel();
        } else {
            PrepareAndStartLevel(std::move(data));
        }
    }

    void SetControllerProperties(const std::shared_ptr<Gameplay::GameplayStartActionData>& data) override {
        // Overwritten on every request, so a Continue after a Retry sets the flag back to false.
        MutableProperties().SetIsRetry(data->StartType() == Gameplay::GameplayStartType::Retry);
    }
    std::shared_ptr<LevelDataSO> GetCurrentLevelData() override { return levelData; }
    std::shared_ptr<LevelDataSO> GetPreviousLevelData() override { return nullptr; }
    bool IsLevelCompleted(const std::string& /*levelId*/) override { return false; }
    RevovaZevuvi::MapSystem::SelectableItem* GetSelectableItem(const std::string& /*itemId*/) override {
        return nullptr;
    }
    std::string GetLevelId(int /*levelIndex*/) override { return nextLevelId; }
    // Yields an empty list whatever count is asked for.
    std::vector<std::string> GetLevelIds(int /*startingLevelIndex*/, int /*levelCount*/) override {
        return {};
    }
    // The limit is exclusive: index 100 gives false and 101 gives true.
    bool IsLevelIndexLooped(int levelIndex) override { return levelIndex > 100; }

    using LevelControllerBase::SendRevovaZevuviLevelEvent;

protected:
    void OnLevelPrepared() override {
        // Noted before StartLevel, so this entry comes ahead of those the start itself adds.
        Note("controller.OnLevelPrepared");
        ActiveLevel()->StartLevel(Properties().IsRetry());
    }
    void OnLevelStarted(bool /*isRetry*/) override { Note("controller.OnLevelStarted"); }
    void OnLevelPaused() override {
        // Reads the timer at the moment of the hook, so the entry shows whether the timer was
        // already paused when the controller was told.
        Note(LevelTimer().IsPaused() ? "controller.OnLevelPaused(timer paused)" : "controller.OnLevelPaused");
    }
    void OnLevelResumed() override { Note("controller.OnLevelResumed"); }
    void OnLevelPreFailed(LevelPreFailReason /*reason*/) override { Note("controller.OnLevelPreFailed"); }
    void OnLevelContinued() override { Note("controller.OnLevelContinued"); }
    void OnLevelFinished(bool /*success*/) override { Note("controller.OnLevelFinished"); }
    void OnLevelHalted() override { Note("controller.OnLevelHalted"); }
    void OnLevelDisposed() override { Note("controller.OnLevelDisposed"); }
    // Writes both strings unchanged and does not call the base version. For example, "x" and "y"
    // are noted as "event:x:y".
    void SendRevovaZevuviLevelEvent(const std::string& progressType,
                                    const std::string& progressDetail) override {
        Note("event:" + progressType + ":" + progressDetail);
    }
};

}  // namespace GameSystem::LevelSystem::Testing
