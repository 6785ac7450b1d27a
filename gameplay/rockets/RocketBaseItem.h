#pragma once

#include <functional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace GameSystem::RevovaZevuvi::RocketSystem {

// A rocket that flies from a start point to an end point (two scene transforms) and is destroyed by
// whoever fired it. The timed steps of a flight are delayed calls named DelayId(), so that Kill stops
// this rocket's steps and no other's.
class RocketBaseItem : public Engine::Component {
public:
    using Callback = std::function<void()>;
    // The turn about the depth axis a rocket leaves at, in degrees.
    static constexpr float LaunchAngle = 45.0f;

    // The part shown while flying, and the part that squashes; set by the template builder.
    Engine::GameObject* visual = nullptr;
    Engine::Transform* pivot = nullptr;

    // onFired runs when the rocket leaves (one rocket used), onFireComplete when its flight ends; either
    // may be empty.
    virtual void Fire(Engine::Transform* startPoint, Engine::Transform* endPoint, Callback onFired,
                      Callback onFireComplete) = 0;
    // Stops the rocket's and the pivot's tweens and the rocket's delayed steps; no callback runs.
    virtual void Kill();
    virtual Engine::Vector3 CalculateRocketPosition() const = 0;
    virtual Engine::Quaternion CalculateRocketRotation() const = 0;

    bool IsFired() const { return isFired_; }
    // "DelayRocket_{0}" with this rocket's own instance id.
    std::string DelayId() const;

protected:
    // Turned about the depth axis so that the rocket's up points from `from` to `to`.
    static Engine::Quaternion RotationToward(Engine::Vector3 from, Engine::Vector3 to);
    // A delayed step of the flight: named DelayId() and dropped with this rocket.
    void DelayStep(float delay, Callback step);
    void SetVisualActive(bool active);
    // Where the points were last seen: a point gone meanwhile keeps its last position.
    Engine::Vector3 EndPosition() const;
    Engine::Vector3 StartPosition() const;
    bool HasStartPoint() const { return startPoint_.Get() != nullptr; }
    void SetPoints(Engine::Transform* startPoint, Engine::Transform* endPoint);

    bool isFired_ = false;

private:
    Engine::WeakRef<Engine::Transform> startPoint_;
    Engine::WeakRef<Engine::Transform> endPoint_;
    mutable Engine::Vector3 lastStart_;
    mutable Engine::Vector3 lastEnd_;
};

}  // namespace GameSystem::RevovaZevuvi::RocketSystem
