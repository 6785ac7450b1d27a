#pragma once

#include "engine/objects/Component.h"

namespace Engine::UI {

// The root of a drawn interface: the screen shows it while the component is enabled.
class Canvas : public Component {};

}  // namespace Engine::UI
