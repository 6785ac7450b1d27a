/*
 * Builds tweens of a transform's position, scale and rotation from getter and setter pairs. The
 * space is chosen once, when a pair is made, and the generic tweens then call that pair without
 * knowing about transforms. Single-axis tweens read the whole vector and write it back with one
 * part changed. Every tween made here passes through Bound(), because the pairs hold a bare
 * reference to the transform and need the tween to end with it.
 */
#include "engine/tween/TransformTweens.h"

#include <utility>

#include "engine/tween/Tweens.h"

namespace Engine::TransformTweens {

namespace {

Tween Bound(Transform& transform, Tween tween) {
    return tween.BindTo(transform);
}

// Picks the world or local accessor here, so the returned function has no test to make on later
// calls. The matching setter must be made with the same space, or the value read as the start
// would be written in the other one.
Tweens::Vector3Getter PositionGetter(Transform& t, TweenSpace space) {
    if (space == TweenSpace::Local) return [&t] { return t.LocalPosition(); };
    return [&t] { return t.Position(); };
}

Tweens::Vector3Setter PositionSetter(Transform& t, TweenSpace space) {
    if (space == TweenSpace::Local) return [&t](Vector3 p) { t.SetLocalPosition(p); };
    return [&t](Vector3 p) { t.SetPosition(p); };
}

// One axis of a vector property, the other axes read live on every step.
template <class Get, class Set>
Tween Axis(Transform& transform, Get get, Set set, int axis, float end, float duration) {
    // Returns a reference into the vector it is given, so one helper serves for reading and for
    // writing. Axis 0 is x and any other number is y; z cannot be reached this way.
    const auto component = [axis](Vector3& v) -> float& { return axis == 0 ? v.x : v.y; };
    return Bound(transform, Tweens::To<float>(
                                [get, component] {
                                    // A named copy is needed because the helper takes a non-const
                                    // reference. The lambda returns a plain float, so nothing
                                    // refers to `v` after it is gone.
                                    Vector3 v = get();
                                    return component(v);
                                },
                                [get, set, component](float value) {
                                    // Reading again just before the write keeps changes made to
                                    // the other axes in the meantime. MoveX and MoveY can
                                    // therefore run together on one transform, where a vector
                                    // stored at the start would undo the other's steps.
                                    Vector3 v = get();
                                    component(v) = value;
                                    set(v);
                                },
                                end, duration));
}

Tweens::Vector3Getter EulerGetter(Transform& t, TweenSpace space) {
    if (space == TweenSpace::Local) return [&t] { return t.LocalEulerAngles(); };
    return [&t] { return t.EulerAngles(); };
}

Tweens::Vector3Setter EulerSetter(Transform& t, TweenSpace space) {
    if (space == TweenSpace::Local) return [&t](Vector3 e) { t.SetLocalEulerAngles(e); };
    return [&t](Vector3 e) { t.SetEulerAngles(e); };
}

}  // namespace

Tween Move(Transform& transform, Vector3 end, float duration, TweenSpace space) {
    return Bound(transform, Tweens::To<Vector3>(PositionGetter(transform, space),
                                                PositionSetter(transform, space), end, duration));
}

Tween MoveX(Transform& transform, float x, float duration, TweenSpace space) {
    return Axis(transform, PositionGetter(transform, space), PositionSetter(transform, space), 0, x,
                duration);
}

Tween MoveY(Transform& transform, float y, float duration, TweenSpace space) {
    return Axis(transform, PositionGetter(transform, space), PositionSetter(transform, space), 1, y,
                duration);
}

// The points are taken by value and moved on, so the caller's list is not needed while the tween
// runs.
Tween MovePath(Transform& transform, std::vector<Vector3> points, float duration, int samplesPerSegment,
               TweenSpace space) {
    return Bound(transform, Tweens::Path(PositionGetter(transform, space), PositionSetter(transform, space),
                                         std::move(points), duration, samplesPerSegment));
}

Tween Jump(Transform& transform, Vector3 end, float height, int jumps, float duration, TweenSpace space) {
    return Bound(transform, Tweens::Jump(PositionGetter(transform, space), PositionSetter(transform, space),
                                         end, height, jumps, duration));
}

Tween Scale(Transform& transform, Vector3 end, float duration) {
    return Bound(transform,
                 Tweens::To<Vector3>([&transform] { return transform.LocalScale(); },
                                     [&transform](Vector3 s) { transform.SetLocalScale(s); }, end, duration));
}

// Goes through the vector overload, so unequal axes each run from their own start to the same end:
// (1, 2, 1) scaled to 3 passes (2, 2.5, 2) at half progress.
Tween Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

Tween ScaleX(Transform& transform, float x, float duration) {
    return Axis(
        transform, [&transform] { return transform.LocalScale(); },
        [&transform](Vector3 s) { transform.SetLocalScale(s); }, 0, x, duration);
}

// As the whole scale is read and written back, x and z keep whatever they hold at that step,
// including a mirrored negative x.
Tween ScaleY(Transform& transform, float y, float duration) {
    return Axis(
        transform, [&transform] { return transform.LocalScale(); },
        [&transform](Vector3 s) { transform.SetLocalScale(s); }, 1, y, duration);
}

Tween Rotate(Transform& transform, Vector3 eulerDegrees, float duration, RotateMode mode, TweenSpace space) {
    // Interpolates the three angles as plain numbers, so whole turns count: from 0 to -360 about z
    // passes -180 at half progress. The quaternion branch below cannot do this, since -360 and 0
    // degrees give the same orientation.
    if (mode == RotateMode::ThroughAngles) {
        return Bound(transform, Tweens::To<Vector3>(EulerGetter(transform, space),
                                                    EulerSetter(transform, space), eulerDegrees, duration));
    }
    // The lambdas outlive this call, so they take a pointer and a flag by value.
    Transform* t = &transform;
    const bool local = space == TweenSpace::Local;
    return Bound(transform,
                 Tweens::To<Quaternion>(
                     [t, local] { return local ? t->LocalRotation() : t->Rotation(); },
                     [t, local](Quaternion q) { local ? t->SetLocalRotation(q) : t->SetRotation(q); },
                     Quaternion::Euler(eulerDegrees), duration));
}

Tween RotateZ(Transform& transform, float degrees, float duration, RotateMode mode, TweenSpace space) {
    // x and y are read at this call, not when the tween starts. If the transform turns about them
    // during a delay, the tween still brings them to the values seen here.
    if (mode == RotateMode::Shortest) {
        const Vector3 now =
            space == TweenSpace::Local ? transform.LocalEulerAngles() : transform.EulerAngles();
        return Rotate(transform, Vector3{now.x, now.y, degrees}, duration, mode, space);
    }
    // Here just the z angle is interpolated; x and y are read again on each step and written back
    // as found. Both functions are copied into the lambdas, so they live as long as the tween.
    const auto get = EulerGetter(transform, space);
    const auto set = EulerSetter(transform, space);
    return Bound(transform, Tweens::To<float>([get] { return get().z; },
                                              [get, set](float z) {
                                                  Vector3 e = get();
                                                  e.z = z;
                                                  set(e);
                                              },
                                              degrees, duration));
}

// While it runs, the punch writes the whole local scale from the start it captured, so another
// tween on the same scale would be overwritten.
Tween PunchScale(Transform& transform, Vector3 strength, float duration, int vibrato, float elasticity) {
    return Bound(transform, Tweens::Punch([&transform] { return transform.LocalScale(); },
                                          [&transform](Vector3 s) { transform.SetLocalScale(s); }, strength,
                                          duration, vibrato, elasticity));
}

// Works in the local space, so the offsets are relative to the parent and a moving parent still
// carries the shaken object along.
Tween ShakePosition(Transform& transform, Vector3 strength, float duration, int vibrato, float randomness,
                    bool fadeOut) {
    return Bound(transform, Tweens::Shake(PositionGetter(transform, TweenSpace::Local),
                                          PositionSetter(transform, TweenSpace::Local), strength, duration,
                                          vibrato, randomness, fadeOut));
}

// The strength is in degrees here: (0, 0, 15) sways about z by up to 15 either way. The three
// Euler angles are written together, so x and y are held at their captured start meanwhile.
Tween ShakeRotation(Transform& transform, Vector3 strength, float duration, int vibrato, float randomness,
                    bool fadeOut) {
    return Bound(transform, Tweens::Shake(EulerGetter(transform, TweenSpace::Local),
                                          EulerSetter(transform, TweenSpace::Local), strength, duration,
                                          vibrato, randomness, fadeOut));
}

}  // namespace Engine::TransformTweens
