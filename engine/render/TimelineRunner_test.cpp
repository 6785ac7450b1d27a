/*
 * Checks what a TimelineRunner plays on a skeleton and which signals it raises, mostly by stepping
 * it with Advance and in one test through the frame loop. The fixture gives the runner a
 * one-second timeline, binds a skeleton to its root track and collects the raised signals in a
 * list. A test then calls Play, moves time on and compares the list, the skeleton's tracks or the
 * runner's state with what lies in that span.
 */
#include "engine/render/TimelineRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/render/SignalReactions.h"
#include "engine/render/SkeletonView.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiDump.h"

namespace Engine {

namespace {

// An entrance of 1 s: the root track "Chest" with a clip of its own and two children, a marker half
// way and one at the end.
std::shared_ptr<TimelineModel> Entrance() {
    auto model = std::make_shared<TimelineModel>();
    model->name = "Entrance";
    model->duration = 1.0f;
    // A clip's last number is the skeleton track it plays on: Shadow takes track 1, while both
    // children use track 0, so FromRight at 0.25 replaces FromLeft there.
    TimelineTrack chest{"Chest", false, {{"Shadow", 0.0f, true, 1}}, {}};
    chest.children = {{"EntranceLeft", false, {{"FromLeft", 0.0f, false, 0}}, {}},
                      {"EntranceRight", false, {{"FromRight", 0.25f, false, 0}}, {}}};
    model->tracks = {chest};
    model->markers = {{"Half", 0.5f}, {"End", 1.0f}};
    return model;
}

std::shared_ptr<SkeletonModel> BoundSkeleton() {
    auto model = std::make_shared<SkeletonModel>();
    model->name = "Chest";
    model->animations = {
        {"FromLeft", 1.0f, {}}, {"FromRight", 1.0f, {}}, {"Shadow", 1.0f, {}}, {"Idle", 2.0f, {}}};
    return model;
}

class TimelineRunnerTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* object = GameObject::Create("Director");
        runner = object->AddComponent<TimelineRunner>();
        reactions = object->AddComponent<SignalReactions>();
        skeleton = GameObject::Create("Chest")->AddComponent<SkeletonView>();
        skeleton->SetModel(BoundSkeleton());
        // Kept here as well as in the runner, so that a test can change a mute on the very model
        // that is playing.
        asset = Entrance();
        runner->SetAsset(asset);
        runner->Bind("Chest", skeleton);
        runner->SetSignalReceiver(reactions);
        // The signal is captured by value, as the loop variable is gone by the time the reaction
        // runs.
        for (const char* signal : {"Half", "End"})
            reactions->Reaction(signal).Add([this, signal] { heard.emplace_back(signal); });
    }

    TimelineRunner* runner = nullptr;
    SignalReactions* reactions = nullptr;
    SkeletonView* skeleton = nullptr;
    std::shared_ptr<TimelineModel> asset;
    std::vector<std::string> heard;
};

TEST_F(TimelineRunnerTest, AMarkerFiresOncePerPassTheEndIncluded) {
    using List = std::vector<std::string>;
    // Every step is exact in binary, so a time can land right on a marker. The step of 2.75 covers
    // two whole passes and 0.75 of a third: Half and End twice, then Half.
    const struct {
        const char* name;
        TimelineWrap wrap;
        float step;
        int steps;
        List heard;
        bool playing;
    } cases[] = {
        {"once, small steps", TimelineWrap::Once, 0.25f, 8, {"Half", "End"}, false},
        {"once, one step past the end", TimelineWrap::Once, 3.0f, 1, {"Half", "End"}, false},
        {"loop, small steps", TimelineWrap::Loop, 0.25f, 8, {"Half", "End", "Half", "End"}, true},
        {"loop, two passes in one step",
         TimelineWrap::Loop,
         2.75f,
         1,
         {"Half", "End", "Half", "End", "Half"},
         true},
        {"loop, steps that land on the marker", TimelineWrap::Loop, 0.5f, 3, {"Half", "End", "Half"}, true},
    };
    for (const auto& c : cases) {
        heard.clear();
        // Rewinds to 0; otherwise the last case would start at 0.75, where the step of 2.75 left
        // the time.
        runner->Stop();
        runner->SetWrap(c.wrap);
        runner->Play();
        for (int i = 0; i < c.steps; ++i) runner->Advance(c.step);
        EXPECT_EQ(heard, c.heard) << c.name;
        EXPECT_EQ(runner->IsPlaying(), c.playing) << c.name;
    }
    EXPECT_EQ(runner->Time(), 0.5f);
    runner->Stop();
    EXPECT_EQ(runner->Time(), 0.0f);
}

