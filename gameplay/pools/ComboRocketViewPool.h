/*
 * Gives the combo's rocket views a pool type of their own, adding nothing to APool.
 */
#pragma once

#include "core/pools/APool.h"
#include "gameplay/combo/ComboRocketView.h"

namespace GameSystem::Gameplay {

class ComboRocketViewPool : public PoolSystem::APool<::UI::Windows::Gameplay::ComboUISystem::ComboRocketView> {};

}  // namespace GameSystem::Gameplay
