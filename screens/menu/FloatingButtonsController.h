#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace UI::Buttons {
class CustomFloatingButton;
}

namespace UI::Windows::MainMenu {

// Staggers the idle animations of the home screen's floating buttons: one group per direct child of
// its object, in sibling order, holding every floating button under that child. Each time it is
// enabled the buttons start one after another, 0.5 s apart, after the first one's loop wait.
class FloatingButtonsController : public Engine::Component {
public:
    static constexpr float kStagger = 0.5f;

    const std::vector<std::vector<Engine::WeakRef<Buttons::CustomFloatingButton>>>& FloatingButtons() const {
        return floatingButtons_;
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<std::vector<Engine::WeakRef<Buttons::CustomFloatingButton>>> floatingButtons_;
};

}  // namespace UI::Windows::MainMenu
