#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/Forward.h"
#include "core/managers/ManagerBase.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace GameSystem::Gameplay {
class GameplayManager;
}  // namespace GameSystem::Gameplay

namespace GameSystem::RevovaZevuvi::CameraSystem {

class PanZoomController;

// The facade through which the game zooms and moves the level camera, tests whether an object is in
// view, converts points between the game camera and the UI, and plays a level's opening zoom. The
// work is the pan-zoom controller's; this class places the level at its opening position on
// GameplayPrepared.
//
// Sizes are the camera's orthographic size (half the visible height in world units): smaller is closer.
class CameraManager : public Managers::ManagerBase<CameraManager> {
public:
    using Callback = std::function<void()>;

    PanZoomController* panZoomController = nullptr;  // set by the scene builder

    // Builds the game's main camera and, beside it, the "Camera" object with this manager and its
    // pan-zoom controller, under `parent`.
    static CameraManager* BuildForScene(Engine::Transform* parent);

    // The camera's current size.
    float ZoomSize() const;
    // The most zoomed-out size the screen and the panels allow.
    float MaxOrthographicSize() const;
    // Where `size` lies between MinZoomSize (0) and MaxOrthographicSize (1), not clamped; 0 when the
    // largest size leaves no range above the smallest. The zoom curves are read at it.
    float ZoomFraction(float size) const;

    // Tweens the size to `size` (kept within the zoom limits) over `duration` s, keeping the camera
    // inside the map on every step, then calls `onCompleted`.
    void DOZoom(float size, float duration, Callback onCompleted = {});
    // Moves to `position` over 0.3 s; with `fixedZoom` first zooms out fully over `duration` s.
    void DOMove(Engine::Vector3 position, float duration, bool fixedZoom);
    // Size = clamp(size - increment, min, max), then CameraZoomUpdated and the position clamped.
    void Zoom(float increment, float minZoomSize, float maxZoomSize);
    // One pinch step of the two first touches with these limits; `tutorialZoom` sends no
    // CameraZoomTriggered.
    void HandleZoom(float minZoomSize, float maxZoomSize, bool tutorialZoom);

    // The UI world point at the screen spot where the game camera shows the world point `position`.
    Engine::Vector3 GameUIViewportToWorldPoint(Engine::Vector3 position) const;
    // A game camera viewport point (depth 0) in the world.
    Engine::Vector3 ViewPortToWorldPoint(Engine::Vector2 position) const;

    // The view box: half width size x aspect + marginX, from size + marginBottomY below the centre to
    // size + marginTopY above it (negative margins shrink it); edges inside.
    bool IsTargetInCameraView(const Engine::Transform* target, float marginX, float marginTopY,
                              float marginBottomY) const;
    // 0 inside the view box, else how far the target lies outside it.
    float GetDistanceToCameraView(const Engine::Transform* target, float marginX, float marginTopY,
                                  float marginBottomY) const;
    // Planar (x, y) distance between the camera and the target.
    float GetDistanceToCameraViewAbsolute(const Engine::Transform* target) const;

    // The level's opening zoom: from the largest size in by the start amount, then `onCompleted`.
    void Animate(Callback onCompleted);

    // World units: half the width of the level's background.
    void SetMapWorldHalfSize(float halfSize);
    float MapWorldHalfSize() const;

protected:
    void Awake() override;

private:
    void OnAllManagersInitialized();
    void OnGameplayPrepared(std::shared_ptr<Gameplay::GameplayStartActionData> data);
    // Where the first tutorial step centres the camera; empty when it does not, or (with an error
    // line) when the map lacks its target.
    std::optional<Engine::Vector3> TutorialTargetPosition() const;

    Engine::Camera* camera_ = nullptr;
    Gameplay::GameplayManager* gameplayManager_ = nullptr;
    // The opening zoom in flight: a level prepared meanwhile drops it with its callback, which
    // would otherwise start play in the next level.
    Engine::Tween openingZoom_;
    Engine::Tween openingMove_;
};

}  // namespace GameSystem::RevovaZevuvi::CameraSystem
