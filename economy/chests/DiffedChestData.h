#pragma once

namespace GameSystem::ChestSystem {

// A chest's fixed contents together with the change record of why it was granted. Declared ahead so
// that the chest signals can carry it (by shared_ptr); the chest system defines it with its records.
class DiffedChestData;

}  // namespace GameSystem::ChestSystem
