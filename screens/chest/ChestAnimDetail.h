#pragma once

#include <string>

#include "engine/objects/WeakRef.h"

namespace Engine {
class ParticleSystem;
class SkeletonView;
}  // namespace Engine

namespace UI::Popups::Chest::Animation {

// How one kind of chest looks on the opening popup: its skeleton and skin, the burst shown when it
// opens, and whether it is mirrored and comes in from the left.
struct ChestAnimDetail {
    std::string skinName;
    Engine::WeakRef<Engine::SkeletonView> skeletonGraphic;
    Engine::WeakRef<Engine::ParticleSystem> particle;
    bool isMirroredX = false;
    bool isEnterFromLeft = false;

    // Hides the skeleton and the particle.
    void Reset() const;
};

}  // namespace UI::Popups::Chest::Animation
