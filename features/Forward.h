#pragma once

// This folder's types that other headers name without using (signal payloads). Each definition stays
// in its owner's header, included where a value is made, read, dispatched or listened to.

#include <cstdint>

namespace GameSystem::Enum {
enum class TournamentState : int32_t;
}  // namespace GameSystem::Enum

namespace GameSystem::Modules::ProgressiveEvent {
// One mission of a progressive event: the pieces it needs and its reward (the event's schedule).
class ProgressiveEventMission;
}  // namespace GameSystem::Modules::ProgressiveEvent

namespace GameSystem::Modules::Race {
enum class RaceState : int32_t;
}  // namespace GameSystem::Modules::Race

namespace GameSystem::Modules::Wheel {
// A materialised piece of the current wheel with its drawn amount (the wheel manager, with its save record).
class WheelPieceSaveItem;
enum class WheelSpinState : int32_t;
}  // namespace GameSystem::Modules::Wheel

namespace GameSystem::RevovaZevuvi::CollectionSystem {
// The run-time view of one collection: its data, save record, level count and picture (the collection
// manager).
class CollectionElement;
}  // namespace GameSystem::RevovaZevuvi::CollectionSystem

namespace GameSystem::RevovaZevuvi::DailyTaskSystem {
enum class DailyTaskType : int32_t;
}  // namespace GameSystem::RevovaZevuvi::DailyTaskSystem

namespace GameSystem::RevovaZevuvi::ProgressSystem {
// One step of the level-win progress bar: the wins it needs and its reward (the progress manager).
class ProgressEvent;
}  // namespace GameSystem::RevovaZevuvi::ProgressSystem

namespace GameSystem::RevovaZevuvi::Reward {
struct RevovaZevuviReward;
}  // namespace GameSystem::RevovaZevuvi::Reward

namespace GameSystem::UnlockSystem {
// A gated feature: locked until the unlock manager finds its conditions met.
class IUnlockable;
}  // namespace GameSystem::UnlockSystem
