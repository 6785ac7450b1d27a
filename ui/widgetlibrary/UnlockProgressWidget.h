#pragma once

#include <memory>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "ui/widgetlibrary/TimedFill.h"

namespace Engine {
class Material;
class Sprite;
}  // namespace Engine

namespace Engine::UI {
class TextLabel;
}  // namespace Engine::UI

namespace UI::Common {
class AdvancedImage;
}  // namespace UI::Common

namespace UI::Widgets {

// A bar whose value is a shader input of the fill image's own copy of its material: the fill drawn over
// the sprite by the shader, with a percentage label and an optional timed fill.
class UnlockProgressWidget : public Engine::Component {
public:
    // The float value 0..1, and where the sprite lies in its texture (xMin, yMin, xMax, yMax as shares).
    static constexpr std::string_view ProgressProperty = "_Progress";
    static constexpr std::string_view SpriteRectProperty = "_SpriteRect";

    // Set by the template builder.
    Engine::WeakRef<::UI::Common::AdvancedImage> fillImage;
    Engine::WeakRef<Engine::UI::TextLabel> progressText;
    bool useTimedFill = false;
    float timedFillSpeed = 1.0f;  // fill units per second

    Engine::Event<> OnTimedFillFinished;

    // A value approximately equal to the current one changes nothing. Otherwise the value (clamped to
    // 0..1) is shown at once, or reached over time with the timed fill unless `instant`.
    void SetFill(float fillAmount, bool instant = false);
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    float FillAmount() const;
    float TargetFillAmount() const { return timedFill_.Target(); }
    // The image's own copy, made when the widget is created (null without an image).
    Engine::Material* FillImageMaterial();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Refresh(float value);
    void UpdateSpriteRect();

    TimedFill timedFill_;
    std::shared_ptr<Engine::Material> fillImageMaterial_;
};

}  // namespace UI::Widgets
