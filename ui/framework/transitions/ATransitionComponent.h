#pragma once

#include <functional>

#include "engine/objects/Component.h"

namespace Vantor::UIFramework {

using TransitionCallback = std::function<void()>;

// A screen's opening or closing animation. Animate must call `callWhenFinished` exactly once, or hand it
// on to a later Animate or Stop that calls it; Stop ends whatever runs on the target and is also called
// when nothing runs (a controller stops both its transitions before starting one).
class ATransitionComponent : public Engine::Component {
public:
    virtual void Animate(Engine::Transform* target, TransitionCallback callWhenFinished) = 0;
    virtual void Stop(Engine::Transform* target) = 0;
};

}  // namespace Vantor::UIFramework
