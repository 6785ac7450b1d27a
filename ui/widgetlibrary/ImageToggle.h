#pragma once

#include <memory>

#include "ui/widgetlibrary/GenericToggle.h"

namespace UI::Widgets {

// A generic toggle whose image shows the toolkit's selected-state sprite while on and its own sprite
// while off; a click shows the new value's sprite before the value flips.
class ImageToggle : public GenericToggle {
public:
    void OnPointerClick(const Engine::UI::PointerEventData& event) override;

protected:
    void Awake() override;
    std::shared_ptr<Engine::Sprite> RestingSprite() const override;
    void ShowValue() override;

private:
    std::shared_ptr<Engine::Sprite> SpriteOf(bool isOn) const { return isOn ? onSprite_ : OriginalSprite(); }

    // The selected-state sprite when the toggle was created.
    std::shared_ptr<Engine::Sprite> onSprite_;
    bool awake_ = false;
};

}  // namespace UI::Widgets
