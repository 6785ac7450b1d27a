/*
 * Drives the combo views through the signals the counter would send and checks what stands on
 * screen as frames pass. The base fixture supplies the settings and records tutorial questions and
 * rocket launches. The cases cover the three view kinds alone, a number followed by a text, late
 * tutorial answers, pool limits and the end of a level. Step lengths are chosen to fall between
 * two phases of an animation, so changed durations need changed steps.
 */
#include "gameplay/combo/ComboVisualController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/pools/Pools.h"
#include "engine/random/Random.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/combo/ComboRemoteConfig.h"
#include "gameplay/combo/ComboTestFixture.h"

namespace GameSystem::RevovaZevuvi::ComboSystem::Testing {

namespace {

using ::testing::IsEmpty;
using ::UI::Windows::Gameplay::ComboUISystem::ComboNumber;
using ::UI::Windows::Gameplay::ComboUISystem::ComboRocketView;
using ComboVisualSystem::ComboText;
using Vantor::Utils::Signals;

class ComboVisualControllerTest : public ComboTest {
protected:
    void SetUp() override {
        ComboTest::SetUp();
        visuals->Prepare();  // the views alone: requests come straight from the tests
    }

    // Views of a template on screen (out of their pools), oldest first.
    template <class View>
    static std::vector<View*> OnScreen(const char* name) {
        std::vector<View*> views;
        // Idle views hang below their pool's root, so a search of the scene's root objects finds
        // just the ones handed out.
        for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->ActiveSelf() && !root->IsDestroyRequested() && root->Name() == name)
                views.push_back(root->GetComponent<View>());
        return views;
    }
    static std::vector<ComboText*> Texts() { return OnScreen<ComboText>("ComboText"); }
    static std::vector<ComboNumber*> Numbers() { return OnScreen<ComboNumber>("ComboNumber"); }
    static std::vector<ComboRocketView*> RocketViews() { return OnScreen<ComboRocketView>("ComboRocketView"); }

    static void RequestText(int32_t combo, Engine::Vector3 at, ObjectType type, bool showNumber) {
        Signals::Get<Gameplay::ComboTextRequested>().Dispatch(combo, at, type, showNumber);
    }
    static void RequestNumber(int32_t combo, Engine::Vector3 at) {
        Signals::Get<Gameplay::ComboNumberRequested>().Dispatch(combo, at);
    }
    static void RequestRocket(Engine::Vector3 at) { Signals::Get<Gameplay::ComboTextToRocketRequested>().Dispatch(at); }

    // The largest uniform scale the view reaches while these seconds pass.
    template <class View>
    float PeakScale(View& view, float seconds) {
        // The starting scale counts too, and a frame is taken as 1/60 s, so 0.45 s makes 27 of
        // them.
        float peak = view.GetTransform()->LocalScale().x;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            StepFrame();
            peak = std::max(peak, view.GetTransform()->LocalScale().x);
        }
        return peak;
    }

