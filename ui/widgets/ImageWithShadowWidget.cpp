/*
 * Passes sprites and the aspect setting on to two weakly held images, skipping one that is unset
 * or gone.
 */
#include "ui/widgets/ImageWithShadowWidget.h"

#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace UI::Common {

void ImageWithShadowWidget::SetImages(Engine::UI::Image* icon, Engine::UI::Image* extraIcon) {
    icon_ = icon;
    extraIcon_ = extraIcon;
}

Engine::UI::UiRect* ImageWithShadowWidget::RectTransform() const {
    // Null when the object's transform is not a UiRect.
    return dynamic_cast<Engine::UI::UiRect*>(GetTransform());
}

void ImageWithShadowWidget::Set(std::shared_ptr<Engine::Sprite> sprite,
                                std::shared_ptr<Engine::Sprite> extraIcon) {
    if (auto* icon = icon_.Get()) icon->SetSprite(std::move(sprite));
    auto* extra = extraIcon_.Get();
    if (extra == nullptr) return;
    // Tested before the move below, which empties the pointer. With no extra sprite the image
    // keeps its previous one and only its object is switched off.
    const bool shown = extraIcon != nullptr;
    if (shown) extra->SetSprite(std::move(extraIcon));
    extra->GetGameObject()->SetActive(shown);
}

void ImageWithShadowWidget::SetPreserveAspectRatio(bool isPreserved) {
    if (auto* icon = icon_.Get()) icon->SetPreserveAspect(isPreserved);
}

}  // namespace UI::Common
