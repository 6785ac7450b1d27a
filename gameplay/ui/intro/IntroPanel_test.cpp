/*
 * Plays the intro inside a whole gameplay window and checks it by stepping time and counting
 * recorded events: the intro's start, ReadyToGameplay and the start of input. Saved targets and
 * the level number must be set before the level starts, because the intro reads them while the
 * level is prepared. Several tests step well past the expected end, so that a callback that should
 * have been stopped has time to show up as a second event.
 */
#include "gameplay/ui/intro/IntroPanel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/items/LevelItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiRect.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/ui/intro/IntroWidget.h"
#include "gameplay/ui/widgets/TargetWidget.h"
#include "gameplay/ui/window/GameplayWindowTestScene.h"
#include "ui/buttons/CustomButton.h"

namespace GameSystem::RevovaZevuvi::UI {

namespace {

using SaveSystem::RevovaZevuviSaveData;
using Vantor::Utils::Signals;

// The intro inside the committed gameplay window, started by the transition of a level with the
// given targets.
class IntroPanelTest : public ::UI::Windows::Gameplay::Testing::GameplayWindowTestScene {
protected:
    // With every type already met there is no badge, the wait is the short one and taps can skip
    // the intro.
    void IntroduceAll() {
        for (const ObjectType type : {ObjectType::Zibbet, ObjectType::Cat, ObjectType::Frog})
            RevovaZevuviSaveData::SaveTarget(type, true);
    }
    // Starts the level and steps until the transition has started the intro.
    void StartIntro(Counts counts = {{ObjectType::Zibbet, 3}, {ObjectType::Cat, 2}}) {
        StartLevel(std::move(counts));
        // A failed ASSERT leaves only this helper, not the test that called it. Times in the tests
        // count from this point.
        ASSERT_TRUE(StepUntil([&] { return Count("intro") == 1; }, 1.0f));
    }
    IntroWidget& Card(ObjectType type) const {
        for (IntroWidget* card : Intro().inTargets)
            if (card->targetObjectType == type) return *card;
        // Ends the test as failed, where a null card would crash it.
        throw std::out_of_range("no card");
    }
    // Animate switches the grid off and only the next preparation or intro switches it on, so this
    // stays true after the cards land. False at the end of a test means that no flight took place.
    bool Flying() const { return !Intro().inTargetView->Enabled(); }
    testing::AssertionResult TapBackground() {
        const auto result = Engine::UI::UiDriver::Click("IntroPanel/Background");
        if (!result) return testing::AssertionFailure() << result.error;
        // These two frames add about 0.03 s to a test's timeline.
        StepFrames(2);
        return testing::AssertionSuccess();
    }
};

// Only two of the cards have a target in this level, so both the grid spacing and the icon layout
// must come from the entries for 2.
TEST_F(IntroPanelTest, TwoTypesShowTwoCardsLaidOutForTwoAndFlyOneAfterTheOther) {
    IntroduceAll();
    StartIntro();
    EXPECT_TRUE(Card(ObjectType::Zibbet).GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Card(ObjectType::Cat).GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Card(ObjectType::Frog).GetGameObject()->ActiveSelf());
    EXPECT_EQ(Card(ObjectType::Zibbet).targetCountText->Text(), "0/3");
    EXPECT_EQ(Card(ObjectType::Cat).targetCountText->Text(), "0/2");
    const auto spacing = Intro().inTargetView->Spacing();
    EXPECT_FLOAT_EQ(spacing.x, 80.0f) << "the entry for 2 cards";
    const auto* icon = static_cast<Engine::UI::UiRect*>(Card(ObjectType::Cat).icons[0]->GetTransform());
    EXPECT_FLOAT_EQ(icon->AnchoredPosition().y, 24.0f);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.25f);
    EXPECT_FLOAT_EQ(Intro().WaitTimeOfLevel(), IntroPanel::WaitTime);
    EXPECT_FALSE(Intro().IsAnyNewTargetExist());

    ASSERT_TRUE(StepUntil([&] { return Flying(); }, 3.0f));
    // Taken on the frame in which the flight starts, before the path tweens have moved a card.
    const auto zibbetStart = Card(ObjectType::Zibbet).GetTransform()->Position();
    const auto catStart = Card(ObjectType::Cat).GetTransform()->Position();
    StepFrame();  // 1/60 s: within the second card's 0.025 s delay
    EXPECT_NE(Card(ObjectType::Zibbet).GetTransform()->Position(), zibbetStart);
    EXPECT_EQ(Card(ObjectType::Cat).GetTransform()->Position(), catStart);
    // Two frames make 0.033 s, now past the 0.025 s delay.
    StepFrame();
    EXPECT_NE(Card(ObjectType::Cat).GetTransform()->Position(), catStart);

