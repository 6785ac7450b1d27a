#pragma once

#include <memory>

#include "engine/ui/Toggle.h"
#include "ui/widgetlibrary/PressScale.h"

namespace Engine {
class Sprite;
}

namespace UI::Widgets {

// A toolkit toggle that shrinks while pressed (eased) and whose target image shows the toolkit's
// disabled-state sprite while disabled, its own sprite otherwise.
class GenericToggle : public Engine::UI::Toggle {
public:
    static constexpr float kPressScaleFactor = 0.92f;
    // Per second.
    static constexpr float kScaleLerpTime = 20.0f;

    void UpdateScaleFactor(float scaleFactor);
    float CurrentScaleFactor() const { return pressScale_.Current(); }
    const std::shared_ptr<Engine::Sprite>& OriginalSprite() const { return originalSprite_; }

protected:
    void Awake() override;
    void Update() override;
    void DoStateTransition(Engine::UI::SelectionState state, bool instant) override;
    // The sprite shown in the states without a sprite of their own.
    virtual std::shared_ptr<Engine::Sprite> RestingSprite() const { return originalSprite_; }
    // Takes the target image's sprite as the original unless one is kept.
    void TakeOriginalSprite();

private:
    PressScale pressScale_;
    std::shared_ptr<Engine::Sprite> originalSprite_;
    bool originalSpriteTaken_ = false;
};

}  // namespace UI::Widgets
