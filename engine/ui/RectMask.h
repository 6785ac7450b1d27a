#pragma once

#include "engine/ui/UiMask.h"

namespace Engine::UI {

// Clips the descendants to its own rect (a scroll view's viewport, a list's window).
class RectMask : public UiMask {
public:
    const UiRect* ClipRect() const override;
};

}  // namespace Engine::UI