TEST_F(TimelineRunnerTest, ClipsPlayOnTheBoundSkeletonAndAMuteAppliesFromTheNextPlay) {
    runner->Play();
    runner->Advance(0.1f);
    EXPECT_EQ(skeleton->Track(0)->AnimationName(), "FromLeft") << "a child track plays on its root's binding";
    EXPECT_EQ(skeleton->Track(1)->AnimationName(), "Shadow");
    EXPECT_TRUE(skeleton->Track(1)->Loop());
    // The time is 0.1 and this track's clip starts at 0.25, so the mute is set before the clip is
    // reached; it plays because Play had already taken the unmuted tracks.
    asset->FindTrack("EntranceRight")->muted = true;
    runner->Advance(0.2f);
    EXPECT_EQ(skeleton->Track(0)->AnimationName(), "FromRight")
        << "muted while playing: it still plays this run";

    skeleton->ClearTracks();
    runner->Stop();
    runner->Play();
    runner->Advance(0.5f);
    EXPECT_EQ(skeleton->Track(0)->AnimationName(), "FromLeft");

    asset->FindTrack("EntranceRight")->muted = false;
    asset->FindTrack("EntranceLeft")->muted = true;
    runner->Stop();
    runner->Play();
    runner->Advance(0.5f);
    EXPECT_EQ(skeleton->Track(0)->AnimationName(), "FromRight");

    // EntranceRight is not muted itself at this point, so an empty track 0 can only come from the
    // root's mute.
    asset->FindTrack("Chest")->muted = true;
    skeleton->ClearTracks();
    runner->Stop();
    runner->Play();
    runner->Advance(1.0f);
    EXPECT_EQ(skeleton->Track(0), nullptr) << "a muted root mutes its children";
    EXPECT_EQ(skeleton->Track(1), nullptr);
    // Both 0.5 s runs and the last one reach Half, and only the last reaches End; the first run
    // stopped at about 0.3, short of both.
    EXPECT_EQ(heard, (std::vector<std::string>{"Half", "Half", "Half", "End"})) << "markers still fire";
}

TEST_F(TimelineRunnerTest, AReactionThatStartsAnotherTimelineEndsThePass) {
    auto idle = std::make_shared<TimelineModel>();
    idle->name = "Idle";
    idle->duration = 2.0f;
    idle->tracks = {{"Chest", false, {{"Idle", 0.0f, true, 0}}, {}}};
    // Runs inside Advance, in the middle of its step. The new timeline has no markers, so it
    // cannot trigger this reaction again.
    reactions->Reaction("Half").Add([&] {
        runner->Stop();
        runner->SetAsset(idle);
        runner->SetWrap(TimelineWrap::Loop);
        runner->Play();
    });
    runner->Play();
    runner->Advance(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Half"})) << "the entrance's end marker is not raised";
    EXPECT_TRUE(runner->IsPlaying());
    EXPECT_EQ(runner->Time(), 0.0f);
    runner->Advance(0.1f);
    EXPECT_EQ(skeleton->Track(0)->AnimationName(), "Idle");
}

TEST_F(TimelineRunnerTest, WithoutAssetOrBindingNothingPlays) {
    // The children have no binding of their own, so dropping the root's silences all three clips.
    runner->Bind("Chest", nullptr);
    runner->Play();
    runner->Advance(1.0f);
    EXPECT_EQ(skeleton->Track(0), nullptr);

    runner->SetAsset(nullptr);
    runner->Play();
    EXPECT_FALSE(runner->IsPlaying());
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[TimelineRunner] No timeline to play on Director"));
    EXPECT_EQ(UI::UiDump::Describe(*runner), "Timeline(none)");
}

TEST_F(TimelineRunnerTest, TheFrameLoopRunsItAndTheDumpShowsWhereItStands) {
    SetFrameStep(0.25f);
    runner->SetWrap(TimelineWrap::Loop);
    runner->Play();
    // Two frames of 0.25 s end exactly on the marker at 0.5, which counts as crossed.
    StepFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"Half"}));
    EXPECT_EQ(UI::UiDump::Describe(*runner), "Timeline(\"Entrance\", playing 0.50 of 1.00 s, loop)");
}

}  // namespace

}  // namespace Engine
