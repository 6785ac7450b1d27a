/*
 * Runs a TimerWidget together with a TimerText on a child object and checks the label, the relayed
 * events and the completed state. The fixture counts ticks and ends through the widget's events,
 * so a broken subscription shows up as a wrong count. Time moves only through Pass, which advances
 * the clock and steps frames together, while a target is set relative to the current clock.
 * Several checks follow the setter with no frame between them, because the first refresh, or the
 * end, happens inside it.
 */
#include "ui/widgets/TimerWidget.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"

namespace UI::Widgets {

namespace {

using Engine::TimeSpan;

class TimerWidgetTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create<Engine::UI::UiRect>("Timer");
        Engine::GameObject* textObject =
            Engine::GameObject::Create<Engine::UI::UiRect>("Text", root->GetTransform());
        label = textObject->AddComponent<Engine::UI::TextLabel>();
        timer = textObject->AddComponent<TimerText>();
        timer->SetCompleteText("Done!");
        // The text is already in place when the widget is added. Nothing here calls SetTimerText,
        // so the widget has to find the text among its children in Awake.
        widget = root->AddComponent<TimerWidget>();
        widget->OnTimerTick.Add(this, "tick", [this] { ++ticks; });
        widget->OnTimerEnd.Add(this, "end", [this] { ++ends; });
    }

    static Engine::DateTime In(TimeSpan span) { return Engine::Clock::Now() + span; }
    static TimeSpan Seconds(double seconds) { return TimeSpan::FromSeconds(seconds); }

    // Frames with the wall clock moving along with the frame time.
    void Pass(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count. Without it a quotient such
        // as 53.99 would be cut to 53 and lose a frame.
        const int frames = static_cast<int>(seconds / FrameStep() + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame, so what runs in that frame already sees the new
            // time.
            Engine::Clock::Advance(Seconds(FrameStep()));
            StepFrame();
        }
    }

    Engine::UI::TextLabel* label = nullptr;
    TimerText* timer = nullptr;
    TimerWidget* widget = nullptr;
    int ticks = 0;
    int ends = 0;
};

}  // namespace

// Zero hours are dropped after the days ("1d"), and minutes and seconds are dropped once there are
// days. The minute format counts whole minutes without hours, so 1:05:00 gives 65 and 3:40 gives
// 3; below one minute it falls back to seconds.
TEST_F(TimerWidgetTest, TimeTextsFollowTheLargestUnits) {
    const struct {
        TimeSpan span;
        bool minuteFormat;
        const char* text;
    } cases[] = {
        {TimeSpan(1, 0, 0, 0), false, "1d"},
        {TimeSpan(2, 5, 7, 9), false, "2d 5h"},
        {TimeSpan(0, 0, 59, 5), false, "59:05"},
        {TimeSpan(0, 1, 2, 3), false, "01:02:03"},
        {TimeSpan(0, 23, 59, 59), false, "23:59:59"},
        {TimeSpan(0, 0, 3, 40), true, "3 m"},
        {TimeSpan(0, 1, 5, 0), true, "65 m"},
        {TimeSpan(0, 0, 0, 40), true, "40 s"},
        {TimeSpan(0, 0, 0, 0), true, ""},
    };
    for (const auto& c : cases) {
        timer->SetMinuteFormat(c.minuteFormat);
        EXPECT_EQ(timer->GetTimeText(c.span), c.text) << c.span.TotalSeconds();
    }
}

