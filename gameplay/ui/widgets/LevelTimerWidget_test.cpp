/*
 * Tests the timer by writing a remaining time to the save data, dispatching the signals the widget
 * listens to and stepping the tween clock. Effects are observed from outside, through the active
 * state and alpha of the groups and the number of light haptics. The step lengths are chosen to
 * land just before or after the end of a fade or slide, so changing a duration in the widget means
 * changing them too.
 */
#include "gameplay/ui/widgets/LevelTimerWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialType.h"
#include "gameplay/ui/widgets/WidgetTestFixture.h"

namespace UI::Widgets {

namespace {

using GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig;
using GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepData;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepType;
using Vantor::Utils::Signals;

// The prepared timer of a timed level with three effect groups and the default 10 s effect time.
class LevelTimerWidgetTest : public GameSystem::RevovaZevuvi::UI::Testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Set before Prepare, which reads the time at once. 90 s lies outside the loop and both
        // warning seconds, so a test begins with no effect running.
        RevovaZevuviSaveData::SetCurrentRemainingTime(90.0f);
        widget = LevelTimerWidget::Build(window, 3);
        widget->Open();
        widget->Prepare();
    }

    static void Tick(float remaining) {
        // The signal carries no time; the widget reads the save data when it arrives, so the value
        // has to be stored first.
        RevovaZevuviSaveData::SetCurrentRemainingTime(remaining);
        Signals::Get<GameSystem::Gameplay::TimeUpdated>().Dispatch();
    }
    // The level's countdown: one update a frame from `from` down to `to`.
    void CountDown(float from, float to) {
        // The end is exclusive, so a following call that starts at `to` does not repeat an update.
        for (float t = from; t > to; t -= FrameStep()) {
            Tick(t);
            StepFrame();
        }
    }
    int GroupsShown() const {
        int shown = 0;
        for (const auto* group : widget->timeEndOfEffects) shown += group->GetGameObject()->ActiveSelf();
        return shown;
    }

    LevelTimerWidget* widget = nullptr;
};