    ASSERT_TRUE(StepUntil([&] { return Count("ready") == 1; }, 4.0f));
    // A flight lasts at most 0.6 s and HideDelay is 0.3 s, so one more second covers the landing
    // however soon the zoom ended.
    StepSeconds(1.0f);
    EXPECT_FALSE(Card(ObjectType::Zibbet).GetGameObject()->ActiveSelf()) << "landed and hidden";
    EXPECT_TRUE(window->GetTargetWidget(ObjectType::Zibbet)->container->ActiveSelf());
    EXPECT_EQ(Count("ready"), 1);
    EXPECT_EQ(Count("input Started"), 1);
}

TEST_F(IntroPanelTest, OnLevelOneTheIntroWaitsHalfASecondShowsNoBadgeAndStillRecordsTheTypes) {
    ::GameSystem::SaveSystem::GlobalSaveData::Level = Items::LevelItem(1);
    RevovaZevuviSaveData::IsTutorialCompleted = true;
    StartIntro();
    EXPECT_FLOAT_EQ(Intro().StartDelayOfLevel(), IntroPanel::FirstLevelStartDelay);
    EXPECT_FALSE(Card(ObjectType::Zibbet).newTargetView->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Intro().IsAnyNewTargetExist());
    EXPECT_TRUE(RevovaZevuviSaveData::IsTargetFounded(ObjectType::Zibbet));
    EXPECT_TRUE(RevovaZevuviSaveData::IsTargetFounded(ObjectType::Cat));
    // The level has no target of this type, so its card was never given data and nothing was
    // recorded.
    EXPECT_FALSE(RevovaZevuviSaveData::IsTargetFounded(ObjectType::Frog));

    const Engine::UI::Image& background = *Intro().backgroundImage;
    // 0.45 s is just short of the 0.5 s start delay.
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(background.Color().a, 0.0f) << "still waiting";
    // At 0.6 s the fade has run for 0.1 of its 0.3 s, which gives an alpha of about 0.25.
    StepSeconds(0.15f);
    EXPECT_GT(background.Color().a, 0.0f);
}

TEST_F(IntroPanelTest, ANewTypeShowsItsBadgeWaitsASecondAndIgnoresTaps) {
    // Leaves Cat as the only type not met yet.
    RevovaZevuviSaveData::SaveTarget(ObjectType::Zibbet, true);
    StartIntro();
    EXPECT_TRUE(Card(ObjectType::Cat).newTargetView->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Card(ObjectType::Zibbet).newTargetView->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Intro().IsAnyNewTargetExist());
    EXPECT_FLOAT_EQ(Intro().WaitTimeOfLevel(), IntroPanel::NewTargetWaitTime);
    // Recorded as soon as the badge is shown, so the next level no longer treats the type as new.
    EXPECT_TRUE(RevovaZevuviSaveData::IsTargetFounded(ObjectType::Cat));

    // Past the 0.3 s prepare delay, so the tap below can only be refused because of the new type.
    StepSeconds(0.5f);
    ASSERT_TRUE(Intro().IsPrepared());
    ASSERT_TRUE(TapBackground());
    EXPECT_TRUE(Intro().background->GetGameObject()->ActiveSelf()) << "the tap is ignored";
    EXPECT_FALSE(Flying());
    StepSeconds(1.15f);  // 1.7 s into the intro: with 0.7 s on the cards they would fly from 1.55 s
    EXPECT_FALSE(Flying()) << "the cards wait a second";
    // With one second on the cards the flight is due at 0.1 + 0.35 + 1.0 + 0.2 + 0.2 = 1.85 s,
    // inside this window.
    ASSERT_TRUE(StepUntil([&] { return Flying(); }, 0.5f));
    ASSERT_TRUE(StepUntil([&] { return Count("ready") == 1; }, 4.0f));
}

TEST_F(IntroPanelTest, ATapSkipsToTheZoomRunningTheStripsSlideOnceAndReadyAfterTheZoom) {
    IntroduceAll();
    StartIntro();
    auto* zibbet = window->GetTargetWidget(ObjectType::Zibbet);
    StepSeconds(0.2f);
    EXPECT_FALSE(zibbet->container->ActiveSelf()) << "the intro hid the HUD's count";
    // Comes at 0.2 s, before the 0.3 s prepare delay is over.
    ASSERT_TRUE(TapBackground());
    EXPECT_TRUE(Intro().background->GetGameObject()->ActiveSelf()) << "not before the prepare delay";

    // The clock is now at about 0.2 + 0.03 + 0.15 = 0.38 s, so the next tap counts.
    StepSeconds(0.15f);
    ASSERT_TRUE(TapBackground());
    EXPECT_FALSE(Intro().background->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(zibbet->container->ActiveSelf());
    EXPECT_EQ(Count("ready"), 0) << "after the zoom";
    ASSERT_TRUE(StepUntil([&] { return Count("ready") == 1; }, 4.0f));
    // Time enough for a sequence that had not been killed to reach its flight at 1.55 s and send a
    // second ready.
    StepSeconds(3.0f);
    EXPECT_EQ(Count("ready"), 1);
    EXPECT_EQ(Count("input Started"), 1);
    EXPECT_FALSE(Flying()) << "the tap ends the intro without the flight";
}

// A tap while the cards fly (the title closed and the strip's slide already ran) must not slide the
// strip again: a second rocket check would start input under the rocket tutorial.
TEST_F(IntroPanelTest, ATapAfterTheTitleClosedDoesNotRunTheStripsSlideAgain) {
    IntroduceAll();
    StartIntro();
    ASSERT_TRUE(StepUntil([&] { return Flying(); }, 3.0f));
    // The background stays on until the zoom ends, which is what lets a tap arrive during the
    // flight.
    ASSERT_TRUE(Intro().background->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(TapBackground());
    ASSERT_TRUE(StepUntil([&] { return Count("ready") == 1; }, 4.0f));
    StepSeconds(2.0f);
    // The slide-in action was used up when the title closed, so the tap finds none to run; the
    // completion already under way keeps ready at one.
    EXPECT_EQ(Count("input Started"), 1);
    EXPECT_EQ(Count("ready"), 1);
}

// A layout without an entry for the level's number of cards keeps the last layout, with an error
// line; the level's other listeners still hear that it was prepared.
TEST_F(IntroPanelTest, AMissingLayoutEntryKeepsTheLayoutAndThePreparationGoesOn) {
    ::UI::Windows::Gameplay::GameplayWindowLayout layout = ::UI::Windows::Gameplay::GameplayWindowLayout::Load();
    // Removed before the screens are built, because the panel takes its own copy of the spacing
    // when it is built.
    layout.spacingData.erase(3);
    layout.widgetTransforms.erase(3);
    BuildScreens(&layout);
    int laterListeners = 0;
    subscriptions.push_back(Signals::Get<Gameplay::GameplayPrepared>().Subscribe(
        [&](std::shared_ptr<Gameplay::GameplayStartActionData>) { ++laterListeners; }));
    IntroduceAll();
    StartLevel({{ObjectType::Zibbet, 3}, {ObjectType::Cat, 2}});  // laid out for 2
    StartLevel({{ObjectType::Zibbet, 3}, {ObjectType::Cat, 2}, {ObjectType::Frog, 1}});
    // One for each StartLevel: the missing entries stopped neither preparation.
    EXPECT_EQ(laterListeners, 2);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "no grid spacing for 3 cards"));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "no icon layout for 3 cards"));
    EXPECT_FLOAT_EQ(Intro().inTargetView->Spacing().x, 80.0f) << "the spacing for 2 stays";
    const auto* icon = static_cast<Engine::UI::UiRect*>(Card(ObjectType::Frog).icons[0]->GetTransform());
    // Frog was hidden in the first level but still got the layout for 2, since the layout goes to
    // hidden cards as well.
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.25f);
    EXPECT_TRUE(Card(ObjectType::Frog).GetGameObject()->ActiveSelf());
}

// The level restarted mid-intro opens once, by its own transition; the old intro stays stopped.
TEST_F(IntroPanelTest, ARestartDuringTheIntroOpensTheLevelOnce) {
    // No type is saved here, so the first intro would fly its cards at 1.85 s; the restart comes
    // at 0.5 s, well before that.
    StartIntro();
    StepSeconds(0.5f);
    StartLevel();
    ASSERT_TRUE(StepUntil([&] { return Count("ready") == 1; }, 4.0f));
    // Longer than a whole intro, so an old sequence still running would have added its own ready.
    StepSeconds(5.0f);
    EXPECT_EQ(Count("ready"), 1);
}

TEST_F(IntroPanelTest, KillingTheWindowStopsTheIntro) {
    IntroduceAll();
    StartIntro();
    StepSeconds(0.5f);
    window->KillWindow();
    EXPECT_FALSE(Intro().background->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Intro().inTargetView->GetGameObject()->ActiveSelf());
    // Far beyond the 1.55 s at which the slide-in would have run, so both zeros show that killing
    // drops the pending action instead of running it early.
    StepSeconds(5.0f);
    EXPECT_EQ(Count("ready"), 0);
    EXPECT_EQ(Count("input Started"), 0);
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::UI
