#pragma once

#include <memory>

#include "engine/Forward.h"

namespace GameSystem::LevelSystem {

// The two sprites of one hidden object; a missing sprite is empty.
struct SelectableItemResource {
    std::shared_ptr<Engine::Sprite> OutlineSprite;
    std::shared_ptr<Engine::Sprite> FillSprite;
};

}  // namespace GameSystem::LevelSystem
