/*
 * Names the pool that map objects come from; taking and returning is APool's.
 */
#pragma once

#include "core/pools/APool.h"
#include "gameplay/map/SelectableItem.h"

namespace GameSystem::Gameplay {

class SelectableItemPool : public PoolSystem::APool<RevovaZevuvi::MapSystem::SelectableItem> {};

}  // namespace GameSystem::Gameplay
