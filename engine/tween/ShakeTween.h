#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

// Jolts a vector value through random offsets around its start, each roughly opposite the one before,
// and brings it back to the start at the end (also when killed). The offsets are drawn from the
// engine's shared generator when the shake starts, so a seeded run shakes the same way every time.
class ShakeTween final : public TweenCore {
public:
    // vibrato: jolts per second (at least two). randomness: degrees by which each jolt may stray from
    // the exact opposite of the previous one (0..180). fadeOut: the jolts shrink towards the end.
    ShakeTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 strength,
               float duration, int vibrato, float randomness, bool fadeOut);

    const std::vector<Vector3>& Offsets() const { return offsets_; }

protected:
    void CaptureStart() override;
    void Render(Playhead from, Playhead to, bool fresh) override;
    void KillContent(bool silent) override;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Vector3 strength_;
    int jolts_;
    float randomness_;
    bool fadeOut_;
    Vector3 start_;
    std::vector<Vector3> offsets_;  // the point each jolt reaches; the last is the start itself
};

}  // namespace Engine
