#pragma once

namespace GameSystem::UnlockSystem {

// A feature's unlock conditions: an OR of AND groups, parsed from its remote JSON. Declared ahead so that
// IUnlockable and the unlock signals can name it; the unlock manager defines it.
class UnlockConditionsToBeOrd;

}  // namespace GameSystem::UnlockSystem
