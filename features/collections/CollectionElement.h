#pragma once

namespace GameSystem::RevovaZevuvi::CollectionSystem {

// The run-time view of one collection (its data, save record, level count and picture). Declared ahead
// so that the collection signals can carry it (by shared_ptr); the collection manager defines it.
class CollectionElement;

}  // namespace GameSystem::RevovaZevuvi::CollectionSystem
