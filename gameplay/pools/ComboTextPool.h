/*
 * Names the pool of combo texts as a distinct type; APool does the work.
 */
#pragma once

#include "core/pools/APool.h"
#include "gameplay/combo/ComboText.h"

namespace GameSystem::Gameplay {

class ComboTextPool : public PoolSystem::APool<RevovaZevuvi::ComboVisualSystem::ComboText> {};

}  // namespace GameSystem::Gameplay
