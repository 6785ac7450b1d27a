#pragma once

namespace GameSystem::RevovaZevuvi::ProgressSystem {

// One step of the level-win progress bar: the wins it needs and its reward. Declared ahead so that the
// progress signals can carry it (by shared_ptr); the progress manager defines it.
class ProgressEvent;

}  // namespace GameSystem::RevovaZevuvi::ProgressSystem
