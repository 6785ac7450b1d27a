#pragma once

#include <cstdint>

#include "core/containers/SerializedDictionary.h"
#include "gameplay/ui/intro/TransformData.h"

namespace GameSystem::RevovaZevuvi::UI {

// A card's icon layout by the number of cards shown.
class WidgetTransform : public ::Common::SerializedDictionary<int32_t, TransformData> {
public:
    using SerializedDictionary::SerializedDictionary;
};

}  // namespace GameSystem::RevovaZevuvi::UI
