#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Engine::UI {

// A band of light drawn over the graphic of its object; the location places it across the graphic,
// from 0 (before the first edge) to 1 (past the last).
class ShineEffect : public UiBehaviour {
public:
    float Location() const { return location_; }
    // Clamped to 0..1; not a number reads as 0.
    void SetLocation(float location);

private:
    float location_ = 0.0f;
};

}  // namespace Engine::UI
