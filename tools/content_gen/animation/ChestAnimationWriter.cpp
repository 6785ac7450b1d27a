/*
 * Builds the chest popup's skeletons and timelines as engine models and turns them into JSON
 * files. WriteChestAnimationAssets makes one skeleton for each chest type, then the three
 * timelines that all chests share. The two sides meet only through names: a timeline's clip names
 * an animation that each skeleton must have, so the strings have to match.
 */
#include "tools/content_gen/animation/ChestAnimationWriter.h"

#include <fmt/format.h>

#include <string>

#include "engine/json/Json.h"
#include "engine/reflect/EnumMacro.h"

namespace ContentGen {

namespace {

using GameSystem::ChestSystem::ChestType;

// The skeleton's animations and the timelines take their lengths from the same constants, so a
// clip and its timeline end together.
constexpr float kEntranceSeconds = 1.0f;
constexpr float kIdleSeconds = 2.0f;
constexpr float kOpeningSeconds = 1.2f;
// Has to lie within the opening's length; at 0.6 s of 1.2 s the signal comes halfway through.
constexpr float kOpenSignalSeconds = 0.6f;

// A timeline whose root track plays one clip from its start.
Engine::TimelineModel SingleClipTimeline(std::string name, float duration, std::string animation, bool loop) {
    Engine::TimelineModel timeline;
    timeline.name = std::move(name);
    timeline.duration = duration;
    timeline.tracks = {
        {std::string(kChestTimelineRootTrack), false, {{std::move(animation), 0.0f, loop, 0}}, {}}};
    return timeline;
}

}  // namespace

Engine::SkeletonModel BuildChestSkeleton(ChestType chestType) {
    const std::string typeName(Engine::ToString(chestType));
    Engine::SkeletonModel skeleton;
    // The type's name is also the skin and the file name, while the model's own name adds a
    // suffix: PredefinedGiftBox becomes PredefinedGiftBoxChest.
    skeleton.name = typeName + "Chest";
    skeleton.skins = {typeName};
    skeleton.bones = {{"Root", {0.0f, 0.0f}}};
    // The gift box has no lid to burst from: its effects sit on the root.
    if (chestType != ChestType::PredefinedGiftBox) skeleton.bones.push_back({"Particle", {0.0f, 60.0f}});
    // Both entrance variants have the same length, so the end signal fits whichever one plays.
    skeleton.animations = {{"EntranceLeft", kEntranceSeconds, {}},
                           {"EntranceRight", kEntranceSeconds, {}},
                           {"Idle", kIdleSeconds, {}},
                           {"Open", kOpeningSeconds, {}}};
    return skeleton;
}

Engine::TimelineModel BuildChestEntranceTimeline() {
    Engine::TimelineModel timeline;
    timeline.name = "ChestEntrance";
    timeline.duration = kEntranceSeconds;
    // The root track has no clip of its own; the clips sit in two child tracks, each named after
    // the animation it plays.
    Engine::TimelineTrack chest{std::string(kChestTimelineRootTrack), false, {}, {}};
    for (const char* side : {"EntranceLeft", "EntranceRight"})
        chest.children.push_back({side, false, {{side, 0.0f, false, 0}}, {}});
    timeline.tracks = {chest};
    // The marker stands at the very end, at 1.0 s, so it fires only when the entrance has played
    // in full.
    timeline.markers = {{std::string(kChestEntranceSignal), kEntranceSeconds}};
    return timeline;
}

Engine::TimelineModel BuildChestIdleTimeline() {
    return SingleClipTimeline("ChestIdle", kIdleSeconds, "Idle", true);
}

Engine::TimelineModel BuildChestOpeningTimeline() {
    // The helper leaves the markers empty, so the open signal is added afterwards.
    Engine::TimelineModel timeline = SingleClipTimeline("ChestOpening", kOpeningSeconds, "Open", false);
    timeline.markers = {{std::string(kChestOpenSignal), kOpenSignalSeconds}};
    return timeline;
}

std::vector<GeneratedFile> WriteChestAnimationAssets() {
    std::vector<GeneratedFile> files;
    // The loop follows the enum, so a new chest type gets a skeleton file without a change here,
    // with the Particle bone unless BuildChestSkeleton exempts it.
    for (const auto& member : Engine::EnumMembers<ChestType>())
        files.push_back({fmt::format("ChestAnimation/Skeletons/{}.json", member.name),
                         AssetText(Engine::Json(BuildChestSkeleton(member.value)))});
    // The file name comes from the timeline's own name, so renaming a timeline also moves its file
    // and breaks whatever loads it by path.
    for (const Engine::TimelineModel& timeline :
         {BuildChestEntranceTimeline(), BuildChestIdleTimeline(), BuildChestOpeningTimeline()})
        files.push_back({fmt::format("ChestAnimation/Timelines/{}.json", timeline.name),
                         AssetText(Engine::Json(timeline))});
    return files;
}

}  // namespace ContentGen
