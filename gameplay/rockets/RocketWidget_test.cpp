/*
 * Plays whole levels on the fixture's clock and checks the rocket widget mainly by when things
 * happen. StartLevel sets how many rockets are owned, Activate begins the run and RunUntil moves
 * time on, while the fixture's lists gather launches, count changes, finds and run ends. Expected
 * times add up from a launch step of 0.6 s and 0.83 s from a launch to its find. Saved flags and
 * remote settings have to be in place before StartLevel.
 */
#include "gameplay/rockets/RocketWidget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/data/rewards/RewardData.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiRect.h"
#include "gameplay/level/sequential/SequentialLevel.h"
#include "gameplay/map/MapController.h"
#include "gameplay/rockets/RocketRemoteConfig.h"
#include "gameplay/rockets/RocketTestFixture.h"
#include "gameplay/rockets/RocketUIItem.h"
#include "ui/buttons/CustomButton.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

namespace {

using InputSystem::InputState;
using ::GameSystem::SaveSystem::GlobalSaveData;
using SaveSystem::RevovaZevuviSaveData;
using TutorialSystem::Adaptive::AdaptiveTutorialType;

// One frame of slack on each side of a time.
constexpr float kFrame = 0.035f;

// Accepts a time up to one slack either way, so Near(0.6f) passes 0.565 to 0.635. Inside
// ElementsAre it checks the number and order of events as well as their times.
MATCHER_P(Near, expected, "") {
    return std::fabs(arg - expected) <= kFrame;
}

class RocketWidgetTest : public Testing::RocketLevelTest {
protected:
    std::vector<MapSystem::SelectableItem*> FoundItems() const {
        std::vector<MapSystem::SelectableItem*> items;
        for (const Find& find : found) items.push_back(find.item);
        return items;
    }
    std::vector<float> FoundTimes() const {
        std::vector<float> times;
        for (const Find& find : found) times.push_back(find.at);
        return times;
    }
    float PanelX() const { return widget->view->AnchoredPosition().x; }
};

TEST_F(RocketWidgetTest, TwoOwnedRocketsLaunchAPairEachAndEndTheRunOnceWhenTheSecondLands) {
    StartLevel(2);
    // Copied before the launch, because found objects leave the map's own list and the size check
    // further down needs the earlier count.
    const std::vector<MapSystem::SelectableItem*> unfound = Map().SelectableItems();
    Activate();
    EXPECT_FLOAT_EQ(PanelX(), -120.0f);  // comes in from the mirrored place
    RunUntil(2.0f);

    EXPECT_EQ(requests, 1);
    EXPECT_THAT(launches, ::testing::ElementsAre(Near(0.0f), Near(0.6f)));
    ASSERT_EQ(countChanges.size(), 2u);
    // Each count falls 0.3 s after its launch, not with it: 0.0 + 0.3 and 0.6 + 0.3.
    EXPECT_THAT((std::vector<float>{countChanges[0].at, countChanges[1].at}),
                ::testing::ElementsAre(Near(0.3f), Near(0.9f)));
    EXPECT_EQ(countChanges[0].text, "1");
    EXPECT_EQ(countChanges[1].text, "0");
    // The cast to a reference throws when the spend carries another kind of reward, so the test
    // fails here instead of reading wrong fields.
    const auto& reward = dynamic_cast<const Data::RewardData::ConsumableRewardData&>(*lastSpend->RewardData());
    EXPECT_EQ(reward.ItemType(), Enum::ConsumableItemType::Rocket);
    EXPECT_EQ(reward.Amount(), 1);
    EXPECT_EQ(reward.CountType(), Enum::CountType::Amount);
    EXPECT_EQ(lastDiff->diffReason, Enum::DiffReason::rocket);
    EXPECT_EQ(lastDiff->diffReasonAction, Enum::DiffReasonAction::rocket_fired);

    // Each world rocket finds its object as it lands; the map counts both.
    EXPECT_THAT(FoundTimes(), ::testing::ElementsAre(Near(0.83f), Near(1.43f)));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(found[0].item->IsSelected());
    EXPECT_TRUE(found[1].item->IsSelected());
    EXPECT_EQ(Map().SelectableItems().size(), unfound.size() - 2);
    // One end for two rockets: the run closes with the second landing at 0.6 + 0.83 = 1.43 s, and
    // the first landing at 0.83 s must not close it.
    EXPECT_THAT(finished, ::testing::ElementsAre(Near(1.43f)));
    EXPECT_EQ(inputAtFinish, InputState::Started);

    // Out 0.1 s after the last pause (0.6 + 0.4), then off.
    EXPECT_EQ(widget->RocketsInFlight(), 0u);
    EXPECT_TRUE(WorldRockets().empty());
    EXPECT_FALSE(widget->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(PanelX(), -120.0f);
}

TEST_F(RocketWidgetTest, ThreeTargetsLaunchAtTheCooldownAndIconPopAndThePanelLeavesAfterTheLast) {
    StartLevel(5);
    Activate();
    float slideOutAt = -1.0f;
    // By 1.0 s the 0.3 s slide-in is long over, so the first change of x after that is the panel
    // leaving. Small steps pin that moment down.
    while (Now() < 2.5f) {
        const float x = PanelX();
        RunUntil(Now() + 0.001f);
        if (slideOutAt < 0.0f && Now() > 1.0f && PanelX() != x) slideOutAt = Now();
    }
    EXPECT_THAT(launches, ::testing::ElementsAre(Near(0.0f), Near(0.6f), Near(1.2f)));
    EXPECT_EQ(spends.size(), 3u);
    EXPECT_EQ(GlobalSaveData::Rocket->Amount(), 2);
    EXPECT_EQ(widget->countText->Text(), "2");
    // The last launch at 1.2 s, plus the 0.4 s pause, plus HideDelay of 0.1 s.
    EXPECT_THAT(slideOutAt, Near(1.7f));
    // The panel starts to leave before the last rocket lands at 1.2 + 0.83 s, so hiding must not
    // stop the landing.
    EXPECT_THAT(finished, ::testing::ElementsAre(Near(2.03f)));
}

TEST_F(RocketWidgetTest, EachRocketCancelsOnlyItsOwnStepsSoTheWorldRocketTakesOverAtHalfASecond) {
    StartLevel(1);
    Activate();
    RunUntil(0.2f);
    ASSERT_EQ(WorldRockets().size(), 1u);
    // This raw pointer is read up to 0.55 s only, before the rocket lands at 0.83 s and is
    // removed.
    RocketItem* world = WorldRockets().front();
    EXPECT_FALSE(world->IsFired());
    EXPECT_FALSE(world->visual->ActiveSelf());
    // Until it takes over it follows the widget, in front of the map.
    const Engine::Vector3 before = world->GetTransform()->Position();
    // Shifts the widget while its world rocket still waits; a larger x one frame later shows that
    // the rocket follows, with its depth unchanged.
    Engine::UI::Testing::RectOf(widget->GetGameObject())->SetAnchoredPosition({-200.0f, -700.0f});
    StepFrame();
    EXPECT_GT(world->GetTransform()->Position().x, before.x);
    EXPECT_FLOAT_EQ(world->GetTransform()->Position().z, RocketItem::Depth);

    RunUntil(0.55f);
    // The UI rocket's end at 0.5 s removed it and nothing of its partner.
    EXPECT_EQ(widget->GetComponentsInChildren<RocketUIItem>(true).size(), 0u);
    EXPECT_EQ(widget->RocketsInFlight(), 1u);
    EXPECT_TRUE(world->IsFired());
    EXPECT_TRUE(world->visual->ActiveSelf());
    RunUntil(1.0f);
    EXPECT_THAT(FoundTimes(), ::testing::ElementsAre(Near(0.83f)));
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(RocketWidgetTest, TheFirstUseWaitsForItsTutorialAboveTheOverlayAndThenLaunches) {
    RevovaZevuviSaveData::SaveAdaptiveTutorial(AdaptiveTutorialType::Rocket, false);
    StartLevel(2);
    Activate();
    RunUntil(2.0f);
    EXPECT_THAT(tutorials, ::testing::ElementsAre(AdaptiveTutorialType::Rocket));
    EXPECT_TRUE(widget->canvas->OverrideSorting());
    // Two seconds is longer than a full run with two rockets takes, so an empty record here means
    // the launch is held back, not late.
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(launches.empty());
    EXPECT_EQ(lastInput, InputState::Started);

    // The tutorial manager saves the tutorial as shown before it reports completion.
    RevovaZevuviSaveData::SaveAdaptiveTutorial(AdaptiveTutorialType::Rocket, true);
    const float completedAt = Now();
    Signals::Get<Gameplay::RocketTutorialCompleted>().Dispatch();
    EXPECT_FALSE(widget->canvas->OverrideSorting());
    // No frame passes between the signal and this check, so the request has to be made inside the
    // dispatch itself.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(widget->RocketsInFlight(), 2u);  // the first pair left at once
    Signals::Get<Gameplay::RocketTutorialCompleted>().Dispatch();  // heard once
    RunUntil(completedAt + 2.0f);
    EXPECT_EQ(requests, 1);
    EXPECT_THAT(launches, ::testing::ElementsAre(Near(completedAt + 0.6f)));
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(tutorials.size(), 1u);
}

TEST_F(RocketWidgetTest, ADisposeMidFlightDestroysTheRocketsWithoutFindingOrEndingTheRun) {
    StartLevel(3);
    Activate();
    RunUntil(0.7f);  // one world rocket flying, the second pair just left
    ASSERT_EQ(WorldRockets().size(), 2u);
    widget->Dispose();
    StepFrame();
    EXPECT_EQ(widget->RocketsInFlight(), 0u);
    EXPECT_TRUE(WorldRockets().empty());
    EXPECT_EQ(widget->GetComponentsInChildren<RocketUIItem>(true).size(), 0u);
    EXPECT_FALSE(widget->IsLaunching());
    // Runs past 0.83, 1.43 and 2.03 s, when the three landings would have come, so nothing was
    // merely postponed.
    RunUntil(3.0f);
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(spends.size(), 1u);  // only the first world rocket had left
}

TEST_F(RocketWidgetTest, RocketUsedWhileTheWidgetIsInactiveLaunchesAndUsesNothing) {
    StartLevel(2);  // opened (inactive) and prepared, never activated
    Signals::Get<Gameplay::RocketUsed>().Dispatch(Map().SelectableItems());
    StepFrames(120);
    EXPECT_EQ(widget->RocketsInFlight(), 0u);
    EXPECT_TRUE(WorldRockets().empty());
    EXPECT_TRUE(spends.empty());
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(widget->countText->Text(), "2");
}

// Switches the automatic launch off and gives a window of 4 s in which the player has to press the
// button.
class RocketPressWindowTest : public RocketWidgetTest {
protected:
    void SetUp() override {
        RocketWidgetTest::SetUp();
        RocketRemoteConfig::FireRocketOnGameStart = false;
        RocketRemoteConfig::RocketFireDuration = 4.0f;
    }
    bool Press() const { return Engine::UI::UiDriver::Click("RocketWidget").Ok(); }
    static void Touch() { Signals::Get<::Common::InputPointerDown>().Dispatch(Engine::Vector2{}); }
};

TEST_F(RocketPressWindowTest, AWindowThatRunsOutHidesTheWidgetUsesNothingAndReleasesTheCountdown) {
    StartLevel(2);
    EXPECT_TRUE(widget->timeView->GetGameObject()->ActiveSelf());
    Activate();
    RunUntil(0.05f);
    EXPECT_TRUE(widget->IsPressWindowOpen());
    // The fill runs from 0.95 down to 0.05 over 4 s, so after 0.05 s it is about 0.939.
    EXPECT_NEAR(widget->timeView->FillAmount(), 0.95f, 0.02f);
    EXPECT_TRUE(Engine::Color::Approximately(widget->timeView->Color(), Engine::Color::Green()));
    // The level holds its countdown from RocketActivated: touches do not start it meanwhile.
    Touch();
    StepFrames(3);
    EXPECT_FALSE(Level().IsTimerRunning());

    RunUntil(3.9f);
    EXPECT_NEAR(widget->timeView->FillAmount(), 0.05f + 0.9f * (0.1f / 4.0f), 0.01f);
    // Red starts after 0.7 * 4 = 2.8 s and takes 1.2 s, so 3.9 s is about 92 % of the way through
    // it.
    EXPECT_GT(widget->timeView->Color().r, 0.8f);  // turning red in the last 30 %
    EXPECT_TRUE(finished.empty());
    RunUntil(4.5f);
    // The run is ended although no rocket left, since the level's countdown waits for that end.
    EXPECT_THAT(finished, ::testing::ElementsAre(Near(4.0f)));
    EXPECT_FALSE(widget->GetGameObject()->ActiveSelf());
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(spends.empty());
    EXPECT_EQ(GlobalSaveData::Rocket->Amount(), 2);

    Touch();
    StepFrames(3);
    EXPECT_TRUE(Level().IsTimerRunning());
}

TEST_F(RocketPressWindowTest, APressInTheWindowLaunchesAndAPressWhileInputIsPausedDoesNothing) {
    StartLevel(2);
    Activate();
    RunUntil(1.0f);
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Paused);
    ASSERT_TRUE(Press());
    RunUntil(1.2f);
    // The click reached the button but must be dropped without closing the window, so that the
    // later press still counts.
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(widget->IsPressWindowOpen());

    Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Started);
    ASSERT_TRUE(Press());
    RunUntil(1.4f);
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(widget->IsPressWindowOpen());
    EXPECT_FALSE(widget->Button()->Interactable());
    // Goes beyond 4 s, where the window would have run out, to show that the press cancelled its
    // end.
    RunUntil(6.0f);
    EXPECT_EQ(launches.size(), 2u);
    EXPECT_EQ(found.size(), 2u);
    EXPECT_EQ(finished.size(), 1u);  // the landing, not the window
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::RocketSystem
