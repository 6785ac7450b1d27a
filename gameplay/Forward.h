#pragma once

// This folder's types that other headers name without using (signal payloads). Each definition stays
// in its owner's header, included where a value is made, read, dispatched or listened to.

#include <cstdint>

namespace GameSystem::KeepPlaying {
// One continue tier (a value): its price, extra seconds and hints.
class KeepPlayingRemoteData;
}  // namespace GameSystem::KeepPlaying

namespace GameSystem::RevovaZevuvi::MapSystem {
// The view of one hidden object on the map.
class SelectableItem;
}  // namespace GameSystem::RevovaZevuvi::MapSystem

namespace GameSystem::RevovaZevuvi::TutorialSystem {
// One authored step of the first-level tutorial, an entry of the tutorial settings asset.
class TutorialStepData;
enum class TutorialStepType : int32_t;
}  // namespace GameSystem::RevovaZevuvi::TutorialSystem

namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive {
// The authored content of one adaptive tutorial, from the tutorial settings asset.
class AdaptiveTutorialData;
enum class AdaptiveTutorialType : int32_t;
}  // namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive
