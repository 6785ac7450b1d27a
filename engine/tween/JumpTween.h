#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

// Moves a position to `end` in `jumps` hops of `height` along y. The ease shapes the travel; the hops
// are evenly spaced in time.
class JumpTween final : public TweenCore {
public:
    JumpTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float height,
              int jumps, float duration);

protected:
    void CaptureStart() override { start_ = get_(); }
    float Distance() const override { return Vector3::Distance(start_, end_); }
    void Render(Playhead from, Playhead to, bool fresh) override;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Vector3 start_;
    Vector3 end_;
    float height_;
    int jumps_;
};

}  // namespace Engine
