#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"
#include "ui/generic_utilities/TypeReflection.h"

namespace Kelmwick::Utility::GenericUtilities {

// The utility library's small helpers, grouped by subject. None keeps state; random draws come from
// the shared generator (an integer in [a, b) excludes b, a float in [a, b] includes both ends).
struct KelmHelpers {
    struct Math {
        // Maps value from the original range onto the new one, not clamped.
        static float ReMap(float value, float originalMin, float originalMax, float newMin, float newMax);
    };

    struct Physics {
        // Whether the segments a1-a2 and b1-b2 cross on the x-z plane, end points included; the crossing
        // (its y along a) in `hitPosition`, else (0, 0, 0) there. Parallel segments never cross.
        static bool LineLineIntersection(Engine::Vector3 a1, Engine::Vector3 a2, Engine::Vector3 b1,
                                         Engine::Vector3 b2, Engine::Vector3& hitPosition);
    };

    struct Random {
        // One draw: a direction at a uniform angle.
        static Engine::Vector2 OnUnitCircle();
        // One integer draw each.
        static int Sign();
        static bool Bool();
        static float GetGaussianDistributedRandom(float mean, float sigma);
        // Mean halfway, sigma a seventh of the range, clamped to [min, max].
        static float GetGaussianDistributedRange(float min, float max);
    };

    struct Vector {
        static float DistanceXY(Engine::Vector3 a, Engine::Vector3 b);
        static float DistanceXZ(Engine::Vector3 a, Engine::Vector3 b);
        static Engine::Vector3 AngleToDirectionXY(float radians);
        static Engine::Vector3 AngleToDirectionXZ(float radians);
        static float DirectionXYToAngle(Engine::Vector3 direction);  // radians
        static float DirectionXZToAngle(Engine::Vector3 direction);
        static Engine::Vector3 RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot,
                                                      Engine::Quaternion rotation);
        static Engine::Vector3 RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot,
                                                      Engine::Vector3 eulerDegrees);
        // A figure eight that factor 0..1 runs round once.
        static Engine::Vector2 SampleFromEightShape(Engine::Vector2 shapeSize, float factor);
    };

    // Debug lines, shown in a colour for `duration` seconds (Engine::DebugLines).
    struct Debug {
        static void DrawCircle(Engine::Vector3 center, Engine::Vector3 normal, float radius,
                               Engine::Color color, float duration = 0.0f, int segmentCount = 32);
        // Nothing without a main camera: the tip is drawn facing it.
        static void DrawArrowTip(Engine::Vector3 bottomPoint, Engine::Vector3 direction, float width,
                                 float length, Engine::Color color, float duration = 0.0f);
        // An error line and nothing drawn when the tip is longer than the arrow.
        static void DrawArrow(Engine::Vector3 pivot, Engine::Vector3 direction, float length, float tipSize,
                              Engine::Color color, float duration = 0.0f);
        // The twelve edges: the top face's four, the bottom face's four, then the four upright ones.
        static void DrawBounds(const Engine::Bounds& bounds, Engine::Color color, float duration = 0.0f);
    };

    // Gizmo lines, shown for the frame they are drawn in; the same shapes as Debug's.
    struct Gizmo {
        static void DrawCircle(Engine::Vector3 center, Engine::Vector3 normal, float radius,
                               int segmentCount = 32);
        static void DrawArrowTip(Engine::Vector3 bottomPoint, Engine::Vector3 direction, float width,
                                 float length);
        static void DrawArrow(Engine::Vector3 pivot, Engine::Vector3 direction, float length, float tipSize);
        // Text is not drawn in the game.
        static void DrawText(Engine::Vector3, std::string_view) {}
        static void DrawText(Engine::Vector3, std::string_view, Engine::Color) {}
        static void DrawText(Engine::Vector3, std::string_view, Engine::Color, int) {}
    };

    using Reflection = TypeReflection;
};

}  // namespace Kelmwick::Utility::GenericUtilities
