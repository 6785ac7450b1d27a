/*
 * Checks sequences from the outside: items are placed on a timeline, time is stepped by hand, and
 * the fields they drive and the callbacks they ran are compared with values worked out from that
 * timeline. Items are mostly linear, so a field shows directly how far its tween has come. The
 * tests go on to loops, completion, kills and nesting, and end with the additions a sequence
 * refuses.
 */
#include "engine/tween/TweenSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tween/TweenTestFixture.h"
#include "engine/tween/Tweens.h"

namespace Engine {

namespace {

class TweenSequenceTest : public TweenTestFixture {
protected:
    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::string> events;

    // The getter and setter keep a reference to `field`, so the field must outlive the tween.
    static Tween Linear(float& field, float end, float duration) {
        return Tweens::To<float>([&field] { return field; }, [&field](float v) { field = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // The text is captured by value because the callback runs long after the argument is gone.
    std::function<void()> Note(std::string text) {
        return [this, text] { events.push_back(text); };
    }
};

}  // namespace

TEST_F(TweenSequenceTest, ItemsFollowOneTimeline) {
    TweenSequence sequence = Tweens::Sequence();
    sequence.ThenCall(Note("begin"))
        .Then(Linear(x, 1.0f, 1.0f))                  // 0 .. 1
        .AlongWith(Linear(y, 2.0f, 0.5f))             // 0 .. 0.5
        .ThenWait(0.5f)                               // 1 .. 1.5
        .ThenCall(Note("after wait"))                 // 1.5
        .Then(Linear(x, 0.0f, 0.5f).SetDelay(0.25f))  // 1.75 .. 2.25, from wherever x is then
        .At(0.25f, Linear(y, 4.0f, 0.25f))            // 0.25 .. 0.5, from y at 0.25
        .CallAt(2.0f, Note("at 2"))
        .OnComplete(Note("done"));
    // The last item is placed at 1.5 and its delay counts towards the length: 1.5 + 0.25 + 0.5 =
    // 2.25.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.25f);

    Step(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"begin"}));
    EXPECT_FLOAT_EQ(x, 0.25f);
    // The first y tween is half way through its 0.5 s, so y is 1, and this is the value the
    // inserted tween starts from.
    EXPECT_FLOAT_EQ(y, 1.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(y, 4.0f);  // the inserted tween took over y from 1 at 0.25 s and ends at 0.5 s
    Step(1.0f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "after wait"}));
    Step(0.5f);  // 2.0: 0.25 s into the delayed move back
    // Half of the 0.5 s move from 1 to 0 has played; the delay took the time from 1.5 to 1.75.
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "after wait", "at 2"}));
    Step(0.25f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "after wait", "at 2", "done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, EaseOnTheWholeSequenceBendsItsTime) {
    Tweens::Sequence().Then(Linear(x, 1.0f, 0.5f)).Then(Linear(y, 1.0f, 0.5f)).SetEase(Ease::InQuad);
    // InQuad squares the progress: 0.5 * 0.5 = 0.25, which is half of the first 0.5 s item.
    Step(0.5f);  // sequence time 0.25 of 1
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.0f);
    // 0.75 squared is 0.5625, so the first item has ended and the second is 0.0625 / 0.5 = 0.125
    // of its way.
    Step(0.25f);  // 0.5625
    EXPECT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.125f);
}

TEST_F(TweenSequenceTest, PausedThenPlayedRestartAndAutoKillOff) {
    TweenSequence sequence = Tweens::Sequence();
    // With auto-kill off, the completed sequence keeps its core, which the Restart below needs.
    sequence.Then(Linear(x, 2.0f, 1.0f)).ThenCall(Note("end")).SetAutoKill(false).Pause();
    Step(1.0f);
    EXPECT_EQ(x, 0.0f);
    sequence.Play();
    Step(1.0f);
    EXPECT_EQ(x, 2.0f);
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_TRUE(sequence.IsComplete());

    sequence.Restart();  // back to the captured start at once
    EXPECT_EQ(x, 0.0f);
    Step(0.5f);
    EXPECT_EQ(x, 1.0f);
    Step(0.5f);
    // The callback at the end ran once in the first play and once more after the restart.
    EXPECT_EQ(events, (std::vector<std::string>{"end", "end"}));
    sequence.Kill();
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, LoopsReplayItemsAndCallbacks) {
    // Restart: each loop starts over from the captured start values, and every callback runs again.
    Tweens::Sequence().ThenCall(Note("loop")).Then(Linear(x, 1.0f, 1.0f)).SetLoops(3);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    // 1.5 s in total: the first loop is over and the second is half way, so x reads 0.5 again.
    Step(1.0f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    // The step goes far past the 3 s of loops; x stops at its end and the third loop still runs
    // its callback.
    Step(5.0f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"loop", "loop", "loop"}));

    // Yoyo: the second loop plays the timeline backwards; a callback runs once per pass.
    events.clear();
    y = 0.0f;
    // The callback time is passed at 0.5 s going forward and at 1.5 s on the way back.
    Tweens::Sequence().Then(Linear(y, 1.0f, 1.0f)).CallAt(0.5f, Note("middle")).SetLoops(2, LoopMode::Yoyo);
    Step(0.75f);
    EXPECT_FLOAT_EQ(y, 0.75f);
    Step(0.5f);  // 0.25 s into the way back
    EXPECT_FLOAT_EQ(y, 0.75f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(y, 0.25f);
    Step(1.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"middle", "middle"}));
}

