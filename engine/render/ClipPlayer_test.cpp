/*
 * Tests the playback state alone first, then the player that owns such states. The state tests
 * step time by hand and cover both directions, looping, zero length and restarting. The player
 * tests run on a component in the engine fixture, so one of them can let the frame loop drive the
 * clip while others call Advance directly. Error cases are checked through both the returned
 * values and the fixture's log.
 */
#include "engine/render/ClipPlayer.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace Engine {

namespace {

TEST(ClipStateTest, TimeMovesBySpeedAndStopsOrWrapsAtTheEnds) {
    // Each row starts at `startTime` and takes `steps` steps of `step` seconds. Three steps of 2.5
    // s in a looping clip of 2 s make 7.5 s, which leaves 1.5 after three full rounds; without
    // looping, three steps of 0.75 s pass the end and hold at 2.
    const struct {
        const char* name;
        AnimationClip clip;
        float startTime, speed;
        float step;
        int steps;
        float time;
        bool playing;
    } cases[] = {
        {"forward, part way", {"a", 2.0f, false}, 0.0f, 1.0f, 0.5f, 3, 1.5f, true},
        {"forward, holds at the end", {"a", 2.0f, false}, 0.0f, 1.0f, 0.75f, 3, 2.0f, false},
        {"double speed", {"a", 2.0f, false}, 0.0f, 2.0f, 0.25f, 2, 1.0f, true},
        {"backwards from the end", {"a", 2.0f, false}, 2.0f, -1.0f, 0.5f, 1, 1.5f, true},
        {"backwards, holds at 0", {"a", 2.0f, false}, 2.0f, -1.0f, 0.75f, 3, 0.0f, false},
        {"looping wraps forward", {"a", 2.0f, true}, 1.5f, 1.0f, 1.0f, 1, 0.5f, true},
        {"looping wraps backwards", {"a", 2.0f, true}, 0.5f, -1.0f, 1.0f, 1, 1.5f, true},
        {"looping over several rounds", {"a", 2.0f, true}, 0.0f, 1.0f, 2.5f, 3, 1.5f, true},
        {"without length ends at once", {"a", 0.0f, false}, 0.0f, 1.0f, 0.1f, 1, 0.0f, false},
        {"looping without length stays at 0", {"a", 0.0f, true}, 0.0f, 1.0f, 0.1f, 2, 0.0f, true},
        {"speed 0 stands still", {"a", 2.0f, false}, 0.5f, 0.0f, 1.0f, 2, 0.5f, true},
    };
    for (const auto& c : cases) {
        ClipState state(c.clip);
        // The start time is set before Play, as a caller does for a reverse run from the end.
        state.SetTime(c.startTime);
        state.SetSpeed(c.speed);
        state.Play();
        for (int i = 0; i < c.steps; ++i) state.Advance(c.step);
        EXPECT_FLOAT_EQ(state.Time(), c.time) << c.name;
        EXPECT_EQ(state.IsPlaying(), c.playing) << c.name;
    }
}

TEST(ClipStateTest, PlayFromTheFinishedEndStartsOverAndStopRewinds) {
    ClipState state({"open", 1.0f, false});
    state.Play();
    state.Advance(0.0f);
    EXPECT_TRUE(state.IsPlaying()) << "a frame without time does not end a clip at its start";
    // Runs past the 1 s length, so the clip ends and the Play that follows has a finished state to
    // restart from.
    state.Advance(1.5f);
    EXPECT_FALSE(state.IsPlaying());
    state.Play();
    EXPECT_EQ(state.Time(), 0.0f);

    // A reverse play set at the end is not taken for a finished one, not even by a zero step.
    state.SetSpeed(-1.0f);
    state.SetNormalizedTime(1.0f);
    state.Play();
    // At speed -1 the time 1 is a start and not an end, so a step of zero must neither finish the
    // clip nor move it.
    state.Advance(0.0f);
    EXPECT_TRUE(state.IsPlaying());
    EXPECT_EQ(state.Time(), 1.0f);
    state.Advance(0.25f);
    EXPECT_FLOAT_EQ(state.NormalizedTime(), 0.75f);

    state.Stop();
    EXPECT_FALSE(state.IsPlaying());
    EXPECT_EQ(state.Time(), 0.0f);
    // Without a length there is nothing to divide by, and the normalized time is 0 instead of NaN.
    EXPECT_EQ(ClipState({"empty", 0.0f, false}).NormalizedTime(), 0.0f);
}

class ClipPlayerTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        player = GameObject::Create("Popup")->AddComponent<ClipPlayer>();
    }

    ClipPlayer* player = nullptr;
};

