#pragma once

#include "core/data/gameplay/ProgressiveEventMissionType.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class TextLabel;
}  // namespace Engine::UI

namespace UI::Common {
class ImageWithShadowWidget;
}  // namespace UI::Common

namespace UI::Widgets {

// A progressive-event mission's icon with its amount.
class ProgressiveItemWidget : public Engine::Component {
public:
    // Set by the template builder.
    Engine::WeakRef<::UI::Common::ImageWithShadowWidget> iconImages;
    Engine::WeakRef<Engine::UI::TextLabel> amountText;

    // A mission type without a sprite shows no icon, with an error line.
    void SetData(GameSystem::Modules::ProgressiveEvent::ProgressiveEventMissionType missionType, int amount);
    void FadeOutText(float duration);

private:
    Engine::Tween fade_;
};

}  // namespace UI::Widgets
