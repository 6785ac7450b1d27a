#pragma once

#include "engine/objects/WeakRef.h"
#include "ui/toggles/CustomToggle.h"

namespace Engine {
class ParticleSystem;
}

namespace UI::Popups::LevelSuccess {

// One of the success popup's stars, with the sparkle its entry plays when it is on.
class StarToggle : public Toggles::CustomToggle {
public:
    // Set by the template builder.
    Engine::WeakRef<Engine::ParticleSystem> particle;

    void PlayParticle();
};

}  // namespace UI::Popups::LevelSuccess
