#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace UI {

// Stand-in for the UI frame's helper until the screen framework exists: the main canvas covers the
// screen at one canvas pixel per screen pixel, and its world space is those pixels (origin bottom
// left, the canvas at z 0), as a canvas drawn over the screen has it.
class UIFrameHelper {
public:
    static constexpr float CanvasWorldZ = 0.0f;

    // The main canvas's size in canvas pixels.
    static float GetUIFrameCanvasWidth();
    static float GetUIFrameCanvasHeight();
    // The screen is narrower than it is high.
    static bool IsPortraitMode();

    // (x / canvas width, y / canvas height).
    static Engine::Vector2 CanvasPointToViewportPoint(float x, float y);
    // The canvas world point at that viewport point.
    static Engine::Vector3 ViewportToWorldPoint(float x, float y);
    // The viewport point of a canvas world point (z 0).
    static Engine::Vector3 WorldToViewportPoint(Engine::Vector3 worldPos);
};

}  // namespace UI
