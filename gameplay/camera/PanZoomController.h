#pragma once

#include <functional>

#include "core/Forward.h"
#include "core/data/gameplay/InputState.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Tween.h"
#include "gameplay/Forward.h"
#include "gameplay/camera/CameraPositionData.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace GameSystem::RevovaZevuvi::CameraSystem {

// Drives the main camera from the touches: one finger pans past a threshold, two fingers pinch-zoom
// about their midpoint. Keeps the camera inside the square map with room for the gameplay window's top
// and bottom panels, computes the largest size for the screen and moves the camera to hinted objects.
class PanZoomController : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr float SafetyMargin = 0.005f;
    // Seconds of a move to a point (a hinted object, DOMove).
    static constexpr float MoveDuration = 0.3f;

    // Within [min, max]; a minimum above the maximum gives way to it.
    static float ClampSize(float size, float minSize, float maxSize);

    float MaxOrthographicSize() const { return maxOrthographicSize_; }
    void SetMaxOrthographicSize(float size) { maxOrthographicSize_ = size; }
    // Where `size` lies between MinZoomSize (0) and the largest size (1), not clamped; 0 without range.
    float ZoomFraction(float size) const;

    // The camera's y with the map's bottom and top edges equally far behind the two panels.
    float GetInitialCameraPositionY() const;
    void ClampCamera();
    // The point with x and y clamped to the border range, z kept.
    Engine::Vector3 CalculateClampPosition(Engine::Vector3 position) const;
    CameraPositionData GetPlayerBorderPositionsForCamera() const;

    // Tweens to the clamped target over `duration` s, clamping every step, then `onCompleted`.
    Engine::Tween MoveToTarget(Engine::Vector3 target, float duration, Callback onCompleted = {});
    // Tweens the size to `size` (within the limits) over `duration` s, clamping every step.
    Engine::Tween ZoomTo(float size, float duration, Callback onCompleted = {});
    // Size = clamp(size - increment, min, max) with the point under `point` kept in place.
    void ZoomToPoint(float increment, Engine::Vector3 point, float minZoomSize, float maxZoomSize,
                     bool tutorialZoom);
    // One pinch step of touches 0 and 1.
    void HandleZoom(float minZoomSize, float maxZoomSize, bool tutorialZoom);
    // `canvasPixelPadding`: both panels' heights; `mapWorldHeight`: twice the map's half size.
    void UpdateMaxOrthographicSize(float canvasPixelPadding, float mapWorldHeight);

    float MapWorldHalfSize() const { return halfMapSize_; }
    // Also recomputes the largest size: the margins may have come before this level's map.
    void SetMapWorldHalfSize(float halfSize);
    float TopMarginCanvasPixel() const { return topMarginCanvasPixel_; }
    float BottomMarginCanvasPixel() const { return bottomMarginCanvasPixel_; }
    InputSystem::InputState CurrentState() const { return currentState_; }

    // After a pinch: one "zoom" tutorial event while the game's count is below its limit.
    void SendZoomEvent();

protected:
    void Awake() override;
    void Update() override;

private:
    void PanStep();
    void OnInputStateChanged(InputSystem::InputState state);
    void OnHintUsed(bool moveCamera, MapSystem::SelectableItem* item);
    void OnMapMarginsChanged(float bottomPixel, float topPixel);
    void SetSizeClamped(float size);
    // Ends a hint presentation: punch or show the item's marker unless it was found meanwhile.
    void PresentHint(MapSystem::SelectableItem* item, bool wasHinted);
    // A link for the camera's tweens: they touch both the camera and this controller.
    std::function<bool()> WhileAlive() const;

    Engine::Camera* cam_ = nullptr;
    Engine::Vector3 touchStart_;
    Engine::Vector3 lastPanPosition_;
    bool isPanning_ = false;
    bool isZooming_ = false;
    InputSystem::InputState currentState_ = InputSystem::InputState::Finished;
    float topMarginCanvasPixel_ = 0.0f;
    float bottomMarginCanvasPixel_ = 0.0f;
    float halfMapSize_ = 0.0f;
    float maxOrthographicSize_ = 0.0f;
    Engine::WeakRef<MapSystem::SelectableItem> hintedItem_;
};

}  // namespace GameSystem::RevovaZevuvi::CameraSystem
