#pragma once

#include "engine/objects/Component.h"

namespace Engine::UI {

// Beside a Canvas: while it is enabled, the canvas's graphics can be hit by pointer rays. A canvas
// without an enabled raycaster lets every ray through.
class GraphicRaycaster : public Component {};

}  // namespace Engine::UI
