/*
 * Plays the committed chest timelines on every chest type's committed skeleton and checks when the
 * signals arrive. One runner, one signal receiver and one skeleton view serve the whole test: the
 * model is swapped for each chest and the asset for each timeline, while the track binding made at
 * the start stays. The expected times and signals stand in a local table and must be changed along
 * with the animation writer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/render/SignalReactions.h"
#include "engine/render/SkeletonView.h"
#include "engine/render/TimelineRunner.h"
#include "engine/resources/Resources.h"
#include "engine/testing/EngineTest.h"
#include "tools/content_gen/animation/ChestAnimationWriter.h"

namespace ContentGen {

namespace {

using GameSystem::ChestSystem::ChestType;

class ChestAnimationAssetsTest : public Engine::Testing::EngineTest {};

// Every chest's skeleton plays the three committed timelines: each clip finds its animation, and the
// signals come where the popup waits for them.
TEST_F(ChestAnimationAssetsTest, EveryChestPlaysTheCommittedTimelinesWithTheirSignals) {
    struct Timeline {
        const char* path;
        Engine::TimelineWrap wrap;
        float signalAt;  // the duration for one without signals
        std::vector<std::string> heard;
    };
    const Timeline timelines[] = {
        {"ChestAnimation/Timelines/ChestEntrance", Engine::TimelineWrap::Once, 1.0f, {"ChestEntranceEnd"}},
        {"ChestAnimation/Timelines/ChestIdle", Engine::TimelineWrap::Loop, 2.0f, {}},
        {"ChestAnimation/Timelines/ChestOpening", Engine::TimelineWrap::Once, 0.6f, {"ChestOpen"}},
    };
    Engine::GameObject* director = Engine::GameObject::Create("Director");
    auto* runner = director->AddComponent<Engine::TimelineRunner>();
    auto* reactions = director->AddComponent<Engine::SignalReactions>();
    runner->SetSignalReceiver(reactions);
    // The reactions below append to this list, so it holds the signals in the order they arrive.
    std::vector<std::string> heard;
    // The signal name is captured by value because the loop variable is gone by the time the
    // reaction runs.
    for (const std::string_view signal : {kChestEntranceSignal, kChestOpenSignal})
        reactions->Reaction(signal).Add([&heard, signal] { heard.emplace_back(signal); });
    auto* skeleton = Engine::GameObject::Create("Chest")->AddComponent<Engine::SkeletonView>();
    runner->Bind(kChestTimelineRootTrack, skeleton);
    // Index 0 must stay the entrance. Its single root track holds the left and right variants as
    // children, which FindTrack has to find below it.
    const auto entrance = Engine::Resources::Load<Engine::TimelineModel>(timelines[0].path);
    ASSERT_NE(entrance, nullptr);
    ASSERT_EQ(entrance->tracks.size(), 1u);
    EXPECT_NE(entrance->FindTrack("EntranceLeft"), nullptr);
    EXPECT_NE(entrance->FindTrack("EntranceRight"), nullptr);

    for (const auto& [type, typeName] : Engine::EnumMembers<ChestType>()) {
        SCOPED_TRACE(std::string(typeName));
        const auto model = Engine::Resources::Load<Engine::SkeletonModel>("ChestAnimation/Skeletons/" +
                                                                          std::string(typeName));
        ASSERT_NE(model, nullptr);
        skeleton->SetModel(model);
        EXPECT_TRUE(skeleton->SetSkin(typeName));
        EXPECT_NE(skeleton->FindBone("Root"), nullptr);
        // The gift box is the one type without a Particle bone, so the check demands its absence
        // there and its presence everywhere else.
        EXPECT_EQ(skeleton->FindBone("Particle") != nullptr, type != ChestType::PredefinedGiftBox);
        for (const Timeline& timeline : timelines) {
            SCOPED_TRACE(timeline.path);
            // Signals from the previous timeline would otherwise count for this one.
            heard.clear();
            runner->SetAsset(Engine::Resources::Load<Engine::TimelineModel>(timeline.path));
            runner->SetWrap(timeline.wrap);
            runner->Play();
            // The two steps close in on the signal: the opening is checked at 0.59 s, where
            // nothing may have been heard, and at 0.61 s, where ChestOpen must have come exactly
            // once. The idle goes from 1.99 s to 2.01 s, across its loop point, and stays silent.
            runner->Advance(timeline.signalAt - 0.01f);
            EXPECT_TRUE(heard.empty());
            runner->Advance(0.02f);
            EXPECT_EQ(heard, timeline.heard);
            ASSERT_NE(skeleton->Track(0), nullptr);
        }
    }
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

}  // namespace

}  // namespace ContentGen
