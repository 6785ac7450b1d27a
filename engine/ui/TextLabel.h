#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextProperties.h"

namespace Engine::UI {

// A line of interface text. Its colour and alpha are the Graphic's.
class TextLabel : public Graphic, public TextProperties {};

}  // namespace Engine::UI
