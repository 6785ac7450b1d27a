#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/tween/TweenSequence.h"

namespace Engine::UI {
class Image;
}

namespace GameSystem::RevovaZevuvi::HintSystem {

// One granted hint flying into the hint counter: it pops in near the start, winds up away from the
// target, then drops onto it. The hint counter makes one per hint and removes them itself.
class HintUIItem : public Engine::Component {
public:
    // The image that fades in; set by the template builder.
    Engine::UI::Image* image = nullptr;

    // In world coordinates of the interface. onHit runs when the item reaches the target, onComplete
    // when the animation has ended; either may be empty.
    void Animate(Engine::Vector3 start, Engine::Vector3 target, std::function<void()> onHit,
                 std::function<void()> onComplete);
    // Stops the running animation, if any; its callbacks do not run.
    void Kill();

protected:
    void Awake() override;

private:
    // The item's own scale, which the pop-in ends at whatever an earlier animation left.
    Engine::Vector3 scale_ = Engine::Vector3::One();
    Engine::TweenSequence sequence_;
};

}  // namespace GameSystem::RevovaZevuvi::HintSystem
