/*
 * Plays levels find by find and watches the finder offer: when it slides in, how its timer drains,
 * what a press on it leads to and when it goes away. StartLevel, FindUntilLeft and Press drive the
 * widget and StepSeconds moves time on. The checks read the widget itself, the list of ads shown
 * and the recorded widgetShown, requests and used. A change of visibility adds an entry to
 * widgetShown, so the exact list also rules out a second show or hide.
 */
#include "gameplay/finder/FinderWidget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "gameplay/finder/FinderRemoteConfig.h"
#include "gameplay/finder/FinderTestScene.h"

namespace GameSystem::RevovaZevuvi::FinderSystem {
namespace {

using ::testing::ElementsAre;
using Vantor::Utils::Signals;

class FinderWidgetTest : public Testing::FinderTestScene {};

TEST_F(FinderWidgetTest, TheOfferComesAfterTheFindThatLeavesFiveAndSlidesInWithAFullTimer) {
    StartLevel();
    FindUntilLeft(6);
    EXPECT_FALSE(OfferVisible()) << "6 left";
    EXPECT_TRUE(widgetShown.empty());

    FindNext();
    EXPECT_TRUE(OfferVisible()) << "5 left";
    EXPECT_THAT(widgetShown, ElementsAre(true));
    EXPECT_FLOAT_EQ(widget->view->AnchoredPosition().x, -110.0f) << "from beyond the widget's edge";
    EXPECT_FLOAT_EQ(widget->timeView->FillAmount(), FinderWidget::TimerFullFill);
    StepSeconds(0.35f);
    EXPECT_NEAR(widget->view->AnchoredPosition().x, 110.0f, 0.01f);

    // The timer empties over the offer's 10 s, turning red over the last 3.
    StepSeconds(5.0f);
    // The timer waits for the 0.3 s slide-in: after 0.35 s and 5 s more it has run 5.05 s, which
    // gives 0.95 - 0.9 * 0.505 = 0.4955, within 0.02 of the expected 0.5.
    EXPECT_NEAR(widget->timeView->FillAmount(), 0.95f - 0.9f * 0.5f, 0.02f);
    EXPECT_EQ(widget->timeView->Color(), Engine::Color::White());
    // Now 8.55 s have run, about half way through the reddening that begins at 7 s, so green has
    // dropped while red stays full.
    StepSeconds(3.5f);
    EXPECT_GT(widget->timeView->Color().r, 0.99f);
    EXPECT_LT(widget->timeView->Color().g, 0.6f);

    // Further finds while it runs do not restart it.
    FindNext();
    EXPECT_THAT(widgetShown, ElementsAre(true));
}

TEST_F(FinderWidgetTest, AfterItsTimeOutTheOfferIsNotShownAgainInTheLevelButInTheNext) {
    StartLevel();
    FindUntilLeft(5);
    ASSERT_TRUE(OfferVisible());
    // Slide-in, the whole timer and slide-out, one after the other.
    StepSeconds(0.3f + 10.0f + 0.3f);
    EXPECT_FALSE(OfferVisible());
    EXPECT_THAT(widgetShown, ElementsAre(true, false));

    FindUntilLeft(2);
    StepSeconds(1.0f);
    EXPECT_FALSE(OfferVisible());
    EXPECT_THAT(widgetShown, ElementsAre(true, false));

    // A retry counts as a new level start, so the offer that timed out may come once more.
    StartLevel(Gameplay::GameplayStartType::Retry);
    FindUntilLeft(5);
    EXPECT_TRUE(OfferVisible());
    EXPECT_THAT(widgetShown, ElementsAre(true, false, true));
}

TEST_F(FinderWidgetTest, AnAdNotWatchedToTheEndKeepsTheOfferRunningUntilItsTimerEnds) {
    ads->SetOutcome(SDKBinding::Ads::StandInAdOutcome::closed_early);
    StartLevel();
    FindUntilLeft(5);
    StepSeconds(1.0f);
    Press();
    EXPECT_TRUE(widget->IsAdPending());
    StepSeconds(0.6f);
    EXPECT_FALSE(widget->IsAdPending());
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(OfferVisible());
    EXPECT_TRUE(widget->IsTimerRunning());

    // It can be tried again while it runs, and still hides by itself.
    Press();
    ASSERT_EQ(ads->Shows().size(), 2u);
    EXPECT_EQ(ads->Shows().back().Origin, SDKBinding::Ads::RewardedAdOrigin::finder);
    EXPECT_EQ(ads->Shows().back().ScreenId, ::UI::ScreenId::GameplayWindow);
    // The second press does not extend the timer: 1.0 + 0.6 + 9.0 = 10.6 s is exactly slide-in, 10
    // s of timer and slide-out.
    StepSeconds(9.0f);
    EXPECT_FALSE(OfferVisible());
    EXPECT_EQ(requests, 0);
}

TEST_F(FinderWidgetTest, APressOnlyCountsWhileInputIsStarted) {
    StartLevel();
    FindUntilLeft(5);
    StepSeconds(0.5f);
    for (const InputSystem::InputState state : {InputSystem::InputState::Paused, InputSystem::InputState::Finished}) {
        Signals::Get<::Common::InputStateChanged>().Dispatch(state);
        Press();
        EXPECT_FALSE(widget->IsAdPending()) << Engine::ToString(state);
    }
    // Longer than an ad takes to answer, so a press that had slipped through would show up in the
    // counts below.
    StepSeconds(1.0f);
    EXPECT_TRUE(ads->Shows().empty());
    EXPECT_EQ(requests, 0);
}

TEST_F(FinderWidgetTest, PressesBeforeTheAdAnswersAskForOneAdAndOneFinder) {
    StartLevel();
    FindUntilLeft(4);
    StepSeconds(0.5f);
    Press();
    Press();
    // The ad has not answered yet after 0.2 s, so the third press still meets a pending one.
    StepSeconds(0.2f);
    Press();
    EXPECT_EQ(ads->Shows().size(), 1u);
    StepSeconds(0.5f);
    EXPECT_EQ(requests, 1);
    EXPECT_THAT(used, ElementsAre(3u));
    // The watched ad hides the offer for the rest of the level.
    EXPECT_THAT(widgetShown, ElementsAre(true, false));
    StepSeconds(0.3f);
    EXPECT_FALSE(OfferVisible());
}

TEST_F(FinderWidgetTest, AnAnswerAfterTheLevelWasDisposedGrantsNothing) {
    StartLevel();
    FindUntilLeft(5);
    StepSeconds(0.5f);
    Press();
    // The ad is already on show here; its answer arrives during the next second, when the widget
    // has been disposed.
    widget->Dispose();
    StepSeconds(1.0f);
    EXPECT_EQ(ads->Shows().size(), 1u);
    EXPECT_EQ(requests, 0);
    EXPECT_FALSE(widget->IsAdPending());
}

}  // namespace
}  // namespace GameSystem::RevovaZevuvi::FinderSystem
