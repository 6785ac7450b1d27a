/*
 * Stateless helpers for number mapping, segment crossing, random draws and plane geometry. The XY
 * and XZ variants do the same sums on two axes and ignore the third. The random helpers take their
 * values from the shared engine generator, so adding or removing a draw shifts the values that
 * later callers get.
 */
#include "ui/generic_utilities/KelmHelpers.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/random/Random.h"

namespace Kelmwick::Utility::GenericUtilities {

using Engine::Vector2;
using Engine::Vector3;

// Scales the position within the old range to the new one: 5 in 0..10 onto 100..200 is 0.5 * 100 +
// 100 = 150. The original bounds must differ, as their difference is the divisor; a reversed new
// range works.
float KelmHelpers::Math::ReMap(float value, float originalMin, float originalMax, float newMin,
                               float newMax) {
    return (value - originalMin) / (originalMax - originalMin) * (newMax - newMin) + newMin;
}

// Solves a1 + dA * t = b1 + dB * s by cross products. For a from (0, 0, 0) to (2, 4, 2) and b from
// (0, 9, 2) to (2, 9, 0), d is -8 and t and s are both 0.5, so the hit is (1, 2, 1).
bool KelmHelpers::Physics::LineLineIntersection(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2,
                                                Vector3& hitPosition) {
    hitPosition = Vector3::Zero();
    // The second component of these flat vectors holds z, which is why dA.y feeds the hit's z
    // below.
    const Vector2 dA{a2.x - a1.x, a2.z - a1.z};
    const Vector2 dB{b2.x - b1.x, b2.z - b1.z};
    const float d = dA.x * dB.y - dA.y * dB.x;
    // Zero for parallel segments and for one of no length. Overlapping segments on one line
    // therefore also count as not crossing.
    if (d == 0.0f) return false;
    const Vector2 e{b1.x - a1.x, b1.z - a1.z};
    const float t = (e.x * dB.y - e.y * dB.x) / d;
    if (t < 0.0f || t > 1.0f) return false;
    const float s = (e.x * dA.y - e.y * dA.x) / d;
    if (s < 0.0f || s > 1.0f) return false;
    hitPosition = {a1.x + dA.x * t, a1.y + (a2.y - a1.y) * t, a1.z + dA.y * t};
    return true;
}

Vector2 KelmHelpers::Random::OnUnitCircle() {
    const float angle = Engine::Random::Range(0.0f, 6.2831855f);
    return Vector2{std::cos(angle), std::sin(angle)}.Normalized();
}

int KelmHelpers::Random::Sign() {
    // The integer draw is 0 or 1, as the upper bound is excluded.
    return Engine::Random::Range(0, 2) == 1 ? 1 : -1;
}

bool KelmHelpers::Random::Bool() {
    return Engine::Random::Range(0, 2) == 1;
}

float KelmHelpers::Random::GetGaussianDistributedRandom(float mean, float sigma) {
    return Engine::Random::Gaussian(mean, sigma);
}

float KelmHelpers::Random::GetGaussianDistributedRange(float min, float max) {
    // The limits lie 3.5 sigmas from the mean, and rarer values are moved onto the limit, not
    // drawn again. Needs min <= max, as std::clamp does.
    return std::clamp(GetGaussianDistributedRandom((min + max) / 2.0f, (max - min) / 7.0f), min, max);
}

float KelmHelpers::Vector::DistanceXY(Vector3 a, Vector3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

float KelmHelpers::Vector::DistanceXZ(Vector3 a, Vector3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
}

Vector3 KelmHelpers::Vector::AngleToDirectionXY(float radians) {
    return Vector3{std::cos(radians), std::sin(radians), 0.0f}.Normalized();
}

Vector3 KelmHelpers::Vector::AngleToDirectionXZ(float radians) {
    return Vector3{std::cos(radians), 0.0f, std::sin(radians)}.Normalized();
}

float KelmHelpers::Vector::DirectionXYToAngle(Vector3 direction) {
    // In -pi..pi, measured from +x towards +y. The length of the direction does not matter.
    return std::atan2(direction.y, direction.x);
}

float KelmHelpers::Vector::DirectionXZToAngle(Vector3 direction) {
    return std::atan2(direction.z, direction.x);
}

Vector3 KelmHelpers::Vector::RotatePointAroundPivot(Vector3 point, Vector3 pivot,
                                                    Engine::Quaternion rotation) {
    // Moves the pivot to the origin, turns, then moves back.
    return pivot + rotation * (point - pivot);
}

Vector3 KelmHelpers::Vector::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 eulerDegrees) {
    return RotatePointAroundPivot(point, pivot, Engine::Quaternion::Euler(eulerDegrees));
}

Vector2 KelmHelpers::Vector::SampleFromEightShape(Vector2 shapeSize, float factor) {
    // y runs at twice the speed of x, which makes the two loops: factor 0.125 gives (0.71 * width,
    // -height), and 0.5 is back at the centre.
    return {std::sin(2.0f * Engine::Math::Pi * factor) * shapeSize.x,
            -std::sin(4.0f * Engine::Math::Pi * factor) * shapeSize.y};
}

}  // namespace Kelmwick::Utility::GenericUtilities
