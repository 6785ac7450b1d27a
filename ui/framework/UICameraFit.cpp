#include "ui/framework/UICameraFit.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"

namespace Vantor::UIFramework {

void UICameraFit::Fit() {
    Engine::Camera* camera = camera_.Get();
    auto* rect = dynamic_cast<Engine::UI::UiRect*>(GetTransform());
    if (camera == nullptr || rect == nullptr) return;
    const float height = rect->Rect().height;
    // Before the first layout the rect may have no height; the next resize fits it.
    if (height > 0.0f) camera->SetOrthographicSize(height / 2.0f);
}

}  // namespace Vantor::UIFramework
