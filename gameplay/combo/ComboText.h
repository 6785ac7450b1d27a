#pragma once

#include "core/pools/IPoolObject.h"
#include "engine/objects/Component.h"

namespace GameSystem::RevovaZevuvi::ComboVisualSystem {

// Stand-in of the pooled combo text view (the combo visuals replace it).
class ComboText : public Engine::Component, public PoolSystem::IPoolObject {
public:
    void OnGet() override {}
    void OnRelease() override {}
};

}  // namespace GameSystem::RevovaZevuvi::ComboVisualSystem