TEST_F(TimerWidgetTest, CountsDownOnceASecondAndEndsOnceWhenLessThanASecondIsLeft) {
    // Whole seconds are shown, so 3.5 reads as 00:03. The setter itself makes the first refresh,
    // which is tick 1.
    widget->SetWaitUntil(In(Seconds(3.5)), false);
    EXPECT_EQ(label->Text(), "00:03");
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer->IsCompleted());

    Pass(0.9f);
    EXPECT_EQ(ticks, 1);  // the next refresh is a second after the first
    Pass(0.2f);
    EXPECT_EQ(label->Text(), "00:02");
    EXPECT_EQ(ticks, 2);
    // Refreshes come about 1, 2 and 3 seconds after the start, with 2.5, 1.5 and 0.5 seconds left.
    // The first two show 00:02 and 00:01 and count as ticks; the third finds less than a second
    // left and raises the end instead, so ticks stay at 3.
    Pass(1.0f);
    EXPECT_EQ(label->Text(), "00:01");
    Pass(1.0f);
    EXPECT_EQ(label->Text(), "Done!");
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(timer->IsCompleted());

    Pass(3.0f);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(ends, 1);

    // A new target at least a second away runs again.
    widget->SetWaitUntil(In(Seconds(125.7)), false);
    EXPECT_EQ(label->Text(), "02:05");
    EXPECT_FALSE(timer->IsCompleted());
    Pass(1.0f);
    EXPECT_EQ(label->Text(), "02:04");
    // Tick 4 came from the setter and tick 5 from the refresh a second later.
    EXPECT_EQ(ticks, 5);
}

TEST_F(TimerWidgetTest, ATargetUnderASecondAwayEndsBeforeTheSetterReturns) {
    for (const double seconds : {0.5, 0.0, -30.0}) {
        // The ten-second target sets the timer running again after the previous round's end.
        // Clearing the count afterwards leaves only the end raised by the short, zero or past
        // target.
        widget->SetWaitUntil(In(Seconds(10)), false);
        ends = 0;
        widget->SetWaitUntil(In(Seconds(seconds)), false);
        EXPECT_EQ(ends, 1) << seconds;
        EXPECT_EQ(label->Text(), "Done!") << seconds;
    }

    // Without the complete text the last time text stays.
    timer->SetUseCompleteText(false);
    widget->SetWaitUntil(In(Seconds(1.5)), false);
    EXPECT_EQ(label->Text(), "00:01");
    // This leaves 0.5 seconds, which completes the timer, but the label keeps the 00:01 of its
    // last refresh.
    Pass(1.0f);
    EXPECT_TRUE(timer->IsCompleted());
    EXPECT_EQ(label->Text(), "00:01");
}

TEST_F(TimerWidgetTest, TheMinuteFormatAppliesFromTheNextRefreshWithoutBlanksWhenAsked) {
    timer->SetRemoveSpace(true);
    widget->SetWaitUntil(In(TimeSpan(0, 0, 3, 40)), true);
    // The setter draws before the minute format is in force, hence 03:40. A second later 219
    // seconds remain, which is 3 whole minutes, written without the blank.
    EXPECT_EQ(label->Text(), "03:40");
    EXPECT_TRUE(timer->MinuteFormat());
    Pass(1.0f);
    EXPECT_EQ(label->Text(), "3m");
}

TEST_F(TimerWidgetTest, ReEnabledAfterItsTargetPassedItEndsOnTheFirstCheck) {
    widget->SetWaitUntil(In(Seconds(5.5)), false);
    timer->SetEnabled(false);
    // Ten seconds carry the clock past the 5.5-second target while the disabled timer neither
    // redraws nor ends.
    Pass(10.0f);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(label->Text(), "00:05");
    // Enabling checks the target at once: the end is counted with no frame stepped in between.
    timer->SetEnabled(true);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(label->Text(), "Done!");
}

TEST_F(TimerWidgetTest, AUtcTimerReadsTheUtcClock) {
    // The fake clock puts local time two hours ahead of UTC, so mixing up the two clocks shows as
    // a two-hour error.
    Engine::Clock::SetFake(FakeNowUtc(), TimeSpan(0, 2, 0, 0));
    timer->SetIsUTCTimer(true);
    widget->SetWaitUntil(Engine::Clock::UtcNow() + Seconds(90), false);
    EXPECT_EQ(label->Text(), "01:30");
    // A local target read as UTC is two hours further away.
    widget->SetWaitUntil(Engine::Clock::Now() + Seconds(90), false);
    EXPECT_EQ(label->Text(), "02:01:30");
    timer->SetIsUTCTimer(false);
    widget->SetWaitUntil(Engine::Clock::Now() + Seconds(90), false);
    EXPECT_EQ(label->Text(), "01:30");
}

}  // namespace UI::Widgets
