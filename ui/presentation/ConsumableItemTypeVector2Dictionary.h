#pragma once

#include "core/containers/SerializedDictionary.h"
#include "core/data/EconomyEnums.h"
#include "engine/math/Vector2.h"

namespace UI::Presentation {

// A point per consumable: where a store bundle item places each reward when it shows three or four.
class ConsumableItemTypeVector2Dictionary
    : public ::Common::SerializedDictionary<GameSystem::Enum::ConsumableItemType, Engine::Vector2> {};

}  // namespace UI::Presentation
