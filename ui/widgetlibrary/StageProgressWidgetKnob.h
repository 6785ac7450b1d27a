#pragma once

#include <functional>
#include <memory>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "ui/widgetlibrary/StagePassAnimation.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace UI::Common {
class AdvancedImage;
}  // namespace UI::Common

namespace UI::Widgets {

// One stage of a stage row: a background (standard, or the active stage's), the stage's icon and a
// check mark once passed. Its pass animation drops the check mark in from a larger scale while it
// fades in.
class StageProgressWidgetKnob : public Engine::Component {
public:
    // Set by the template builder.
    Engine::WeakRef<::UI::Common::AdvancedImage> backgroundImage;
    Engine::WeakRef<::UI::Common::AdvancedImage> iconImage;
    Engine::WeakRef<::UI::Common::AdvancedImage> checkImage;
    std::shared_ptr<Engine::Sprite> standardBackgroundSprite;
    std::shared_ptr<Engine::Sprite> activeBackgroundSprite;

    void SetAnimationValues(float duration, float startScale);
    void SetActiveBackground(bool active);
    // Shown at scale 1, or hidden.
    void SetChecked(bool checked);
    // Shows the icon with the sprite, or hides it for none.
    void SetIcon(std::shared_ptr<Engine::Sprite> icon);

    void PlayPassAnimation(std::function<void()> onFinished);
    bool IsAnimating() const { return animation_.IsActive(); }

protected:
    void Update() override;

private:
    void ShowCheck(float scale, float alpha);

    StagePassAnimation animation_;
    float startScale_ = 1.0f;
};

}  // namespace UI::Widgets
