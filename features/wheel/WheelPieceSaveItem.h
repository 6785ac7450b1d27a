#pragma once

namespace GameSystem::Modules::Wheel {

// A materialised piece of the current wheel, with its drawn amount. Declared ahead so that the wheel
// signals can carry it (by shared_ptr); the wheel manager defines it with its save record.
class WheelPieceSaveItem;

}  // namespace GameSystem::Modules::Wheel
