#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

// Knocks a vector value towards start + strength and lets it swing back to rest at the start, like a
// struck spring. The value is back at its start when the punch completes and also when it is killed.
class PunchTween final : public TweenCore {
public:
    // vibrato: swings per second (at least one over the whole punch). elasticity 0..1: how far each
    // swing goes back past the start (0 never passes it).
    PunchTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 strength,
               float duration, int vibrato, float elasticity);

    // The offset from the start at progress t (0..1).
    Vector3 OffsetAt(float t) const;

protected:
    void CaptureStart() override { start_ = get_(); }
    void Render(Playhead from, Playhead to, bool fresh) override;
    void KillContent(bool silent) override;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Vector3 strength_;
    float swings_;
    float elasticity_;
    Vector3 start_;
};

}  // namespace Engine
