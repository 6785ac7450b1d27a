/*
 * Checks which of the count, infinity mark and timer the heart shows for each combination of level
 * and booster, and how signals change that. The fixture builds the widget in a test window with
 * four mistakes left; the tests set the level and booster, call Open and Prepare as a level would,
 * then dispatch signals or advance the clock. Further cases cover preparing in a hidden window,
 * the punch, the tutorial focus and live gameplay switched off.
 */
#include "gameplay/ui/widgets/HeartWidget.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/data/DiffInfo.h"
#include "core/items/UnlimitedLiveItem.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialType.h"
#include "gameplay/ui/widgets/WidgetTestFixture.h"
#include "ui/widgets/TimerText.h"
#include "ui/widgets/TimerWidget.h"

namespace UI::Widgets {

namespace {

using GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig;
using GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialType;
using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

class HeartWidgetTest : public GameSystem::RevovaZevuvi::UI::Testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Four differs from the "0" that Build writes, so a text that was never refreshed is
        // noticed.
        RevovaZevuviSaveData::CurrentMistakeCount = 4;
        widget = HeartWidget::Build(window);
    }

    static void UnlimitedFor(int minutes) {
        // Minutes are added to whatever still runs, so a test that repeats this has to reset the
        // booster first.
        GlobalSaveData::UnlimitedLive->AddInfiniteMinutes(
            minutes, std::make_shared<GameSystem::Data::DiffInfo>(GameSystem::Enum::DiffReason::unlimited_live,
                                                                 GameSystem::Enum::DiffReasonAction::buy));
    }
    bool CountShown() const { return widget->countText->GetGameObject()->ActiveSelf(); }
    bool InfinityShown() const { return widget->infinityView->ActiveSelf(); }
    bool TimerShown() const { return widget->timerWidget->GetGameObject()->ActiveSelf(); }

    HeartWidget* widget = nullptr;
};

