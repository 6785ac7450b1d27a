/*
 * Checks single tweens from creation to release: the values they write, the order of their
 * callbacks, their timing and loops, and what a handle does once its tween is gone. The tests
 * drive the fixture's `value` or local variables through getters and setters and step time by
 * hand, so an expected number follows from the ease and the seconds stepped. Time is shared within
 * a test: a tween still alive from an earlier block goes on playing in later steps. Captured
 * locals must therefore live until the last update that can reach their tween.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenTestFixture.h"
#include "engine/tween/Tweens.h"

namespace Engine {

namespace {

class TweenTest : public TweenTestFixture {
protected:
    float value = 0.0f;
    std::vector<std::string> events;

    // The start value is not a parameter: the tween reads it through the getter when it starts. A
    // test that needs plain proportions sets a linear ease itself, as the default is out-quad.
    Tween FloatTo(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Fills all four callback slots, so the recorded list shows their order against each other as
    // well as how often each ran.
    Tween Recorded(Tween tween) {
        return tween.OnStart([this] { events.push_back("start"); })
            .OnUpdate([this] { events.push_back("update"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
    }
};

}  // namespace

TEST_F(TweenTest, FloatRunsWithTheDefaultEaseAndCallsBackInOrder) {
    value = 2.0f;
    Tween tween = Recorded(FloatTo(6.0f, 1.0f));
    EXPECT_EQ(value, 2.0f);  // nothing moves before the first update
    EXPECT_TRUE(tween.IsPlaying());

    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);  // out-quad: 2 + 4 * 0.75
    Step(0.5f);
    EXPECT_EQ(value, 6.0f);
    EXPECT_FALSE(tween.IsActive());
    // The last frame still reports its update, then the completion, and the kill comes last
    // because auto-kill is on.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "update", "complete", "kill"}));
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);

    Step(0.5f);  // a dead handle does nothing
    tween.Kill();
    tween.Complete();
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    value = 0.0f;
    Tween tween = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(0.25f);
    EXPECT_EQ(value, 0.0f);
    value = 4.0f;  // changed during the delay: the tween starts from here
    Step(0.5f);    // 0.25 s of delay left, 0.25 s of play
    // A quarter of the way from 4 to 10: 4 + 6 * 0.25 = 5.5. A start read at creation would give
    // 2.5.
    EXPECT_FLOAT_EQ(value, 5.5f);
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenTest, IntegerCountersRoundAndSaturate) {
    int count = 0;
    std::vector<int> shown;
    Tweens::To<int>([&] { return count; },
                    [&](int v) {
                        count = v;
                        shown.push_back(v);
                    },
                    10, 1.0f)
        .SetEase(Ease::Linear);
    // The unrounded values are 2.5, 5, 7.5 and 10.
    Step(0.25f, 4);
    EXPECT_EQ(shown, (std::vector<int>{3, 5, 8, 10}));  // 2.5 rounds away from zero

    // An overshooting ease near the top of the range stops at the largest value instead of wrapping.
    std::int64_t big = std::numeric_limits<std::int64_t>::max() - 10;
    std::int64_t peak = 0;
    Tweens::To<std::int64_t>([&] { return big; },
                             [&](std::int64_t v) {
                                 big = v;
                                 peak = std::max(peak, v);
                             },
                             std::numeric_limits<std::int64_t>::max(), 1.0f)
        .SetEase(Ease::OutBack, 3.0f);
    // The ease goes past 1 before the end, so the blend exceeds the largest int64. It is computed
    // in long double and clamped before the cast, since converting a value out of range is
    // undefined.
    Step(0.25f, 4);
    EXPECT_EQ(peak, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(big, std::numeric_limits<std::int64_t>::max());
}

TEST_F(TweenTest, BetweenDoublesAndProgressDrivers) {
    std::vector<double> values;
    Tweens::Between(1.0, 3.0, 1.0f, [&](double v) { values.push_back(v); }).SetEase(Ease::Linear);
    std::vector<float> progress;
    Tweens::Progress(0.5f, [&](float p) { progress.push_back(p); }).SetEase(Ease::InQuad);
    // The progress tween lasts two of these four steps and gives 0.5 squared, then 1; after it has
    // ended, its setter is not called again.
    Step(0.25f, 4);
    EXPECT_EQ(values, (std::vector<double>{1.5, 2.0, 2.5, 3.0}));
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 1.0f}));
}

TEST_F(TweenTest, VectorsColoursAndRotations) {
    Vector3 point{0, 0, 0};
    Color colour = Color::White();
    Quaternion rotation;
    float widest = 0.0f;
    Tweens::To<Vector3>([&] { return point; }, [&](Vector3 v) { point = v; }, Vector3{2, 4, -6}, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To<Color>([&] { return colour; }, [&](Color c) { colour = c; }, Color(1, 0, 0, 0), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To<Quaternion>([&] { return rotation; },
                           [&](Quaternion q) {
                               rotation = q;
                               // The tween ends at exactly 90 degrees, so the overshoot shows only
                               // if the widest angle on the way is kept.
                               widest = std::max(widest, q.EulerAngles().z);
                           },
                           Quaternion::Euler(0, 0, 90), 1.0f)
        .SetEase(Ease::OutBack);
    Step(0.5f);
    EXPECT_EQ(point, Vector3(1, 2, -3));
    EXPECT_TRUE(Color::Approximately(colour, Color(1, 0.5f, 0.5f, 0.5f)));
    Step(0.5f);
    EXPECT_NEAR(rotation.EulerAngles().z, 90.0f, 1e-3f);
    EXPECT_GT(widest, 95.0f);  // the overshooting ease turned past the end

    // Incremental loops keep turning the same way, and the speed of a rotation is in degrees.
    rotation = Quaternion::Identity();
    // With SetSpeedBased the last argument is a speed: 90 degrees at 90 degrees per second make 1
    // s per loop.
    Tween turn = Tweens::To<Quaternion>([&] { return rotation; }, [&](Quaternion q) { rotation = q; },
                                        Quaternion::Euler(0, 0, 90), 90.0f)
                     .SetEase(Ease::Linear)
                     .SetSpeedBased()
                     .SetLoops(3, LoopMode::Incremental);
    // Two whole loops and half of the third: 2.5 * 90 = 225 degrees.
    Step(2.5f);
    EXPECT_FLOAT_EQ(turn.Duration(), 1.0f);
    EXPECT_NEAR(rotation.EulerAngles().z, 225.0f, 1e-2f);
}

TEST_F(TweenTest, LoopModes) {
    struct Case {
        LoopMode mode;
        int loops;
        std::vector<float> expected;  // after each 0.5 s step, linear 0 -> 1 over 1 s
    };
    // Two modes differ at a loop's end: after 1 s Restart already shows the next loop's start, 0,
    // while Yoyo shows 1. The finite cases take one step more than they need, to show that the
    // last value stays.
    const Case cases[] = {
        {LoopMode::Restart, 2, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
        {LoopMode::Yoyo, 2, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
        {LoopMode::Incremental, 3, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.0f}},
        {LoopMode::Yoyo, -1, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        // Names the failing case by one number, for example 12 for mode 1 with 2 loops.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.loops);
        // Drops what the case before left behind, so that no older tween writes `value`.
        TweenManager::Instance().Reset();
        value = 0.0f;
        Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.mode);
        std::vector<float> seen;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Step(0.5f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.expected);
        // The steps outlast every finite case, so only endless loops may still be active.
        EXPECT_EQ(tween.IsActive(), c.loops < 0);
    }
}

TEST_F(TweenTest, OneLongFrameSkipsWholeLoops) {
    int completions = 0;
    FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, LoopMode::Incremental).OnComplete([&] {
        ++completions;
    });
    // Two loops are skipped whole and add 1 each; the third is a quarter done, which gives 2.25.
    Step(2.25f);
    EXPECT_FLOAT_EQ(value, 2.25f);
    // The time left over after the third loop is dropped: the value stops at 3 and completion is
    // reported once.
    Step(10.0f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 1);

    // A zero-length endless tween advances one loop per update instead of spinning forever.
    value = 0.0f;
    Tween endless = FloatTo(1.0f, 0.0f).SetLoops(-1, LoopMode::Incremental);
    // Each of the three updates adds one whole change of 1.
    Step(0.1f, 3);
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, ScaledAndRealTime) {
    float scaled = 0.0f;
    float real = 0.0f;
    Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To<float>([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale();
    // The scaled tween gets 0 s and the other gets 0.5 s of its 1 s from the same update.
    Step(0.0f, 1, 0.5f);  // time scale 0: only real time passes
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(real, 0.5f);
}

TEST_F(TweenTest, KillCompleteAndKillWithCompletion) {
    value = 0.0f;
    Tween killed = Recorded(FloatTo(10.0f, 1.0f).SetEase(Ease::Linear));
    Step(0.5f);
    killed.Kill();
    EXPECT_EQ(value, 5.0f);  // stays where it stood
    // A plain kill skips the completion callback.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "kill"}));

    events.clear();
    Tween completed = Recorded(FloatTo(20.0f, 1.0f));
    completed.Complete();  // before it ever started: starts, jumps to the end
    EXPECT_EQ(value, 20.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "complete", "kill"}));
    EXPECT_FALSE(completed.IsActive());

    events.clear();
    Tween finished = Recorded(FloatTo(30.0f, 1.0f));
    Step(0.25f);
    // The jump to the end counts as one more update, which is why two are listed before the
    // completion.
    finished.Kill(true);
    EXPECT_EQ(value, 30.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "update", "complete", "kill"}));
}

TEST_F(TweenTest, KillByTargetIdOrAll) {
    int a = 0;
    int b = 0;
    int completed = 0;
    const auto make = [&](int& field) {
        return Tweens::To<int>([&] { return field; }, [&](int v) { field = v; }, 100, 1.0f).OnComplete([&] {
            ++completed;
        });
    };
    make(a).SetTarget(&a);
    make(a).SetTarget(TweenTarget(&a, 7));
    make(b).SetTarget(&b).SetId("FloatingAnim");
    Tweens::DelayedCall(1.0f, [&] { ++completed; }).SetId("DelayRocket_5");
    Tweens::DelayedCall(1.0f, [&] { ++completed; }).SetId("DelayRocket_6");
    // New tweens count as live before their first update.
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 5);

    // The key with id 8 matches the tween keyed by address alone but not the one with id 7, as two
    // ids must agree when both are present.
    EXPECT_EQ(TweenManager::Instance().KillByTarget(TweenTarget(&a, 8)), 1);  // only the one without an id
    // Completing a delayed call runs its callback, so the counter goes up although no time has
    // passed.
    EXPECT_EQ(TweenManager::Instance().KillById("DelayRocket_5", true), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenManager::Instance().KillById(""), 0);
    // A null target matches nothing, even though a delayed call that was given no target is still
    // live.
    EXPECT_EQ(TweenManager::Instance().KillByTarget(nullptr), 0);
    EXPECT_EQ(TweenManager::Instance().KillByTarget(&b, true), 1);
    EXPECT_EQ(b, 100);
    EXPECT_EQ(completed, 2);

    // Left over are the tween with object id 7 and the second delayed call.
    EXPECT_EQ(TweenManager::Instance().KillAll(), 2);  // without completing
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, PauseAutoKillOffAndRestart) {
    value = 0.0f;
    int starts = 0;
    Tween tween = FloatTo(4.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).SetDelay(0.5f).OnStart([&] {
        ++starts;
    });
    tween.Pause();
    // While paused, neither the delay nor the tween moves on.
    Step(1.0f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    // The delay takes 0.5 s and the remaining 0.5 s is half of the tween: 4 * 0.5 = 2.
    Step(1.0f);
    EXPECT_EQ(value, 2.0f);
    Step(1.0f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_TRUE(tween.IsActive());  // complete but kept
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());

    value = 100.0f;  // the restart shows the captured start at once, then waits for the delay again
    tween.Restart();
    EXPECT_EQ(value, 0.0f);
    // The delay takes 0.5 s again, and a quarter of the way from the captured 0 to 4 is 1.
    Step(0.75f);
    EXPECT_EQ(value, 1.0f);
    // OnStart belongs to the first start; a restart does not run it again.
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, FromGivenValueRelativeEndAndSpeed) {
    value = 5.0f;
    // Swaps the direction: the tween runs from the given 1 back to the 5 that `value` held.
    FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).FromGivenValue();
    EXPECT_EQ(value, 1.0f);  // applied at once
    Step(0.5f);
    EXPECT_EQ(value, 3.0f);
    Step(0.5f);
    EXPECT_EQ(value, 5.0f);

    // The end is an offset here: 5 + 2 = 7.
    FloatTo(2.0f, 1.0f).SetEase(Ease::Linear).SetRelativeEnd();
    Step(1.0f);
    EXPECT_EQ(value, 7.0f);

    // 10 units at 4 units per second: 2.5 s.
    Tween bySpeed = FloatTo(17.0f, 4.0f).SetEase(Ease::Linear).SetSpeedBased();
    Step(1.25f);
    // 1.25 s is half of the 2.5 s, so the value is half way from 7 to 17.
    EXPECT_EQ(value, 12.0f);
    EXPECT_FLOAT_EQ(bySpeed.Duration(), 2.5f);

    LogCapture capture;
    // The duration is the distance divided by the speed, so a speed of 0 gives none and is
    // reported as an error.
    FloatTo(0.0f, 0.0f).SetSpeedBased();
    Step(0.01f);
    EXPECT_TRUE(capture.Contains(LogChannel::Error, "speed above 0"));
}

TEST_F(TweenTest, TimingCannotChangeAfterTheStart) {
    LogCapture capture;
    Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    tween.SetLoops(3).SetDelay(2.0f);
    EXPECT_TRUE(capture.Contains(LogChannel::Warning, "cannot change"));
    // The tween ends after its original 1 s; with three loops or the new delay it would still be
    // active.
    Step(0.5f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ALinkedTweenDiesSilentlyWithItsObject) {
    bool alive = true;
    Tween tween = Recorded(FloatTo(1.0f, 1.0f)).LinkTo([&] { return alive; });
    Step(0.25f);
    alive = false;
    Step(0.25f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update"}));  // no kill callback into a dead object

    events.clear();
    alive = true;
    Tween other = Recorded(FloatTo(1.0f, 1.0f)).LinkTo([&] { return alive; }).SetId("linked");
    // No update runs between the broken link and the kill, so the kill itself has to notice that
    // the object is gone.
    alive = false;
    TweenManager::Instance().KillById("linked", true);  // even a completing kill stays silent
    EXPECT_FALSE(other.IsActive());
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, HooksAndPausesAddedToAPlayingTweenApplyFromTheNextFrame) {
    // Plain tweens take a shorter path each frame; whatever is attached while they play must still count.
    Tween tween = FloatTo(2.0f, 2.0f).SetEase(Ease::Linear);
    Step(0.25f);
    tween.OnUpdate([this] { events.push_back("update"); });
    Step(0.25f);
    // The tween gains 1 per second, so in this test `value` equals the seconds it has played.
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"update"}));

    tween.Pause();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    tween.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.75f);

    bool alive = false;
    float otherValue = 0.0f;
    Tween other = Tweens::To<float>([&] { return otherValue; }, [&](float v) { otherValue = v; }, 1.0f, 1.0f);
    // The other tween plays one frame without a link, so the link below joins a tween that has
    // already started.
    Step(0.25f);
    // The link is already broken when it is attached, and the next update must find that out.
    other.LinkTo([&] { return alive; }).OnKill([this] { events.push_back("other killed"); });
    const float otherBefore = otherValue;
    Step(0.25f);
    EXPECT_FALSE(other.IsActive());
    EXPECT_FLOAT_EQ(otherValue, otherBefore) << "a broken link stops the tween before it touches its value";
    // The list also holds the first tween's updates, so only this entry is counted.
    EXPECT_EQ(std::count(events.begin(), events.end(), "other killed"), 0);
    EXPECT_TRUE(tween.IsPlaying()) << "the kill leaves the other tween running";
    EXPECT_FLOAT_EQ(value, 1.25f);
}

TEST_F(TweenTest, DelayedCallsOnScaledOrRealTime) {
    std::vector<std::string> calls;
    Tweens::DelayedCall(0.5f, [&] { calls.push_back("scaled"); });
    Tweens::DelayedCall(
        0.5f, [&] { calls.push_back("real"); }, true);
    Tweens::DelayedCall(0.0f, [&] { calls.push_back("now"); });
    // No scaled time passes, yet the call with delay 0 runs, as it has nothing to wait for.
    Step(0.0f, 1, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"now"}));
    // Real time reaches 0.5 s, while the scaled call has not moved at all.
    Step(0.0f, 1, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"now", "real"}));
    Step(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"now", "real", "scaled"}));
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensDuringTheUpdate) {
    value = 0.0f;
    float other = 0.0f;
    Tween second;
    Tween late;
    // The lambda captures `second` and `late` by reference, as both get their tween only later.
    Tween first = FloatTo(1.0f, 1.0f).OnUpdate([&] {
        second.Kill();
        // The check keeps one delayed call alive at a time instead of adding one with each update.
        if (!late.IsActive()) late = Tweens::DelayedCall(0.0f, [&] { value = -1.0f; });
        TweenManager::Instance().KillById("nothing");
    });
    second = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    Step(0.5f);
    // Tweens update in creation order, so the first one's callback runs before the second has
    // written anything.
    EXPECT_EQ(other, 0.0f);  // killed before its turn in the same update
    EXPECT_FALSE(second.IsActive());
    EXPECT_GT(value, 0.0f);  // the new call waits for the next update
    first.Kill();
    // With the first tween gone, the delayed call is the only one left to write `value`.
    Step(0.1f);
    EXPECT_EQ(value, -1.0f);

    // A tween that kills everything, itself included, from its own callback.
    int kills = 0;
    FloatTo(3.0f, 1.0f).OnKill([&] { ++kills; }).OnUpdate([&] { TweenManager::Instance().KillAll(); });
    FloatTo(3.0f, 1.0f).OnKill([&] { ++kills; });
    // The first tween's callback kills both; the second has had no turn yet, but its kill callback
    // still runs, and each runs once.
    Step(0.1f);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);

    // Restarting itself when it completes keeps it alive.
    int rounds = 0;
    Tween again = FloatTo(1.0f, 0.5f);
    again.OnComplete([&] {
        // Rounds 1 and 2 restart the tween from inside its completion, which cancels the
        // auto-kill; round 3 lets it go.
        if (++rounds < 3) again.Restart();
    });
    // Each step plays one full round, so the last two steps find nothing to play.
    Step(0.5f, 5);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(again.IsActive());
}

TEST_F(TweenTest, ResetDropsEverythingWithoutCallbacks) {
    int calls = 0;
    Tween tween = FloatTo(1.0f, 1.0f).OnKill([&] { ++calls; }).OnComplete([&] { ++calls; });
    // Goes through the engine-wide reset instead of calling the manager, so this also checks that
    // the manager takes part in it.
    Resettables::ResetAll();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
    Tween fresh = FloatTo(1.0f, 1.0f);  // the freed slot comes back under a new generation
    EXPECT_TRUE(fresh.IsActive());
    // The old handle must not come to name the new tween, even if both used the same slot.
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(calls, 0);
}

}  // namespace Engine
