#pragma once

#include "gameplay/level/sequential/LevelNeighbourCalls.h"

namespace Engine {
class Component;
}

namespace GameSystem::RevovaZevuvi::ComboSystem {

// Stand-in of the combo chain; counts its calls (the combo chain replaces it).
class ComboController : public LevelSystem::Sequential::LevelNeighbourCalls {
public:
    // host runs the chain's timed routines.
    explicit ComboController(Engine::Component* host) : host_(host) {}

    Engine::Component* Host() const { return host_; }

private:
    Engine::Component* host_;
};

}  // namespace GameSystem::RevovaZevuvi::ComboSystem
