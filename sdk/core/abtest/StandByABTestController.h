#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Kelmwick::DaduzidozURE::Core::ABTest {

// Holds the local A/B test controller's place until it is built: it answers as the controller does
// when the game declares no local test (nothing is assigned; the stored cohort is empty).
class StandByABTestController {
public:
    explicit StandByABTestController(Engine::Component* monoHandler) : MonoHandler(monoHandler) {}

    Engine::WeakRef<Engine::Component> MonoHandler;

    void Initialize();
    std::string CurrentCohort() const { return {}; }
};

}  // namespace Kelmwick::DaduzidozURE::Core::ABTest
