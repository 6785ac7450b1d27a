#pragma once

#include "engine/objects/Component.h"

namespace GameSystem::VFXSystem {

// Marks the root of a live particle copy. An empty stand-in until "Floating buttons, routes and the
// periphery", which gives the particle emitter its parent and replaces this class.
class MultipleParticleSystemParent : public Engine::Component {};

}  // namespace GameSystem::VFXSystem
