#pragma once

#include "engine/ui/Image.h"

namespace UI::Common {

// The game's image graphic. Only the engine image's state is needed so far (the loading bar's fill).
class AdvancedImage : public Engine::UI::Image {};

}  // namespace UI::Common
