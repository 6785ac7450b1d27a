#pragma once

// This folder's types that other headers name without using (signal payloads). Each definition stays
// in its owner's header, included where a value is made, read, dispatched or listened to.

#include <cstdint>

namespace Common {
// A hash map that enumerates in insertion order (core/containers/InsertionOrderedMap.h).
template <class TKey, class TValue>
class InsertionOrderedMap;
}  // namespace Common

namespace GameSystem::ChestSystem {
enum class ChestType : int32_t;
// A chest's fixed contents with the change record of why it was granted (the chest system).
class DiffedChestData;
}  // namespace GameSystem::ChestSystem

namespace GameSystem::Data {
class DiffInfo;
class OldRewardSignalMeta;
class ProgressSignalMeta;
class RewardSignalMeta;
}  // namespace GameSystem::Data

namespace GameSystem::Data::GameplayData {
class GameplayProgressiveEventData;
}  // namespace GameSystem::Data::GameplayData

namespace GameSystem::Data::MenuRewardDatas {
class MenuProgressData;
}  // namespace GameSystem::Data::MenuRewardDatas

namespace GameSystem::Data::RewardData {
class ConsumableRewardData;
}  // namespace GameSystem::Data::RewardData

namespace GameSystem::Enum {
// The gameplay manager's state of the level run.
enum class GameplayState : int32_t;
enum class ProgressItemType : int32_t;
}  // namespace GameSystem::Enum

namespace GameSystem::Gameplay {
// Names one amount of the level result.
enum class GameplayDataType : int32_t;
class GameplayFinishActionData;
class GameplayHomeActionData;
// The result of the level being played (the gameplay manager).
class GameplayResultData;
class GameplayStartActionData;
}  // namespace GameSystem::Gameplay

namespace GameSystem::InputSystem {
enum class InputState : int32_t;
}  // namespace GameSystem::InputSystem

namespace GameSystem::LevelSystem {
enum class LevelDifficulty : int32_t;
}  // namespace GameSystem::LevelSystem

namespace GameSystem::Managers {
enum class AppState : int32_t;
}  // namespace GameSystem::Managers

namespace GameSystem::Modules::InAppPurchasing {
enum class IAPFailureReason : int32_t;
}  // namespace GameSystem::Modules::InAppPurchasing

namespace GameSystem::RevovaZevuvi {
enum class ObjectType : int32_t;
}  // namespace GameSystem::RevovaZevuvi

namespace SDKBinding::Analytics {
struct DiffEventPayload;
}  // namespace SDKBinding::Analytics
