#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Tween.h"
#include "ui/framework/IFramePanel.h"
#include "ui/framework/controllers/APanelController.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Engine::UI {
class UiRect;
}  // namespace Engine::UI

namespace UI::Currency {

// The main menu's currency bar: the gold counter and, while the lives mode is on, the lives counter.
// The home screen slides it in and out.
class CurrencyPanel : public Vantor::UIFramework::APanelController<>,
                      public Vantor::UIFramework::IFramePanel {
public:
    // The bar's x while slid out.
    static constexpr float kHiddenX = -400.0f;
    static constexpr float kSlideDuration = 0.3f;

    Engine::WeakRef<Engine::GameObject> healthArea;
    Engine::WeakRef<Engine::UI::UiRect> rect;

    Vantor::UIFramework::FramePanelKind FramePanel() const override {
        return Vantor::UIFramework::FramePanelKind::CurrencyPanel;
    }

    void OpenAnimate();
    void CloseAnimate();

protected:
    void Awake() override;
    void On_UIOpen() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    Engine::Tween _sequence;
    Engine::Vector2 _initialPosition;
};

}  // namespace UI::Currency
