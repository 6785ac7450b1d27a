#pragma once

#include "core/pools/IPoolObject.h"
#include "engine/objects/Component.h"

namespace UI::Windows::Gameplay::ComboUISystem {

// Stand-in of the pooled combo rocket view (the rockets replace it).
class ComboRocketView : public Engine::Component, public GameSystem::PoolSystem::IPoolObject {
public:
    void OnGet() override {}
    void OnRelease() override {}
};

}  // namespace UI::Windows::Gameplay::ComboUISystem
