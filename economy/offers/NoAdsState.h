#pragma once

// The player's no-ads state, which the SDK's purchase manager keeps.
namespace GameSystem::Modules::NoAds::NoAdsState {

// False while the SDK has no purchase manager.
bool IsOwned();
// Grants the state without end; an error line while the SDK has no purchase manager.
void Grant();

}  // namespace GameSystem::Modules::NoAds::NoAdsState
