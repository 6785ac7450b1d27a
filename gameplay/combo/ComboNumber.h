#pragma once

#include "core/pools/IPoolObject.h"
#include "engine/objects/Component.h"

namespace UI::Windows::Gameplay::ComboUISystem {

// Stand-in of the pooled combo number view (the combo visuals replace it).
class ComboNumber : public Engine::Component, public GameSystem::PoolSystem::IPoolObject {
public:
    void OnGet() override {}
    void OnRelease() override {}
};

}  // namespace UI::Windows::Gameplay::ComboUISystem
