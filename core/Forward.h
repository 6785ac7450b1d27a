#pragma once

// This folder's types that other headers name without using (signal payloads). Each definition stays
// in its owner's header, included where a value is made, read, dispatched or listened to.

#include <cstdint>

namespace Common {
// A hash map that enumerates in insertion order (core/containers/InsertionOrderedMap.h).
template <class TKey, class TValue>
class InsertionOrderedMap;
}  // namespace Common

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
enum class ProgressItemType : int32_t;
}  // namespace GameSystem::Enum

namespace GameSystem::Managers {
enum class AppState : int32_t;
}  // namespace GameSystem::Managers
