/*
 * Runs the hint manager together with a real unlock manager and checks when the feature opens.
 * Launch builds both as at application start, GrantProgress makes the unlock manager test the
 * conditions again, and unlockSignals counts the HintSystemUnlocked announcements. Remote
 * configuration and save data are set directly before a launch or between two grants, and they
 * outlive the destroyed managers within a test.
 */
#include "gameplay/hints/HintManager.h"

#include <gtest/gtest.h>

#include "core/items/LevelItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/hints/HintSaveData.h"
#include "gameplay/unlock/UnlockManager.h"

namespace GameSystem::RevovaZevuvi::HintSystem {

namespace {

using Vantor::Utils::Signals;

// The managers' initialisation on a launch: the unlock manager exists, then the hint manager registers.
class HintManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SaveSystem::GlobalSaveData::FirstOpenDate = Engine::Clock::UtcNow();
        // Subscribed before any launch, because the default conditions already unlock during
        // Initialize.
        unlocked_ = Signals::Get<::Common::HintSystemUnlocked>().Subscribe([this] { ++unlockSignals; });
    }

    // The unlock manager has to exist before Initialize, which only dispatches a signal: with
    // nobody listening, the hint manager would not be registered and its conditions would go
    // untested.
    HintManager* Launch() {
        app = Engine::GameObject::Create("AppManager");
        Engine::GameObject::Create("UnlockManager", app->GetTransform())
            ->AddComponent<UnlockSystem::UnlockManager>();
        auto* hints =
            Engine::GameObject::Create("HintManager", app->GetTransform())->AddComponent<HintManager>();
        hints->OnRemoteConfigLoaded();
        hints->Initialize();
        return hints;
    }
    static void GrantProgress() { Signals::Get<::Common::ProgressEarnedGiven>().Dispatch(nullptr, nullptr); }

    Engine::GameObject* app = nullptr;
    int unlockSignals = 0;

private:
    Engine::Subscription unlocked_;
};

TEST_F(HintManagerTest, TheDefaultConditionsUnlockOnTheFirstRunOnceAndNotAgainLater) {
    const HintManager* hints = Launch();
    EXPECT_FALSE(hints->Locked());
    EXPECT_TRUE(HintSaveData::Unlocked());
    EXPECT_EQ(unlockSignals, 1);
    GrantProgress();
    // The count would read 2 if the grant had led to another Unlock().
    EXPECT_EQ(unlockSignals, 1) << "an unlocked feature is no longer tested";

    // The next launch reads the saved flag.
    Engine::DestroyImmediate(app);
    // Only the managers were destroyed, so the saved flag is still true and the new hint manager
    // starts unlocked, without a second signal.
    Launch();
    EXPECT_EQ(unlockSignals, 1);
}

TEST_F(HintManagerTest, WhatKeepsTheFeatureLocked) {
    struct Case {
        const char* name;
        bool available;
        const char* conditions;
        bool errorLine;
    };
    const Case cases[] = {
        // Switched off: never tested again, even when the conditions are met later.
        {"unavailable", false, R"({"or":[{"and":[{"type":"0","count":0}]}]})", false},
        {"level 5 not reached", true, R"({"or":[{"and":[{"type":"0","count":5}]}]})", false},
        {"conditions that do not parse", true, R"({"or":[{"and":[)", true},
        {"conditions of the wrong shape", true, R"({"or":"level"})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Error lines of the case before would otherwise be counted for this one.
        log.Clear();
        // Both values must be in place before Launch, since the conditions are tested during
        // Initialize.
        HintRemoteConfig::HintAvailable = c.available;
        HintRemoteConfig::HintUnlockConditionJson = c.conditions;
        const HintManager* hints = Launch();
        EXPECT_TRUE(hints->Locked());
        EXPECT_EQ(hints->Available(), c.available);
        EXPECT_EQ(log.Count(Engine::LogChannel::Error) > 0, c.errorLine);
        // A second chance to unlock: neither a feature switched off nor conditions that failed to
        // parse may open on later progress.
        GrantProgress();
        EXPECT_TRUE(hints->Locked());
        EXPECT_EQ(unlockSignals, 0);
        // Removes this case's managers, so that the next grant reaches only the pair launched for
        // the next case.
        Engine::DestroyImmediate(app);
    }
}

TEST_F(HintManagerTest, TheFeatureUnlocksWhenProgressMeetsTheConditionsAndLockAndUnlockAreStored) {
    HintRemoteConfig::HintUnlockConditionJson = R"({"or":[{"and":[{"type":"0","count":3}]}]})";
    HintManager* hints = Launch();
    EXPECT_TRUE(hints->Locked());
    // Changing the level alone tests nothing; the grant that follows does, and level 3 just meets
    // a count of 3.
    SaveSystem::GlobalSaveData::Level = Items::LevelItem(3);
    GrantProgress();
    EXPECT_FALSE(hints->Locked());
    EXPECT_EQ(unlockSignals, 1);

    hints->Lock();
    EXPECT_FALSE(HintSaveData::Unlocked());
    // Still 1: Lock() stores the flag without announcing anything.
    EXPECT_EQ(unlockSignals, 1);
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::HintSystem
