/*
 * Exercises the shared helpers, from pure conversions to those that need running frames. Tests of
 * routines and tweens create real components and then step the engine by frames or seconds, so
 * each expected value depends on the time stepped so far.
 */
#include "core/utils/Extensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/rewards/RevovaZevuviRewardType.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"
#include "engine/ui/TextLabel.h"

namespace Common {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

class ExtensionsTest : public Engine::Testing::EngineTest {};

// Adds nothing to Component; it only gives the routine test an owner to start and stop a routine
// on.
class RoutineOwner : public Engine::Component {};

TEST_F(ExtensionsTest, EnumNamesBecomeSnakeCase) {
    using GameSystem::RevovaZevuvi::Reward::RevovaZevuviRewardType;
    EXPECT_EQ(Extensions::ToSnakeCaseString(RevovaZevuviRewardType::UnlimitedLive), "unlimited_live");
    EXPECT_EQ(Extensions::ToSnakeCaseString(RevovaZevuviRewardType::Hint), "hint");
}

TEST_F(ExtensionsTest, UnixSecondsReadTheWallClockWithoutZoneConversion) {
    // With a three-hour offset in force, a zone conversion would shift the result by 10800 seconds
    // and fail the test.
    Engine::Clock::SetFake(FakeNowUtc(), Engine::TimeSpan::FromHours(3));
    const DateTime local = DateTime(1970, 1, 2, 0, 0, 1, DateTimeKind::Local).AddMilliseconds(900);
    // One day is 86400 seconds, plus one second; the extra 900 milliseconds are cut.
    EXPECT_EQ(Extensions::ConvertToUnixTimeSeconds(local), 86401);
    // This time is half a second before the epoch, so -0.5 becomes 0, where rounding down would
    // give -1.
    EXPECT_EQ(Extensions::ConvertToUnixTimeSeconds(DateTime(1969, 12, 31, 23, 59, 59, 500)),
              0);  // toward zero
}

TEST_F(ExtensionsTest, RemapDoesNotClamp) {
    EXPECT_FLOAT_EQ(Extensions::Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(Extensions::Remap(20.0f, 0.0f, 10.0f, 100.0f, 200.0f), 300.0f);
    // The target range runs backwards here: -1 / 1 * (0 - 1) + 1 = 2.
    EXPECT_FLOAT_EQ(Extensions::Remap(-1.0f, 0.0f, 1.0f, 1.0f, 0.0f), 2.0f);
}

// Holds a reference to the counter across frames, so the caller's variable must outlive the
// routine.
Engine::Routine Forever(int& steps) {
    while (true) {
        ++steps;
        co_await Engine::Wait::NextFrame();
    }
}

TEST_F(ExtensionsTest, StoppingATimedRoutineClearsItsHandle) {
    auto* owner = Engine::GameObject::Create("Owner")->AddComponent<RoutineOwner>();
    int steps = 0;
    Engine::RoutineHandle routine = owner->StartRoutine(Forever(steps));
    Extensions::StopAndClearTimedRoutine(*owner, routine);
    EXPECT_FALSE(routine);
    StepFrames(2);
    // The single step comes from StartRoutine, which runs the body up to its first wait; the two
    // later frames add none.
    EXPECT_EQ(steps, 1);
    Extensions::StopAndClearTimedRoutine(*owner, routine);  // nothing held: nothing to do
    EXPECT_FALSE(routine);
}

TEST_F(ExtensionsTest, IncrementTextValueCountsTheLabelUpAfterItsDelay) {
    auto* label = Engine::GameObject::Create("Counter")->AddComponent<Engine::UI::TextLabel>();
    label->SetText("?");
    Extensions::IncrementTextValue(*label, 10, 20, " pts", 1.0f, 0.5f);
    // At 0.4 s the 0.5 s delay still holds, so the label is untouched. At 1.0 s the count is
    // halfway through, and at 1.5 s it has ended.
    StepSeconds(0.4f);
    EXPECT_EQ(label->Text(), "?");
    StepSeconds(0.6f);
    // Asserted, not expected, because std::stoi would throw on "?".
    ASSERT_NE(label->Text(), "?");
    const int midway = std::stoi(label->Text());
    EXPECT_GT(midway, 10);
    EXPECT_LT(midway, 20);
    EXPECT_EQ(label->Text(), std::to_string(midway) + " pts");
    StepSeconds(0.5f);
    EXPECT_EQ(label->Text(), "20 pts");
}

TEST_F(ExtensionsTest, IncrementTextValueStopsWhenKilledOrWhenTheLabelGoes) {
    auto* label = Engine::GameObject::Create("Counter")->AddComponent<Engine::UI::TextLabel>();
    Engine::Tween tween = Extensions::IncrementTextValue(*label, 0, 100, "", 1.0f, 0.0f);
    StepSeconds(0.25f);
    tween.Kill();
    const std::string stopped = label->Text();
    StepSeconds(1.0f);
    EXPECT_EQ(label->Text(), stopped);

    Engine::GameObject* other = Engine::GameObject::Create("Other");
    Extensions::IncrementTextValue(*other->AddComponent<Engine::UI::TextLabel>(), 0, 100, "", 1.0f, 0.0f);
    // One frame lets the tween start before its label is destroyed.
    StepFrame();
    Engine::DestroyImmediate(other);
    StepSeconds(1.0f);  // the tween went with its label
}

TEST_F(ExtensionsTest, AddIfNotExistsKeepsEntriesUnique) {
    std::vector<std::string> list{"a"};
    Extensions::AddIfNotExists(list, std::string("a"));
    Extensions::AddIfNotExists(list, std::string("b"));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace Common