    // Euler angles are read as 0 to 360, so a tilt of -5 degrees arrives as 355 and is turned back
    // into a signed value.
    static float Tilt(const Engine::Transform& transform) {
        const float z = transform.EulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

struct PhraseCase {
    ObjectType type;
    std::vector<float> draws;  // the phrase (when the type has any), then the drift
    std::string phrase;
};

class ComboTextShow : public ComboVisualControllerTest, public ::testing::WithParamInterface<PhraseCase> {};

// The scripted 0.75 gives a drift of -1 + 0.75 * 2 = 0.5, so x ends at 1.5, and the curve falls
// from 10 by 20 * 0.75 to -5. The moves end by 0.4 s, the hold by 0.9 s and the fade by 1.1 s; the
// checks fall at 0.45, 0.85 and 1.15 s.
TEST_P(ComboTextShow, APhraseDriftsTiltsByTheCurveHoldsAndFadesBeforeGoingBack) {
    Engine::Random::ScriptValues(GetParam().draws);  // a drift of 0.5, three quarters into [-1, 1]
    RequestText(3, {1.0f, 2.0f, 0.0f}, GetParam().type, false);
    ASSERT_EQ(Texts().size(), 1u);
    ComboText& view = *Texts().front();
    EXPECT_EQ(view.text->Text(), GetParam().phrase);
    EXPECT_FLOAT_EQ(view.text->Color().a, 1.0f);

    StepSeconds(0.45f);
    EXPECT_EQ(view.GetTransform()->Position(), Engine::Vector3(1.5f, 2.0f, 0.0f));
    EXPECT_NEAR(view.GetTransform()->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Tilt(*view.GetTransform()), -5.0f, 1e-3f);  // the curve at 0.75
    StepSeconds(kHold - 0.1f);
    EXPECT_FLOAT_EQ(view.text->Color().a, 1.0f);
    EXPECT_EQ(visuals->TextsOnScreen(), 1);

    StepSeconds(0.3f);
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_FLOAT_EQ(view.text->Color().a, 0.0f);
    EXPECT_EQ(visuals->TextsOnScreen(), 0);
}

// Zibbet has a list, so its first value picks the phrase. Cat has an empty list and Dog no entry;
// both fall back without a draw, and their single value goes to the drift.
INSTANTIATE_TEST_SUITE_P(Types, ComboTextShow,
                         ::testing::Values(PhraseCase{ObjectType::Zibbet, {0.0f, 0.75f}, "Great!"},
                                           PhraseCase{ObjectType::Cat, {0.75f}, "Amazing!"},
                                           PhraseCase{ObjectType::Dog, {0.75f}, "Amazing!"}));

struct SizeCase {
    int32_t combo;
    int32_t interval;
    float size;
};

class ComboNumberSize : public ComboVisualControllerTest, public ::testing::WithParamInterface<SizeCase> {};

// The scale starts at 0.5, peaks at the expected size within 0.45 s and settles at nine tenths of
// it, 1.584 for a peak of 1.76. By 0.7 s the view is back in its pool.
TEST_P(ComboNumberSize, TheNumberPeaksAtItsPlaceInTheRocketPeriodSettlesAndFades) {
    const SizeCase& c = GetParam();
    ComboRemoteConfig::ComboRocketInterval = c.interval;
    EXPECT_FLOAT_EQ(ComboNumber::SizeFor(c.combo, c.interval), c.size);

    RequestNumber(c.combo, {0.0f, 1.0f, 0.0f});
    ASSERT_EQ(Numbers().size(), 1u);
    ComboNumber& view = *Numbers().front();
    EXPECT_EQ(view.text->Text(), "x" + std::to_string(c.combo));
    EXPECT_FLOAT_EQ(view.GetTransform()->LocalScale().x, 0.5f);

    EXPECT_NEAR(PeakScale(view, 0.45f), c.size, 2e-3f);
    EXPECT_NEAR(view.GetTransform()->LocalScale().x, 0.9f * c.size, 2e-3f);
    StepSeconds(0.25f);
    EXPECT_THAT(Numbers(), IsEmpty());
    EXPECT_EQ(visuals->NumbersOnScreen(), 0);
}

// A count that completes the interval, 10 or 20 with 10, gets the top size, while halfway gives
// 1.115. An interval of 0 or below also gives the top size.
INSTANTIATE_TEST_SUITE_P(Counts, ComboNumberSize,
                         ::testing::Values(SizeCase{10, 10, 1.76f}, SizeCase{5, 10, 1.115f}, SizeCase{20, 10, 1.76f},
                                           SizeCase{7, 0, 1.76f}, SizeCase{7, -3, 1.76f}));

// No text may show at 0.5 s; by 0.65 s the number has gone and its completion has brought the text
// at the requested height.
TEST_F(ComboVisualControllerTest, ATextAfterTheNumberWaitsForTheNumberAndTakesItsPlace) {
    RequestText(5, {2.0f, 2.0f, 0.0f}, ObjectType::Zibbet, true);
    ASSERT_EQ(Numbers().size(), 1u);
    EXPECT_EQ(Numbers().front()->text->Text(), "x5");
    EXPECT_THAT(Texts(), IsEmpty());

    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), IsEmpty());
    StepSeconds(0.15f);
    EXPECT_THAT(Numbers(), IsEmpty());
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts().front()->text->Text(), "Great!");
    EXPECT_FLOAT_EQ(Texts().front()->GetTransform()->Position().y, 2.0f);
}

