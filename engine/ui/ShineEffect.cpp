#include "engine/ui/ShineEffect.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void ShineEffect::SetLocation(float location) {
    location_ = std::isnan(location) ? 0.0f : std::clamp(location, 0.0f, 1.0f);
}

}  // namespace Engine::UI
