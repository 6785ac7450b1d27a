/*
 * Draws circles, arrows and box edges as single lines, for both the debug and the gizmo helpers.
 * Each public method wraps its target in a LineSink and hands it to a shared shape function, so
 * the geometry exists once and the two outputs cannot drift apart. Arrow builds on ArrowTip, which
 * needs a main camera to exist.
 */
#include <cmath>
#include <functional>
#include <utility>

#include "engine/debug/DebugLines.h"
#include "engine/log/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "ui/generic_utilities/KelmHelpers.h"

namespace Kelmwick::Utility::GenericUtilities {

namespace {

using Engine::Vector3;

// Where a shape's lines go: debug lines with their colour and duration, or gizmo lines.
using LineSink = std::function<void(Vector3, Vector3)>;

LineSink DebugSink(Engine::Color color, float duration) {
    // Captured by value, since the function object outlives the parameters it was made from.
    return [color, duration](Vector3 a, Vector3 b) { Engine::DebugLines::Draw(a, b, color, duration); };
}

LineSink GizmoSink() {
    return [](Vector3 a, Vector3 b) { Engine::DebugLines::DrawGizmo(a, b); };
}

// Builds two unit axes a and b at right angles to the normal and walks round them from b towards
// a. A segment count of 0 or less draws nothing.
void Circle(const LineSink& line, Vector3 center, Vector3 normal, float radius, int segmentCount) {
    const Vector3 reference =
        std::abs(Vector3::Dot(normal, Vector3::Up())) >= 0.95f ? Vector3::Right() : Vector3::Up();
    const Vector3 a = Vector3::Cross(normal, reference).Normalized();
    const Vector3 b = Vector3::Cross(normal, a).Normalized();
    const auto pointAt = [&](int i) {
        const float theta =
            2.0f * Engine::Math::Pi * static_cast<float>(i) / static_cast<float>(segmentCount);
        return center + (a * std::sin(theta) + b * std::cos(theta)) * radius;
    };
    // The last segment ends at a full turn, closing the ring on its first point.
    for (int i = 0; i < segmentCount; ++i) line(pointAt(i), pointAt(i + 1));
}

// Draws the triangle tip, left, right. The direction is used at its given length, so a unit vector
// makes the tip exactly `length` long.
void ArrowTip(const LineSink& line, Vector3 bottomPoint, Vector3 direction, float width, float length) {
    // Only the camera's presence is checked; its position and rotation play no part.
    if (Engine::Camera::Main() == nullptr) return;
    // Cameras look along +z whatever their rotation.
    const Vector3 side = Vector3::Cross(direction, Vector3::Forward()).Normalized();
    const Vector3 tip = bottomPoint + direction * length;
    const Vector3 left = bottomPoint - side * (width / 2.0f);
    const Vector3 right = bottomPoint + side * (width / 2.0f);
    line(tip, left);
    line(left, right);
    line(right, tip);
}

// The tip is part of the length: length 3 with tip 1 draws a shaft of 2. Equal values are accepted
// and leave a shaft of no length.
void Arrow(const LineSink& line, Vector3 pivot, Vector3 direction, float length, float tipSize) {
    if (length < tipSize) {
        Engine::Log::Error("Gizmo Helper DrawArrow : Tip size can't be smaller than length!");
        return;
    }
    // Normalised here so that both the shaft and ArrowTip measure in world units.
    const Vector3 d = direction.Normalized();
    const Vector3 bottom = pivot + d * (length - tipSize);
    // Drawn before the camera check in ArrowTip, so without a main camera the shaft still appears
    // alone.
    line(pivot, bottom);
    ArrowTip(line, bottom, d, tipSize, tipSize);
}

}  // namespace

void KelmHelpers::Debug::DrawCircle(Vector3 center, Vector3 normal, float radius, Engine::Color color,
                                    float duration, int segmentCount) {
    Circle(DebugSink(color, duration), center, normal, radius, segmentCount);
}

void KelmHelpers::Debug::DrawArrowTip(Vector3 bottomPoint, Vector3 direction, float width, float length,
                                      Engine::Color color, float duration) {
    ArrowTip(DebugSink(color, duration), bottomPoint, direction, width, length);
}

void KelmHelpers::Debug::DrawArrow(Vector3 pivot, Vector3 direction, float length, float tipSize,
                                   Engine::Color color, float duration) {
    Arrow(DebugSink(color, duration), pivot, direction, length, tipSize);
}

void KelmHelpers::Debug::DrawBounds(const Engine::Bounds& bounds, Engine::Color color, float duration) {
    const Vector3 lo = bounds.Min();
    const Vector3 hi = bounds.Max();
    const LineSink line = DebugSink(color, duration);
    // Corners of a face at height y, counter-clockwise seen from above.
    const auto face = [&](float y) {
        const Vector3 c[4] = {{lo.x, y, lo.z}, {hi.x, y, lo.z}, {hi.x, y, hi.z}, {lo.x, y, hi.z}};
        // The modulo joins the fourth corner back to the first.
        for (int i = 0; i < 4; ++i) line(c[i], c[(i + 1) % 4]);
    };
    face(hi.y);
    face(lo.y);
    // Goes through the corners in the same order as `face`, joining each top corner to the one
    // below it.
    for (const auto& [x, z] : {std::pair{lo.x, lo.z}, {hi.x, lo.z}, {hi.x, hi.z}, {lo.x, hi.z}})
        line({x, hi.y, z}, {x, lo.y, z});
}

void KelmHelpers::Gizmo::DrawCircle(Vector3 center, Vector3 normal, float radius, int segmentCount) {
    Circle(GizmoSink(), center, normal, radius, segmentCount);
}

void KelmHelpers::Gizmo::DrawArrowTip(Vector3 bottomPoint, Vector3 direction, float width, float length) {
    ArrowTip(GizmoSink(), bottomPoint, direction, width, length);
}

void KelmHelpers::Gizmo::DrawArrow(Vector3 pivot, Vector3 direction, float length, float tipSize) {
    Arrow(GizmoSink(), pivot, direction, length, tipSize);
}

}  // namespace Kelmwick::Utility::GenericUtilities
