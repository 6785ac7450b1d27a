#pragma once

#include "engine/routines/Routine.h"
#include "engine/tween/TweenControls.h"

namespace Engine::Wait {

// Until the tween has completed or been killed: a tween whose auto-kill is off stays active once
// complete, so waiting while it is active would never end.
//
//   co_await Wait::Completion(TransformTweens::Scale(*icon, 1.2f, 0.3f));
template <class Self>
Until Completion(const TweenControls<Self>& tween) {
    return Until(
        [tween = static_cast<const Self&>(tween)] { return !tween.IsActive() || tween.IsComplete(); });
}

}  // namespace Engine::Wait
