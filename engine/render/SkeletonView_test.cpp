/*
 * Drives a skeleton view through playback, track changes, bad input, skins and its text dump, and
 * checks what it raises. The fixture builds a view on a chest model and has both of its events
 * append to one list, so a test compares names and order in a single look. Time moves by hand
 * through Advance or by stepping frames, and tests that reuse the list clear it between parts.
 * Bone anchors are checked alongside, since they read their position from the view's bones.
 */
#include "engine/render/SkeletonView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/BoneAnchor.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiRect.h"

namespace Engine {

namespace {

// Idle's event lies in the middle of its pass, while Open's Burst lies exactly on its end, so that
// edge is covered too. Flash is very short and has no events, so a long step over it produces
// completions alone.
std::shared_ptr<SkeletonModel> ChestSkeleton() {
    auto model = std::make_shared<SkeletonModel>();
    model->name = "Chest";
    model->skins = {"Small", "Large"};
    model->bones = {{"Root", {0.0f, 0.0f}}, {"Particle", {30.0f, 40.0f}}};
    model->animations = {{"Idle", 1.0f, {{"Blink", 0.5f}}},
                         {"Open", 1.0f, {{"Lid", 0.25f}, {"Burst", 1.0f}}},
                         {"Flash", 0.01f, {}}};
    return model;
}

class SkeletonViewTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        view = GameObject::Create("Chest")->AddComponent<SkeletonView>();
        view->SetModel(ChestSkeleton());
        view->AnimationEvent.Add([this](const SkeletonTrackEntry& entry, const SkeletonEvent& event) {
            heard.push_back(std::string(entry.AnimationName()) + ":" + event.name);
        });
        // An empty animation has no name, so its completion is recorded as ":end".
        view->AnimationComplete.Add([this](const SkeletonTrackEntry& entry) {
            heard.push_back(std::string(entry.AnimationName()) + ":end");
        });
    }

    SkeletonView* view = nullptr;
    std::vector<std::string> heard;
};

// The steps are binary fractions, so their sums are exact and event times are hit without
// rounding. In the second case 2.25 s over a 1 s loop passes Blink at 0.5 and 1.5 and the ends at
// 1 and 2, leaving 0.25. In the third, the first 0.5 s step passes Lid, the second reaches Burst
// and the end together, and the other three raise nothing. In the fourth, 0.125 s at scale 4 is
// 0.5 s a step, so two steps finish the pass.
TEST_F(SkeletonViewTest, EntriesRaiseEachCrossedEventAndACompletionAtEachEnd) {
    using List = std::vector<std::string>;
    const struct {
        const char* name;
        const char* animation;
        bool loop;
        float timeScale;
        float step;
        int steps;
        List heard;
        float time;
    } cases[] = {
        {"a loop: an event and a completion per pass",
         "Idle",
         true,
         1.0f,
         0.25f,
         12,
         {"Idle:Blink", "Idle:end", "Idle:Blink", "Idle:end", "Idle:Blink", "Idle:end"},
         0.0f},
        {"a loop crossed twice in one step",
         "Idle",
         true,
         1.0f,
         2.25f,
         1,
         {"Idle:Blink", "Idle:end", "Idle:Blink", "Idle:end"},
         0.25f},
        {"a single pass holds at its end, its last event included",
         "Open",
         false,
         1.0f,
         0.5f,
         5,
         {"Open:Lid", "Open:Burst", "Open:end"},
         1.0f},
        {"the time scale speeds it up",
         "Open",
         false,
         4.0f,
         0.125f,
         2,
         {"Open:Lid", "Open:Burst", "Open:end"},
         1.0f},
        {"time scale 0 stands still", "Idle", true, 0.0f, 1.0f, 3, {}, 0.0f},
    };
    // The cases share one view: starting an animation on track 0 replaces the entry of the case
    // before, and the scale is set anew on each entry.
    for (const auto& c : cases) {
        heard.clear();
        SkeletonTrackEntry* entry = view->SetAnimation(0, c.animation, c.loop);
        // An assertion rather than an expectation, because the next line uses the pointer.
        ASSERT_NE(entry, nullptr) << c.name;
        entry->SetTimeScale(c.timeScale);
        for (int i = 0; i < c.steps; ++i) view->Advance(c.step);
        EXPECT_EQ(heard, c.heard) << c.name;
        EXPECT_FLOAT_EQ(view->Track(0)->Time(), c.time) << c.name;
    }
}

