#pragma once

#include <string>

#include "core/pools/IPoolObject.h"
#include "engine/objects/Component.h"

namespace GameSystem::RevovaZevuvi::MapSystem {

// Stand-in view of one hidden object on the map: its id and found flag (the drawn view replaces it).
class SelectableItem : public Engine::Component, public PoolSystem::IPoolObject {
public:
    std::string id;
    bool isSelected = false;

    void OnGet() override {}
    void OnRelease() override {}
};

}  // namespace GameSystem::RevovaZevuvi::MapSystem
