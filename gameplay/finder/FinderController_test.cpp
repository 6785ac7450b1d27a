/*
 * Steps game time through whole finder runs and compares the scene's recorded signals with the
 * reveal's known timings. A run needs a fixed order: start the level, find objects until few
 * enough are left for the offer, then Accept, which ends about when the first reveal begins. Later
 * steps are chosen to land inside a given tween or past its end. The unlock test needs no level
 * and works through the startup signal alone.
 */
#include "gameplay/finder/FinderController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/signals/catalogue/StartupSignals.h"
#include "engine/objects/Transform.h"
#include "gameplay/finder/FinderRemoteConfig.h"
#include "gameplay/finder/FinderTestScene.h"
#include "gameplay/level/framework/LevelStatus.h"
#include "gameplay/settings/GameResources.h"
#include "gameplay/settings/RevovaZevuviGameSettings.h"
#include "gameplay/unlock/UnlockManager.h"

namespace GameSystem::RevovaZevuvi::FinderSystem {
namespace {

using ::testing::ElementsAre;
using Vantor::Utils::Signals;

class FinderControllerTest : public Testing::FinderTestScene {
protected:
    // Accepts the running offer: the press, then the ad watched to its end.
    void Accept() {
        Press();
        StepSeconds(0.5f + 1.0f / 60.0f);
        // A failed assertion here leaves only this helper, not the calling test. The exact count
        // also means that a test accepting twice must reset requests in between.
        ASSERT_EQ(requests, 1);
    }
};

TEST_F(FinderControllerTest, AcceptedWithTwoLeftItRevealsBothAndTheLevelCompletesThroughTheLastFind) {
    StartLevel();
    FindUntilLeft(2);
    ASSERT_TRUE(OfferVisible()) << "offered at 5 left and still running";
    Accept();
    // FinderItemCount is 3 by default, but only two objects are left to hand over.
    EXPECT_THAT(used, ElementsAre(2u));
    EXPECT_EQ(inputStates.back(), "Paused");
    EXPECT_TRUE(finder->IsRevealing());

    // At 1.0 s the first find (0.9 s) is done and the second reveal has not begun (1.1 s). The
    // next 1.5 s pass the second find at 2.0 s and the end at 2.2 s.
    StepSeconds(1.0f);
    EXPECT_EQ(Map().SelectableItems().size(), 1u) << "one reveal of 0.9 s, then the tool shrinks";
    StepSeconds(1.5f);
    EXPECT_TRUE(Map().SelectableItems().empty());
    EXPECT_EQ(controller->CurrentLevelStatus(), LevelSystem::LevelStatus::FinishSuccess);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(inputStates.back(), "Started");
    EXPECT_FALSE(finder->IsRevealing());
}

TEST_F(FinderControllerTest, AnObjectInViewIsRevealedAtOnceOneOutOfViewAfterTheCameraMovesTo) {
    struct Case {
        const char* name;
        Engine::Vector3 at;
        float findAfter;  // seconds from the finder's start to the find
        bool cameraMoves;
    };
    FinderRemoteConfig::FinderItemCount = 1;
    for (const Case& c : {Case{"in view", {0.0f, 0.0f, 0.0f}, 0.9f, false},
                          Case{"out of view", {0.0f, 9.0f, 0.0f}, 0.6f + 0.9f, true}}) {
        SCOPED_TRACE(c.name);
        // The first case leaves two objects, so the second needs a fresh level to get down to
        // three again.
        StartLevel(Gameplay::GameplayStartType::Retry);
        FindUntilLeft(3);
        // All remaining objects move, so it does not matter which one the finder picks.
        for (MapSystem::SelectableItem* item : Map().SelectableItems()) item->GetTransform()->SetPosition(c.at);
        // Finds made on the way to three left must not count, and Accept expects requests to start
        // from zero in each case.
        findTimes.clear();
        requests = 0;
        Accept();
        const float start = Engine::Time::ScaledTime();
        // Long enough for the slower case: 0.6 s of camera wait and 1.1 s of reveal make 1.7 s.
        StepSeconds(2.5f);
        ASSERT_EQ(findTimes.size(), 1u);
        EXPECT_NEAR(findTimes[0] - start, c.findAfter, 0.05f);
        EXPECT_EQ(Engine::Camera::Main()->GetTransform()->Position().y > 0.5f, c.cameraMoves);
        EXPECT_EQ(completions, 1);
        completions = 0;
    }
}

TEST_F(FinderControllerTest, TheToolStandsBesideTheObjectOnTheSideTowardsTheCentre) {
    const auto settings = ::GameSystem::Common::GameResources::GameSettings();
    FinderRemoteConfig::FinderItemCount = 1;
    StartLevel();
    FindUntilLeft(3);
    Accept();
    // The pop ends at 0.3 s and the first turn at 0.6 s, so 0.45 s falls midway through the turn
    // from 90 to 0 degrees.
    StepSeconds(0.45f);
    // The level's objects lie at the centre (x 0, not right of it): the tool comes from the right, turned.
    EXPECT_TRUE(finder->tool->GetGameObject()->ActiveSelf());
    EXPECT_LT((finder->tool->Position() - settings->FinderRightOffset()).Magnitude(), 1e-4f);
    const float turn = finder->tool->EulerAngles().z;
    EXPECT_TRUE(turn > 1.0f && turn < 89.0f) << turn << ": turning back up";
    EXPECT_GT(finder->tool->LocalScale().x, 0.0f);
    // 1.25 s in all, past the end of the shrink at 1.1 s.
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(finder->tool->LocalScale().x, 0.0f) << "shrunk away after the find";
}

TEST_F(FinderControllerTest, EveryRevealPopsTheToolFromItsRestingScale) {
    StartLevel();
    FindUntilLeft(3);
    Accept();
    for (int reveal = 0; reveal < 3; ++reveal) {
        SCOPED_TRACE(reveal);
        // Half of the 0.3 s pop, where the scale lies between 1 and the resting 0.6. The rest of
        // the 1.1 s then brings the loop to the same point of the next reveal.
        StepSeconds(0.15f);
        EXPECT_GT(finder->tool->LocalScale().x, FinderController::DefaultToolScale);
        EXPECT_LT(finder->tool->LocalScale().x, 1.0f);
        StepSeconds(1.1f - 0.15f);
    }
    StepSeconds(0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(FinderControllerTest, ALevelDisposedDuringTheRevealFindsNothingMore) {
    StartLevel();
    FindUntilLeft(3);
    Accept();
    // Before the first find at 0.9 s. The 3 s that follow would outlast all three reveals, which
    // take 3.3 s together.
    StepSeconds(0.5f);
    finder->Dispose();
    findTimes.clear();
    StepSeconds(3.0f);
    EXPECT_TRUE(findTimes.empty());
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(finder->tool->GetGameObject()->ActiveSelf());
}

TEST_F(FinderControllerTest, TheFinderUnlocksFromLevelEight) {
    Engine::GameObject::Create("UnlockManager")->AddComponent<UnlockSystem::UnlockManager>();
    for (const int64_t level : {7, 8}) {
        SCOPED_TRACE(level);
        // The scene's setup unlocks the finder, so each pass has to lock it before the startup
        // signal makes it register again.
        FinderSaveData::SetUnlocked(false);
        SetLevelNumber(level);
        Signals::Get<::Common::AllManagersInitialized>().Dispatch();
        EXPECT_EQ(finder->Locked(), level < 8);
    }
}

}  // namespace
}  // namespace GameSystem::RevovaZevuvi::FinderSystem