// Four frames of 0.25 s make one full pass of Idle. The second half asks for 1000 s of a 0.01 s
// loop, about 100,000 ends, and expects the playhead's limit to cut them off while the time still
// lands inside the pass.
TEST_F(SkeletonViewTest, TheFrameLoopAdvancesOnScaledTimeAndAHugeStepStaysBounded) {
    SetFrameStep(0.25f);
    view->SetAnimation(1, "Idle", true);
    StepFrames(4);
    EXPECT_EQ(heard, (std::vector<std::string>{"Idle:Blink", "Idle:end"}));

    heard.clear();
    view->SetAnimation(0, "Flash", true);
    // Idle would otherwise add its own events and ends to the count below.
    view->ClearTrack(1);
    view->Advance(1000.0f);
    EXPECT_EQ(heard.size(), static_cast<size_t>(Playhead::kMaxPassEndsPerStep));
    EXPECT_GE(view->Track(0)->Time(), 0.0f);
    EXPECT_LT(view->Track(0)->Time(), 0.01f);
}

// Shows the difference between an empty and a cleared track: the empty one still holds an entry,
// with a null animation, that completes at the first step and stays complete without raising
// again. The cleared one returns null and raises nothing.
TEST_F(SkeletonViewTest, TheEmptyAnimationCompletesOnceAndAClearedTrackHoldsNothing) {
    view->SetAnimation(0, "Idle", true);
    SkeletonTrackEntry* empty = view->SetEmptyAnimation(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Animation(), nullptr);
    view->Advance(0.5f);
    view->Advance(0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{":end"}));
    EXPECT_TRUE(view->Track(0)->IsComplete());

    view->ClearTrack(0);
    EXPECT_EQ(view->Track(0), nullptr);
    view->Advance(1.0f);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SkeletonViewTest, AnUnknownAnimationOrTrackIsAnErrorLineAndChangesNothing) {
    view->SetAnimation(0, "Idle", true);
    // The failed call must leave Idle playing, which the name check after the error line confirms.
    EXPECT_EQ(view->SetAnimation(0, "Shake", false), nullptr);
    EXPECT_TRUE(
        log.Contains(LogChannel::Error, "[SkeletonView] No animation \"Shake\" in the skeleton of Chest"));
    EXPECT_EQ(view->Track(0)->AnimationName(), "Idle");

    // The two bad indices sit just outside the range on either side: 8 is one past the last track,
    // -1 one before the first.
    EXPECT_EQ(view->SetAnimation(SkeletonView::kTrackCount, "Idle", true), nullptr);
    EXPECT_EQ(view->SetEmptyAnimation(-1), nullptr);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[SkeletonView] Track -1 is outside 0 to 7 on Chest"));
    EXPECT_EQ(view->Track(-1), nullptr);

    view->Track(0)->SetTimeScale(-1.0f);
    EXPECT_EQ(view->Track(0)->TimeScale(), 1.0f);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[SkeletonView] Time scale -1.000000 refused on track 0"));

    // Without a model even a name that worked before is unknown, and the lookups answer with null
    // or false.
    view->SetModel(nullptr);
    EXPECT_EQ(view->Track(0), nullptr);
    EXPECT_EQ(view->SetAnimation(0, "Idle", true), nullptr);
    EXPECT_FALSE(view->HasSkins());
    EXPECT_EQ(view->FindBone("Root"), nullptr);
}

