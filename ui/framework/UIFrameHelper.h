#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Engine {
class Camera;
}
namespace Engine::UI {
class Canvas;
class UiRect;
}  // namespace Engine::UI

namespace Vantor::UIFramework {

class UIFrame;

// On the frame's object: the frame, its canvas and camera, the canvas size, the portrait test, point
// conversions and the fly-to containers. Each lookup is made once and kept. The static forms work on
// Instance(); with no frame (gameplay without the interface, tests) the canvas is the screen at one
// canvas unit per pixel, its world space those pixels at z 0.
class UIFrameHelper : public Engine::Component {
public:
    static UIFrameHelper* Instance() { return instance_.Get(); }

    UIFramework::UIFrame* UIFrame();
    Engine::UI::Canvas* MainCanvas();
    Engine::Camera* UICamera();
    Engine::GameObject* GetGoldAnimContainer();
    Engine::GameObject* GetHealthAnimContainer();

    // Instance()'s frame; null without one.
    static UIFramework::UIFrame* CurrentFrame();
    static float GetUIFrameCanvasWidth();
    static float GetUIFrameCanvasHeight();
    // Screen width less than screen height, read each time.
    static bool IsPortraitMode();
    static Engine::GameObject* GetUIFrameGoldAnimContainer();
    static Engine::GameObject* GetUIFrameHealthAnimContainer();

    static Engine::Vector3 ViewportToWorldPoint(Engine::Vector2 viewport);
    static Engine::Vector2 WorldToViewportPoint(Engine::Vector3 world);
    static Engine::Vector2 ViewportToCanvasPoint(Engine::Vector2 viewport);
    static Engine::Vector2 CanvasPointToViewportPoint(Engine::Vector2 canvas);
    static Engine::Vector2 ScreenPointToViewportPoint(Engine::Vector2 screen);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::UI::UiRect* MainCanvasRect();

    static inline Engine::WeakRef<UIFrameHelper> instance_;

    Engine::WeakRef<UIFramework::UIFrame> uiFrame_;
    Engine::WeakRef<Engine::UI::Canvas> mainCanvas_;
    Engine::WeakRef<Engine::UI::UiRect> mainCanvasRect_;
    Engine::WeakRef<Engine::GameObject> goldAnimContainer_;
    Engine::WeakRef<Engine::GameObject> healthAnimContainer_;
    Engine::WeakRef<Engine::Camera> uiCamera_;
    bool uiFrameCached_ = false;
    bool mainCanvasCached_ = false;
    bool mainCanvasRectCached_ = false;
    bool goldAnimContainerCached_ = false;
    bool healthAnimContainerCached_ = false;
    bool uiCameraCached_ = false;
};

}  // namespace Vantor::UIFramework