// The pop peaks at 1.6 in the first half second, and the tutorial is asked between 0.5 and 0.6 s.
// From then on the view stays until the recorded action is called.
TEST_F(ComboVisualControllerTest, TheRocketViewPopsAsksTheTutorialThenSendsItsIconOnceAndShrinksAway) {
    const Engine::Vector3 at{3.0f, 1.0f, 0.0f};
    RequestRocket(at);
    ASSERT_EQ(RocketViews().size(), 1u);
    ComboRocketView& view = *RocketViews().front();
    ASSERT_NE(view.rocketIconTransform, nullptr);
    EXPECT_TRUE(view.rocketIconTransform->GetGameObject()->ActiveSelf());

    EXPECT_NEAR(PeakScale(view, 0.5f), 1.6f, 2e-3f);
    EXPECT_THAT(tutorialActions, IsEmpty());
    StepSeconds(0.1f);
    ASSERT_EQ(tutorialActions.size(), 1u);
    EXPECT_THAT(rocketLaunches, IsEmpty());
    StepSeconds(2.0f);  // the tutorial takes its time: the view waits
    EXPECT_EQ(visuals->RocketViewsOnScreen(), 1);

    tutorialActions[0]();
    // A second answer to the same question must not launch a second rocket.
    tutorialActions[0]();
    EXPECT_FALSE(view.rocketIconTransform->GetGameObject()->ActiveSelf());
    ASSERT_EQ(rocketLaunches.size(), 1u);
    EXPECT_EQ(rocketLaunches[0], at);
    EXPECT_EQ(rocketSources[0], view.rocketIconTransform);
    StepSeconds(0.3f);
    EXPECT_THAT(RocketViews(), IsEmpty());
    EXPECT_EQ(visuals->RocketViewsOnScreen(), 0);

    RequestRocket(at);  // the same view again: its icon is back
    ASSERT_EQ(RocketViews().size(), 1u);
    EXPECT_TRUE(RocketViews().front()->rocketIconTransform->GetGameObject()->ActiveSelf());
}

// An answer belongs to the showing that asked for it. The first is tried after Dispose and again
// once the same view shows a new rocket; only the second action may launch, and from the new
// point.
TEST_F(ComboVisualControllerTest, ATutorialAnswerAfterTheLevelEndedLaunchesNothingEvenFromAReusedView) {
    RequestRocket({1.0f, 1.0f, 0.0f});
    StepSeconds(0.6f);
    ASSERT_EQ(tutorialActions.size(), 1u);
    visuals->Dispose();
    tutorialActions[0]();
    EXPECT_THAT(rocketLaunches, IsEmpty());

    visuals->Prepare();
    RequestRocket({2.0f, 2.0f, 0.0f});  // the pool hands the same view out again
    StepSeconds(0.6f);
    ASSERT_EQ(tutorialActions.size(), 2u);
    tutorialActions[0]();  // the old answer does not pass the new rocket's tutorial
    EXPECT_THAT(rocketLaunches, IsEmpty());
    EXPECT_EQ(visuals->RocketViewsOnScreen(), 1);

    tutorialActions[1]();
    ASSERT_EQ(rocketLaunches.size(), 1u);
    EXPECT_EQ(rocketLaunches[0], Engine::Vector3(2.0f, 2.0f, 0.0f));
}

