/*
 * The flag starts false, and a reset hook registered by a static initialiser restores that value.
 */
#include "gameplay/standins/Ads.h"

#include "engine/core/Resettables.h"

namespace GameSystem::StandIns {

bool Ads::rewardedAvailable_ = false;

namespace {

const bool registered =
    Engine::Resettables::Register("StandIns.Ads", [] { Ads::SetRewardedAvailable(false); });

}  // namespace

}  // namespace GameSystem::StandIns