TEST_F(TweenSequenceTest, CompleteRunsTheRestKillStopsTheItems) {
    std::vector<std::string> kills;
    TweenSequence done = Tweens::Sequence();
    done.Then(Linear(x, 5.0f, 1.0f).OnComplete(Note("x done")))
        .ThenCall(Note("call"))
        .Then(Linear(y, 3.0f, 1.0f))
        .OnComplete(Note("sequence done"));
    Step(0.5f);
    // Completing half way through the first item plays out the rest in timeline order, so the
    // item's own completion comes before the call and the sequence's completion comes last.
    done.Complete();
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(y, 3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"x done", "call", "sequence done"}));
    EXPECT_FALSE(done.IsActive());

    x = 0.0f;
    Tween inner = Linear(x, 1.0f, 1.0f).OnKill([&] { kills.push_back("inner"); });
    TweenSequence killed = Tweens::Sequence();
    killed.Then(inner).OnKill([&] { kills.push_back("sequence"); });
    Step(0.5f);
    {
        LogCapture capture;
        inner.Kill();  // refused: the sequence drives it
        EXPECT_TRUE(capture.Contains(LogChannel::Warning, "through its sequence"));
    }
    EXPECT_TRUE(inner.IsActive());
    killed.Kill();
    // A plain kill leaves x where the sequence had brought it.
    EXPECT_EQ(x, 0.5f);
    EXPECT_FALSE(inner.IsActive());
    // The item's kill callback runs before that of the sequence holding it.
    EXPECT_EQ(kills, (std::vector<std::string>{"inner", "sequence"}));
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenSequenceTest, NestedSequencesAndTheirCount) {
    TweenSequence inner = Tweens::Sequence();
    inner.Then(Linear(x, 1.0f, 0.5f)).ThenCall(Note("inner"));
    TweenSequence outer = Tweens::Sequence();
    // One loop lasts 1.25 s: the wait to 0.25, the inner sequence to 0.75, then the y tween to
    // 1.25.
    outer.ThenWait(0.25f).Then(inner).Then(Linear(y, 1.0f, 0.5f)).SetLoops(2);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1);  // nested items are not counted
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Step(0.5f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Step(0.75f);  // the second loop rewound everything and is 0.5 s in
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.0f);
    // 2.75 s in total is past both loops (2.5 s), so the inner callback has run twice.
    Step(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner", "inner"}));
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenSequenceTest, RefusedAdditions) {
    LogCapture capture;
    TweenSequence sequence = Tweens::Sequence();
    // Keeps the empty sequence alive through the step, so that the addition is refused because it
    // has started and not because the handle is dead.
    sequence.SetAutoKill(false);
    Tween started = Linear(x, 1.0f, 1.0f);
    Step(0.1f);  // both have started now
    sequence.Then(Linear(y, 1.0f, 1.0f));
    EXPECT_TRUE(capture.Contains(LogChannel::Error, "has not started"));

    capture.Clear();
    TweenSequence fresh = Tweens::Sequence();
    fresh.Then(started);
    EXPECT_TRUE(capture.Contains(LogChannel::Error, "only a live tween that has not started"));
    fresh.Then(Linear(y, 1.0f, 1.0f).SetLoops(-1));  // plays one loop inside
    EXPECT_TRUE(capture.Contains(LogChannel::Error, "endless loops"));
    // The started tween added nothing and the endless one counts as a single 1 s loop.
    EXPECT_FLOAT_EQ(fresh.Duration(), 1.0f);
    // A sequence cannot hold itself; the length stays as it was.
    fresh.Then(fresh.AsTween());
    EXPECT_FLOAT_EQ(fresh.Duration(), 1.0f);
}

}  // namespace Engine
