#pragma once

#include "engine/objects/WeakRef.h"
#include "ui/widgetlibrary/GenericButton.h"

namespace Engine::UI {
class ShineEffect;
}

namespace UI::Widgets {

// A generic button for rewarded-ad offers: a shine sweeps across it, one sweep every 2 s, and rests at
// the start while the button is disabled.
class RewardedButton : public GenericButton {
public:
    // Sweeps per second.
    static constexpr float kShinyEffectSpeed = 0.5f;

    Engine::UI::ShineEffect* ShinyEffect() const { return shinyEffect_.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::WeakRef<Engine::UI::ShineEffect> shinyEffect_;
};

}  // namespace UI::Widgets
