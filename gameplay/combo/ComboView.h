#pragma once

#include "core/pools/IPoolObject.h"
#include "engine/objects/Component.h"
#include "engine/tween/Tween.h"

namespace GameSystem::RevovaZevuvi::ComboVisualSystem {

// What the three pooled combo views share: the one animation that runs while the view is on screen,
// stopped when the view goes back to its pool or is disposed.
class ComboView : public Engine::Component, public PoolSystem::IPoolObject {
public:
    void OnGet() override {}
    void OnRelease() override { StopAnimation(); }
    // Stops the animation without its completion and forgets it.
    void Dispose() { StopAnimation(); }

protected:
    // Replaces the running animation (stopped without its completion); it lives only as long as the view.
    void Play(Engine::Tween animation);
    virtual void StopAnimation();

private:
    Engine::Tween animation_;
};

}  // namespace GameSystem::RevovaZevuvi::ComboVisualSystem
