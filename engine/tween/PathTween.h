#pragma once

#include <functional>
#include <vector>

#include "engine/curves/CatmullRomPath.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

// Moves a position along a Catmull-Rom path from where it is when the tween starts through the given
// points, at an even speed along the path.
class PathTween final : public TweenCore {
public:
    PathTween(std::function<Vector3()> get, std::function<void(Vector3)> set, std::vector<Vector3> points,
              float duration, int samplesPerSegment);

protected:
    void CaptureStart() override;
    float Distance() const override { return path_.Length(); }
    void Render(Playhead from, Playhead to, bool fresh) override;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    std::vector<Vector3> points_;
    int samplesPerSegment_;
    CatmullRomPath path_;
};

}  // namespace Engine