TEST_F(ClipPlayerTest, TheFrameLoopPlaysTheClipUntilItsLength) {
    // Three frames reach 0.3 s and six would reach 0.6 s, past the clip's 0.5 s.
    SetFrameStep(0.1f);
    player->SetClip({"open", 0.5f, false});
    ASSERT_TRUE(player->Play());
    StepFrames(3);
    // Needs a tolerance because 0.1 is summed in floats; the later check can be exact, as the time
    // is then held at the length itself.
    EXPECT_NEAR(player->State("open")->Time(), 0.3f, 1e-5f);
    EXPECT_TRUE(player->IsPlaying());
    StepFrames(3);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->State("open")->Time(), 0.5f);
}

TEST_F(ClipPlayerTest, PlayingAClipStopsTheOthers) {
    player->AddClip({"idle", 1.0f, true});
    player->SetClip({"close", 1.0f, false});
    ASSERT_TRUE(player->Play("idle"));
    // Moves the idle clip off 0, so that its time of 0 below proves a rewind.
    player->Advance(0.5f);
    // Plays "close" although "idle" was started by name in between: a named Play does not change
    // the clip set by SetClip.
    ASSERT_TRUE(player->Play());
    EXPECT_TRUE(player->IsPlaying("close"));
    EXPECT_FALSE(player->IsPlaying("idle"));
    EXPECT_EQ(player->State("idle")->Time(), 0.0f);
    EXPECT_EQ(player->Clip()->name, "close");

    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, SettingAClipOfTheSameNameStartsItsStateAnew) {
    player->SetClip({"open", 1.0f, false});
    // A speed other than the default, so that the 1 found later shows a fresh state and not just a
    // new length.
    player->State("open")->SetSpeed(-1.0f);
    player->SetClip({"open", 2.0f, true});
    // One state means the clip was replaced, not added beside the old one; the next lines also
    // index it.
    ASSERT_EQ(player->States().size(), 1u);
    EXPECT_EQ(player->States()[0].Length(), 2.0f);
    EXPECT_EQ(player->States()[0].Speed(), 1.0f);
    EXPECT_TRUE(player->Clip()->loop);
}

TEST_F(ClipPlayerTest, MissingClipsAndBadLengthsAreLoggedAndPlayNothing) {
    EXPECT_EQ(player->Clip(), nullptr);
    EXPECT_FALSE(player->Play());
    EXPECT_TRUE(log.Contains("[ClipPlayer] No clip to play on Popup"));
    EXPECT_FALSE(player->Play("shake"));
    EXPECT_TRUE(log.Contains("[ClipPlayer] No clip \"shake\" on Popup"));
    EXPECT_EQ(player->State("shake"), nullptr);

    for (float length :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // The same name in each round, so each bad length replaces the clip of the round before.
        player->SetClip({"broken", length, true});
        EXPECT_EQ(player->Clip()->lengthSeconds, 0.0f) << length;
        // A clip whose length was taken as 0 can still be played; its time just stays at 0.
        ASSERT_TRUE(player->Play());
        player->Advance(0.5f);
        EXPECT_EQ(player->State("broken")->Time(), 0.0f) << length;
    }
    EXPECT_TRUE(log.Contains("[ClipPlayer] Clip \"broken\" has the invalid length"));
}

}  // namespace

}  // namespace Engine
