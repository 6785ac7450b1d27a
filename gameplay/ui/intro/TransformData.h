#pragma once

#include "engine/json/JsonObject.h"
#include "engine/math/Vector3.h"
#include "engine/math/VectorJson.h"

namespace GameSystem::RevovaZevuvi::UI {

// Where a card's icons sit for one number of cards: their anchored position (x and y used) and scale.
struct TransformData {
    Engine::Vector3 position{};
    Engine::Vector3 scale{1.0f, 1.0f, 1.0f};
};

ENGINE_JSON_OBJECT(TransformData, (position, "position"), (scale, "scale"))

}  // namespace GameSystem::RevovaZevuvi::UI
