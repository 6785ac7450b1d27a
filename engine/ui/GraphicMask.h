#pragma once

#include "engine/ui/UiMask.h"

namespace Engine::UI {

// Clips the descendants to the rect of the graphic on its object, while that graphic is active and
// enabled; without one it clips nothing.
class GraphicMask : public UiMask {
public:
    const UiRect* ClipRect() const override;
};

}  // namespace Engine::UI
