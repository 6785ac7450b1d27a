/*
 * Gives the combo numbers a pool type of their own, with all behaviour from APool.
 */
#pragma once

#include "core/pools/APool.h"
#include "gameplay/combo/ComboNumber.h"

namespace GameSystem::Gameplay {

class ComboNumberPool : public PoolSystem::APool<::UI::Windows::Gameplay::ComboUISystem::ComboNumber> {};

}  // namespace GameSystem::Gameplay