TEST_F(ComboVisualControllerTest, ABurstOfViewsShowsThemAllAndThePoolsKeepWithinTheirSizes) {
    using PoolSystem::Pools;
    auto textPool = Pools::Get<GameSystem::Gameplay::ComboTextPool>();
    auto numberPool = Pools::Get<GameSystem::Gameplay::ComboNumberPool>();
    auto rocketPool = Pools::Get<GameSystem::Gameplay::ComboRocketViewPool>();
    // Before the first request the pools hold just their prefill.
    EXPECT_EQ(textPool->GetCountInactive(), 1);
    EXPECT_EQ(numberPool->GetCountInactive(), 2);
    EXPECT_EQ(rocketPool->GetCountInactive(), 2);

    AllowRocketsAtOnce();
    // The 12 rounds send 12 plain numbers and, in the 6 even ones, a number with a text to follow,
    // which makes 18 numbers. The 6 odd rounds show their texts at once.
    for (int i = 0; i < 12; ++i) {
        RequestText(i, {float(i), 0.0f, 0.0f}, ObjectType::Cat, i % 2 == 0);
        RequestNumber(i, {float(i), 1.0f, 0.0f});
    }
    for (int i = 0; i < 6; ++i) RequestRocket({float(i), 2.0f, 0.0f});
    EXPECT_EQ(Numbers().size(), 18u);
    EXPECT_EQ(Texts().size(), 6u);
    EXPECT_EQ(RocketViews().size(), 6u);

    StepSeconds(3.0f);
    EXPECT_EQ(rocketLaunches.size(), 6u);
    EXPECT_EQ(visuals->TextsOnScreen() + visuals->NumbersOnScreen() + visuals->RocketViewsOnScreen(), 0);
    EXPECT_EQ(textPool->GetCountActive(), 0);
    EXPECT_LE(textPool->GetCountAll(), 8);
    EXPECT_EQ(numberPool->GetCountActive(), 0);
    EXPECT_LE(numberPool->GetCountAll(), 8);
    EXPECT_EQ(rocketPool->GetCountActive(), 0);
    // The 6 rocket views exceed the 4 the pool may keep, so the surplus is gone once all have
    // returned.
    EXPECT_EQ(rocketPool->GetCountAll(), 4);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

// At 0.1 s the animations are still under way, so Dispose has to cut them short without their
// completions. Otherwise the waiting text or the tutorial question would turn up in the 2 s that
// follow.
TEST_F(ComboVisualControllerTest, DisposeReturnsEveryViewOnScreenAndNothingLateFollows) {
    RequestText(3, {}, ObjectType::Zibbet, false);
    RequestText(5, {}, ObjectType::Zibbet, true);
    RequestNumber(4, {});
    RequestRocket({});
    StepSeconds(0.1f);

    visuals->Dispose();
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_THAT(Numbers(), IsEmpty());
    EXPECT_THAT(RocketViews(), IsEmpty());
    EXPECT_EQ(visuals->TextsOnScreen() + visuals->NumbersOnScreen() + visuals->RocketViewsOnScreen(), 0);
    EXPECT_EQ(PoolSystem::Pools::Get<GameSystem::Gameplay::ComboNumberPool>()->GetCountActive(), 0);

    StepSeconds(2.0f);
    EXPECT_THAT(Texts(), IsEmpty());  // the number's text never comes
    EXPECT_THAT(tutorialActions, IsEmpty());
    RequestNumber(2, {});  // no longer listening
    EXPECT_THAT(Numbers(), IsEmpty());

    visuals->Prepare();
    // A second Prepare must replace the listeners; were they added, this one request would show
    // two numbers.
    visuals->Prepare();
    RequestNumber(2, {});
    EXPECT_EQ(Numbers().size(), 1u);
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::ComboSystem::Testing
