/*
 * Drives the rule through level starts, countdown signals and falling seconds, and checks the
 * answer at each point. The fixture's Countdown dispatches the real signal, so the rule's own
 * subscription is tested along with its arithmetic. A rule must exist before a dispatch to hear
 * it.
 */
#include "app/bot/IdleRule.h"

#include <gtest/gtest.h>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "engine/testing/EngineTest.h"

namespace Game::Bot {
namespace {

using Hold = IdleRule::Hold;

class IdleRuleTest : public Engine::Testing::EngineTest {
protected:
    static void Countdown(bool running) {
        Vantor::Utils::Signals::Get<GameSystem::Gameplay::TimeStateChanged>().Dispatch(running);
    }
};

// Level 9's first attempt: one touch to start the countdown (again while it is held), hands off above
// 12 s, then play from 12 s on, even if a continue gives time back.
TEST_F(IdleRuleTest, TheIdleLevelsFirstAttemptWaitsForTwelveSecondsLeft) {
    IdleRule rule(9);
    rule.OnLevelStarted(9, true);
    EXPECT_TRUE(rule.Idling());
    EXPECT_EQ(rule.Check(90.0f), Hold::StartCountdown);
    Countdown(true);
    EXPECT_EQ(rule.Check(89.0f), Hold::Wait);
    Countdown(false);
    EXPECT_EQ(rule.Check(60.0f), Hold::StartCountdown);
    Countdown(true);
    // The mark is inclusive: 12.01 s still waits, while exactly 12.0 s plays and disarms the rule.
    EXPECT_EQ(rule.Check(12.01f), Hold::Wait);
    EXPECT_EQ(rule.Check(12.0f), Hold::Play);
    EXPECT_FALSE(rule.Idling());
    EXPECT_EQ(rule.Check(40.0f), Hold::Play);
}

TEST_F(IdleRuleTest, OtherLevelsRetriesUntimedLevelsAndNoOptionArePlayedAtOnce) {
    const struct {
        std::optional<int> idleLevel;
        int startedFirst;  // 0: none
        int level;
        bool timed;
        const char* what;
    } cases[] = {
        {std::nullopt, 0, 9, true, "no option"},
        {9, 0, 8, true, "another level"},
        {9, 9, 9, true, "a second attempt"},
        {9, 0, 9, false, "an untimed level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IdleRule rule(c.idleLevel);
        if (c.startedFirst != 0) {
            rule.OnLevelStarted(c.startedFirst, true);
            // 10 s is below the mark, so this ends the idling of the first attempt. The case then
            // shows that the second start of level 9 does not arm the rule again.
            rule.Check(10.0f);
        }
        rule.OnLevelStarted(c.level, c.timed);
        EXPECT_FALSE(rule.Idling());
        // 90 s is far above the mark, so Play can only come from a rule that is not armed.
        EXPECT_EQ(rule.Check(90.0f), Hold::Play);
    }
}

}  // namespace
}  // namespace Game::Bot