TEST_F(LevelTimerWidgetTest, ShowsWholeMinutesAndSeconds) {
    struct Case {
        float remaining;
        const char* text;
    };
    const Case cases[] = {{125.7f, "02:05"}, {59.99f, "00:59"}, {0.0f, "00:00"}, {600.0f, "10:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        Tick(c.remaining);
        EXPECT_EQ(widget->timerText->Text(), c.text);
    }
}

TEST_F(LevelTimerWidgetTest, TheEffectLoopsInTheLast11SecondsWhileTheTimerRuns) {
    struct Case {
        float remaining;
        bool looping;
    };
    // The cases run in order on one widget: 11 starts the loop, 5 keeps it, 0 ends it, and 11.01
    // lies just above the inclusive limit of 10 + 1.
    const Case cases[] = {{11.5f, false}, {11.0f, true}, {5.0f, true}, {0.0f, false}, {11.01f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        Tick(c.remaining);
        EXPECT_EQ(widget->EndOfEffectsPlaying(), c.looping);
        EXPECT_EQ(GroupsShown(), c.looping ? 3 : 0);
    }

    // The timer stops at 8 s: the effect stops, and comes back when it runs on.
    Tick(8.0f);
    StepSeconds(0.3f);
    Signals::Get<GameSystem::Gameplay::TimeStateChanged>().Dispatch(false);
    EXPECT_FALSE(widget->EndOfEffectsPlaying());
    EXPECT_EQ(GroupsShown(), 0);
    // Two seconds cover two whole runs, so a restart callback that survived the stop would show
    // its groups by now.
    StepSeconds(2.0f);
    EXPECT_EQ(GroupsShown(), 0) << "no loop restarts";
    Signals::Get<GameSystem::Gameplay::TimeStateChanged>().Dispatch(true);
    // The state signal alone does not start the loop; it takes a time update within the last 11 s.
    Tick(7.98f);
    EXPECT_TRUE(widget->EndOfEffectsPlaying());
}

TEST_F(LevelTimerWidgetTest, EachGroupsFadeInPlaysOneLightHapticAndTheLoopRunsEverySecond) {
    // One update is enough, since the loop then restarts from its own callbacks. The checks fall
    // at 0.45 s, before the first peak at 0.5; at 0.55, after it; at 1.05, just into the second
    // run with alpha near 0.1; and at 1.55, after the second peak.
    Tick(9.0f);
    StepSeconds(0.45f);
    EXPECT_EQ(LightHaptics(), 0);
    StepSeconds(0.1f);
    EXPECT_EQ(LightHaptics(), 3);
    StepSeconds(0.5f);
    EXPECT_EQ(GroupsShown(), 3) << "the second run has begun";
    EXPECT_LT(widget->timeEndOfEffects[0]->Alpha(), 0.2f);
    StepSeconds(0.5f);
    EXPECT_EQ(LightHaptics(), 6);
}

TEST_F(LevelTimerWidgetTest, TheSingleWarningsPlayOnceAsTheTimePasses31And21Seconds) {
    // Counted in whole frames: each warning ends 1 s after its second is left.
    CountDown(33.0f, 29.0f);
    EXPECT_EQ(LightHaptics(), 3) << "one run of the three groups for 31";
    EXPECT_FALSE(widget->EndOfEffectsPlaying());
    CountDown(29.0f, 19.0f);
    EXPECT_EQ(LightHaptics(), 6) << "and one for 21";
    EXPECT_EQ(GroupsShown(), 0);
    CountDown(19.0f, 12.0f);
    EXPECT_EQ(LightHaptics(), 6) << "nothing else before the loop";
}

TEST_F(LevelTimerWidgetTest, ShowSlidesInAndTheLevelTimeTutorialsBringItInFocused) {
    // Read before Show, while the view is still where Build put it; the slide must start at its
    // negative and come back to it.
    const float rest = widget->view->AnchoredPosition().y;
    EXPECT_FALSE(widget->GetGameObject()->ActiveSelf()) << "hidden when the window opens";
    widget->Show();
    EXPECT_TRUE(widget->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(widget->view->AnchoredPosition().y, -rest);
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(widget->view->AnchoredPosition().y, rest);

    const auto step = [](TutorialStepType type) {
        auto data = std::make_shared<TutorialStepData>();
        data->type = type;
        Signals::Get<::Common::TutorialStepUpdated>().Dispatch(data);
    };
    widget->Hide();
    // Longer than the 0.2 s slide-out, after which the object is switched off.
    StepSeconds(0.25f);
    EXPECT_FALSE(widget->GetGameObject()->ActiveSelf());
    step(TutorialStepType::LevelTime);
    EXPECT_TRUE(widget->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(widget->IsFocused());
    step(TutorialStepType::SelectItem);
    EXPECT_FALSE(widget->IsFocused());

    using GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialType;
    // The data may be null because the widget's listener passes on only the type.
    Signals::Get<::Common::AdaptiveTutorialShown>().Dispatch(AdaptiveTutorialType::LevelTime, nullptr);
    EXPECT_TRUE(widget->IsFocused());
    Signals::Get<::Common::AdaptiveTutorialClicked>().Dispatch(AdaptiveTutorialType::LevelTime);
    EXPECT_FALSE(widget->IsFocused());
}

TEST_F(LevelTimerWidgetTest, WithoutTimedGameplayItNeverPreparesNorShows) {
    // SetUp has already prepared the widget with timed gameplay on, so that is undone before the
    // switch is turned off and Prepare is tried again.
    widget->Dispose();
    RevovaZevuviRemoteConfig::TimedGameplayActive = false;
    widget->Prepare();
    EXPECT_FALSE(widget->IsPrepared());
    widget->Show();
    EXPECT_FALSE(widget->GetGameObject()->ActiveSelf());
    // 5 s would start the loop if the widget were still listening.
    Tick(5.0f);
    EXPECT_FALSE(widget->EndOfEffectsPlaying());
}

}  // namespace

}  // namespace UI::Widgets
