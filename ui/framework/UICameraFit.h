#pragma once

#include "engine/objects/WeakRef.h"
#include "engine/ui/UiBehaviour.h"

namespace Engine {
class Camera;
}

namespace Vantor::UIFramework {

// On the frame's root rect: keeps the UI camera's view on the canvas, one world unit per canvas unit,
// so that points converted through the camera land where the canvas draws them.
class UICameraFit : public Engine::UI::UiBehaviour {
public:
    void SetCamera(Engine::Camera* camera) { camera_ = camera; }

protected:
    void OnEnable() override { Fit(); }
    void OnRectResized() override { Fit(); }

private:
    void Fit();

    Engine::WeakRef<Engine::Camera> camera_;
};

}  // namespace Vantor::UIFramework