// The 1 s step would cross Lid at 0.25, then Burst and the end at 1. Replacing the entry at Lid
// drops the other two, and the new Idle entry stays at time 0 because it gets none of the step
// that was under way.
TEST_F(SkeletonViewTest, AListenerThatReplacesTheEntryStopsTheOldOneRaising) {
    view->AnimationEvent.Add([this](const SkeletonTrackEntry& entry, const SkeletonEvent& event) {
        if (event.name == "Lid") view->SetAnimation(entry.TrackIndex(), "Idle", true);
    });
    view->SetAnimation(0, "Open", false);
    view->Advance(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Open:Lid"}))
        << "Burst and the end belonged to the replaced entry";
    EXPECT_EQ(view->Track(0)->AnimationName(), "Idle");
    EXPECT_EQ(view->Track(0)->Time(), 0.0f);
}

TEST_F(SkeletonViewTest, SkinsBonesAndTheMirror) {
    EXPECT_TRUE(view->HasSkins());
    EXPECT_EQ(view->Skin(), "");
    EXPECT_TRUE(view->SetSkin("Large"));
    // A refused skin keeps the one set before, here Large.
    EXPECT_FALSE(view->SetSkin("Gold"));
    EXPECT_EQ(view->Skin(), "Large");

    view->GetTransform()->SetPosition({100.0f, 200.0f, 0.0f});
    const SkeletonBone* particle = view->FindBone("Particle");
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(view->BoneWorldPosition(*particle), Vector3(130.0f, 240.0f, 0.0f));
    view->SetScaleX(-1.0f);
    // The mirror flips only the bone's own offset: 100 - 30 = 70 in x, while y stays 200 + 40 =
    // 240.
    EXPECT_EQ(view->BoneWorldPosition(*particle), Vector3(70.0f, 240.0f, 0.0f));

    auto* anchor = GameObject::Create("Glow")->AddComponent<BoneAnchor>();
    ASSERT_TRUE(anchor->Follow(view, "Particle"));
    // No frame has run yet, so Follow itself must have placed the anchor.
    EXPECT_EQ(anchor->GetTransform()->Position(), Vector3(70.0f, 240.0f, 0.0f));
    view->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    StepFrame();
    // With the view back at the origin, the mirrored offset (-30, 40) is the whole position; the
    // anchor picks it up in the frame.
    EXPECT_EQ(anchor->GetTransform()->Position(), Vector3(-30.0f, 40.0f, 0.0f));

    EXPECT_FALSE(anchor->Follow(view, "Lid"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[BoneAnchor] No bone \"Lid\" to follow on Chest for Glow"));
    // The failed call also lets go of the skeleton followed until now.
    EXPECT_EQ(anchor->Skeleton(), nullptr);
    EXPECT_FALSE(view->RaycastTarget());
}

// The chest and the glow share a parent, so their local positions compare directly: the anchored
// position (10, 20) plus the mirrored bone offset (-30, 40) gives (-20, 60). The chest is moved
// after Follow, so the glow has to catch up while frames run.
TEST_F(SkeletonViewTest, AnInterfaceAnchorKeepsToTheBoneThroughTheLayout) {
    Transform* root = GameObject::Create<UI::UiRect>("Popup")->GetTransform();
    GameObject* chest = GameObject::Create<UI::UiRect>("Chest", root);
    auto* chestView = chest->AddComponent<SkeletonView>();
    chestView->SetModel(ChestSkeleton());
    chestView->SetScaleX(-1.0f);
    auto* glow = GameObject::Create<UI::UiRect>("Glow", root)->AddComponent<BoneAnchor>();
    ASSERT_TRUE(glow->Follow(chestView, "Particle"));
    static_cast<UI::UiRect*>(chest->GetTransform())->SetAnchoredPosition({10.0f, 20.0f});
    StepFrames(2);
    EXPECT_EQ(glow->GetTransform()->Position(),
              chestView->BoneWorldPosition(*chestView->FindBone("Particle")));
    EXPECT_EQ(glow->GetTransform()->LocalPosition(), Vector3(-20.0f, 60.0f, 0.0f));
}

// The empty track 1 is named, while tracks 2 to 7 hold nothing and are left out. Without a model
// the text shrinks to "none", with no mirror mentioned.
TEST_F(SkeletonViewTest, TheDumpNamesSkinTracksAndMirror) {
    view->SetSkin("Small");
    view->SetAnimation(0, "Idle", true)->SetTime(0.4f);
    view->SetEmptyAnimation(1);
    view->SetScaleX(-1.0f);
    EXPECT_EQ(UI::UiDump::Describe(*view),
              "Skeleton(\"Chest\", skin \"Small\", track 0 \"Idle\" 0.40 s loop, track 1 empty, mirrored)");
    view->SetModel(nullptr);
    EXPECT_EQ(UI::UiDump::Describe(*view), "Skeleton(none)");
}

}  // namespace

}  // namespace Engine
