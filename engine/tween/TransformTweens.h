#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tween.h"

namespace Engine {

enum class TweenSpace { World, Local };

// How a rotation turns: the short way to the end orientation, or through the Euler angles as given
// (so a turn to -360 about z from 0 is one full clockwise turn, and loops can keep turning).
enum class RotateMode { Shortest, ThroughAngles };

// Tweens of a transform. Each is bound to the transform (BindTo): TweenManager::KillByTarget(&t) stops
// them, and once the transform's object is destroyed the tween is killed without touching it. Like every
// tween they read their start when they start; FromGivenValue() turns any of them into a "from" tween (scale
// from 0, for one).
namespace TransformTweens {

Tween Move(Transform& transform, Vector3 end, float duration, TweenSpace space = TweenSpace::World);
Tween MoveX(Transform& transform, float x, float duration, TweenSpace space = TweenSpace::World);
Tween MoveY(Transform& transform, float y, float duration, TweenSpace space = TweenSpace::World);
// Along a Catmull-Rom path from the current position through `points`.
Tween MovePath(Transform& transform, std::vector<Vector3> points, float duration, int samplesPerSegment = 10,
               TweenSpace space = TweenSpace::World);
// `jumps` hops of `height` along y on the way to `end`.
Tween Jump(Transform& transform, Vector3 end, float height, int jumps, float duration,
           TweenSpace space = TweenSpace::World);

// Local scale.
Tween Scale(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);
Tween ScaleX(Transform& transform, float x, float duration);
Tween ScaleY(Transform& transform, float y, float duration);

Tween Rotate(Transform& transform, Vector3 eulerDegrees, float duration,
             RotateMode mode = RotateMode::Shortest, TweenSpace space = TweenSpace::World);
// Only the z angle; in the shortest mode the x and y angles are taken as they are now.
Tween RotateZ(Transform& transform, float degrees, float duration, RotateMode mode = RotateMode::Shortest,
              TweenSpace space = TweenSpace::World);

// Local scale, punched by `strength` (see PunchTween).
Tween PunchScale(Transform& transform, Vector3 strength, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
// Local position and local Euler angles, shaken by `strength` (see ShakeTween).
Tween ShakePosition(Transform& transform, Vector3 strength, float duration, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(Transform& transform, Vector3 strength, float duration, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);

}  // namespace TransformTweens
}  // namespace Engine
