#pragma once

#include "engine/curves/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"

namespace UI::Currency {

// The tuning of one kind of flying item: ranges are (min, max), drawn uniformly with both ends included.
class ICollectibleHudItemData {
public:
    virtual ~ICollectibleHudItemData() = default;

    // Seconds the item takes to grow in.
    virtual Engine::Vector2 ScaleTime() const = 0;
    virtual Engine::Ease ScaleEase() const = 0;
    // Horizontal and vertical extent of the first move, in world units.
    virtual Engine::Vector2 FirstMoveXPosition() const = 0;
    virtual Engine::Vector2 FirstMoveYPosition() const = 0;
    // The first move's vertical profile over its progress 0..1.
    virtual const Engine::AnimationCurve& FirstMoveYCurve() const = 0;
    // World units per second.
    virtual float FirstMoveSpeed() const = 0;
    virtual Engine::Ease FirstMoveEase() const = 0;
    virtual float SecondMoveSpeed() const = 0;
    virtual Engine::Ease SecondMoveEase() const = 0;
};

}  // namespace UI::Currency
