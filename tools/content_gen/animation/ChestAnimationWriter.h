#pragma once

#include <string_view>
#include <vector>

#include "core/chests/ChestType.h"
#include "engine/render/SkeletonModel.h"
#include "engine/render/TimelineModel.h"
#include "tools/content_gen/ContentGenerator.h"

namespace ContentGen {

// The chest popup's animation assets. Each chest type has a skeleton "ChestAnimation/Skeletons/<Type>"
// with one skin of the type's name, the bones "Root" and (but for the gift box) "Particle", and the
// animations the three timelines play. The timelines, shared by every chest, play on the skeleton
// bound to their root track "Chest":
// - "ChestAnimation/Timelines/ChestEntrance": 1.0 s, the child tracks "EntranceLeft" and
//   "EntranceRight" (the chest player keeps one of them), the signal "ChestEntranceEnd" at the end;
// - "ChestAnimation/Timelines/ChestIdle": 2.0 s of the looping idle;
// - "ChestAnimation/Timelines/ChestOpening": 1.2 s, the signal "ChestOpen" at 0.6 s.
inline constexpr std::string_view kChestTimelineRootTrack = "Chest";
inline constexpr std::string_view kChestEntranceSignal = "ChestEntranceEnd";
inline constexpr std::string_view kChestOpenSignal = "ChestOpen";

Engine::SkeletonModel BuildChestSkeleton(GameSystem::ChestSystem::ChestType chestType);
Engine::TimelineModel BuildChestEntranceTimeline();
Engine::TimelineModel BuildChestIdleTimeline();
Engine::TimelineModel BuildChestOpeningTimeline();

std::vector<GeneratedFile> WriteChestAnimationAssets();

}  // namespace ContentGen
