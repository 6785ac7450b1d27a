#pragma once

#include <memory>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/ui/Image.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace UI::Common {

// An icon with an optional second icon (its shadow or an overlay), hidden when there is none.
class ImageWithShadowWidget : public Engine::Component {
public:
    void SetImages(Engine::UI::Image* icon, Engine::UI::Image* extraIcon);
    Engine::UI::Image* Icon() const { return icon_.Get(); }
    Engine::UI::Image* ExtraIcon() const { return extraIcon_.Get(); }
    Engine::UI::UiRect* RectTransform() const;

    void Set(std::shared_ptr<Engine::Sprite> sprite, std::shared_ptr<Engine::Sprite> extraIcon);
    void SetPreserveAspectRatio(bool isPreserved);

private:
    Engine::WeakRef<Engine::UI::Image> icon_;
    Engine::WeakRef<Engine::UI::Image> extraIcon_;
};

}  // namespace UI::Common
