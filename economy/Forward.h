#pragma once

// This folder's types that other headers name without using (signal payloads). Each definition stays
// in its owner's header, included where a value is made, read, dispatched or listened to.

#include <cstdint>

namespace GameSystem::Modules::InAppPurchasing {
struct IAPProductMeta;
}  // namespace GameSystem::Modules::InAppPurchasing

namespace UI::RewardControllers {
// A menu reward controller: animates one kind of granted reward in the menu (a component).
class MenuRewardsControllerBase;
}  // namespace UI::RewardControllers

namespace UI::RewardSystem {
enum class RewardManagerState : int32_t;
}  // namespace UI::RewardSystem