TEST_F(HeartWidgetTest, ShowsTheMistakesLeftOrTheInfinityMarkOnLevel1AndWhileTheBoosterRuns) {
    struct Case {
        const char* name;
        int64_t level;
        int unlimitedMinutes;
        bool count;
        bool infinity;
        bool timer;
    };
    const Case cases[] = {
        {"a later level", 3, 0, true, false, false},
        {"level 1", 1, 0, false, true, false},
        {"level 1 with the booster", 1, 30, false, true, false},
        {"the booster", 3, 30, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevel(c.level);
        // A fresh item clears the 30 minutes that an earlier case may have added.
        GlobalSaveData::UnlimitedLive = GameSystem::Items::UnlimitedLiveItem(0);
        if (c.unlimitedMinutes > 0) UnlimitedFor(c.unlimitedMinutes);
        widget->Open();
        EXPECT_TRUE(widget->GetGameObject()->ActiveSelf());
        widget->Prepare();
        EXPECT_EQ(CountShown(), c.count);
        // The text is checked only where it shows: ShowInfinity hides the label but leaves its old
        // content.
        if (c.count) {
            EXPECT_EQ(widget->countText->Text(), "4");
        }
        EXPECT_EQ(InfinityShown(), c.infinity);
        EXPECT_EQ(TimerShown(), c.timer);

        // A wrong tap: the count shows on the booster, never on level 1.
        RevovaZevuviSaveData::CurrentMistakeCount = 3;
        Signals::Get<GameSystem::Gameplay::GameplayUserMistakeUpdated>().Dispatch();
        // For the booster at level 3 this turns from false to true, while the infinity mark
        // checked below must stay.
        EXPECT_EQ(CountShown(), c.level != 1);
        if (c.level != 1) {
            EXPECT_EQ(widget->countText->Text(), "3");
        }
        EXPECT_EQ(InfinityShown(), c.infinity);
        // Puts the starting count back and ends the preparation, so that the next case begins like
        // the first.
        RevovaZevuviSaveData::CurrentMistakeCount = 4;
        widget->Dispose();
    }
}

TEST_F(HeartWidgetTest, TheBoostersCountdownEndsInTheMistakesLeft) {
    SetLevel(3);
    UnlimitedFor(2);
    widget->Open();
    widget->Prepare();
    // The repeated Prepare replaces the timer listener of the first, and the countdown must still
    // end properly.
    widget->Prepare();
    StepFrame();
    EXPECT_FALSE(widget->timerWidget->GetGameObject()->GetComponent<Engine::UI::TextLabel>()->Text().empty()) << "the countdown shows";
    EXPECT_TRUE(InfinityShown());

    // Uses up the booster's whole two minutes at once; the 1.1 seconds of frames then let the
    // timer notice that its date has passed.
    Engine::Clock::Advance(Engine::TimeSpan::FromMinutes(2));
    StepSeconds(1.1f);
    EXPECT_TRUE(CountShown());
    EXPECT_EQ(widget->countText->Text(), "4");
    EXPECT_FALSE(InfinityShown());
    EXPECT_FALSE(TimerShown());
}

TEST_F(HeartWidgetTest, TheCountdownRunsWhenPreparedInTheHiddenWindow) {
    // A later level prepares its widgets before the window shows again.
    SetLevel(3);
    UnlimitedFor(2);
    widget->Open();
    // Hidden just for Prepare: the timer object is switched on under an inactive parent, so it
    // cannot have woken when its wait is set.
    window->GetGameObject()->SetActive(false);
    widget->Prepare();
    window->GetGameObject()->SetActive(true);
    StepFrame();
    // A timer that could not find its text would be reported here.
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
    EXPECT_FALSE(widget->timerWidget->GetGameObject()->GetComponent<Engine::UI::TextLabel>()->Text().empty());

    Engine::Clock::Advance(Engine::TimeSpan::FromMinutes(2));
    StepSeconds(1.1f);
    EXPECT_TRUE(CountShown());
    EXPECT_FALSE(TimerShown());
}

TEST_F(HeartWidgetTest, AWrongTapPunchesTheHeartAndTheMistakeTutorialRaisesIt) {
    widget->Open();
    widget->Prepare();
    Signals::Get<GameSystem::Gameplay::GameplayUserMistakeUpdated>().Dispatch();
    // A quarter of the 0.2 second punch, so the scale must be away from one; the next 0.2 seconds
    // take it past the end.
    StepSeconds(0.05f);
    EXPECT_NE(widget->GetTransform()->LocalScale().x, 1.0f);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(widget->GetTransform()->LocalScale().x, 1.0f);

    const auto shown = [](AdaptiveTutorialType type) {
        // The widget ignores the tutorial's data, so null is enough.
        Signals::Get<::Common::AdaptiveTutorialShown>().Dispatch(type, nullptr);
    };
    shown(AdaptiveTutorialType::Mistake);
    // The canvas overriding its sorting is the visible sign that the heart is raised.
    EXPECT_TRUE(widget->canvas->OverrideSorting());
    Signals::Get<::Common::AdaptiveTutorialClicked>().Dispatch(AdaptiveTutorialType::Mistake);
    EXPECT_FALSE(widget->canvas->OverrideSorting());
    shown(AdaptiveTutorialType::Mistake);
    // A different tutorial, and not just a click, has to lower the heart.
    shown(AdaptiveTutorialType::LevelTime);
    EXPECT_FALSE(widget->canvas->OverrideSorting());
}

TEST_F(HeartWidgetTest, WithoutLiveGameplayItStaysHiddenAndUnprepared) {
    RevovaZevuviRemoteConfig::LiveGameplayActive = false;
    widget->Open();
    widget->Prepare();
    EXPECT_FALSE(widget->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(widget->IsPrepared());
    // Any handler still listening would overwrite this marker with the count.
    widget->countText->SetText("untouched");
    Signals::Get<GameSystem::Gameplay::GameplayUserMistakeUpdated>().Dispatch();
    EXPECT_EQ(widget->countText->Text(), "untouched");
}

}  // namespace

}  // namespace UI::Widgets
