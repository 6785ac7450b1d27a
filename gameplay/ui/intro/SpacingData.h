#pragma once

#include <cstdint>

#include "core/containers/SerializedDictionary.h"
#include "engine/math/Vector2.h"
#include "engine/math/VectorJson.h"

namespace GameSystem::RevovaZevuvi::UI {

// The intro grid's spacing by the number of cards shown.
class SpacingData : public ::Common::SerializedDictionary<int32_t, Engine::Vector2> {
public:
    using SerializedDictionary::SerializedDictionary;
};

}  // namespace GameSystem::RevovaZevuvi::UI
