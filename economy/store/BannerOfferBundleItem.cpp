/*
 * Adds a free-revive tooltip to the bundle card and tells listeners when a press on the buy button
 * has gone through. SetReviveToolTipType swaps the pictures and text colour from a table, while
 * Hide and PlayFreeReviveAppearAnimation touch only the tooltip's scale. Both go through
 * ResetTooltip, so each starts from a stopped tween and a zero scale.
 */
#include "economy/store/BannerOfferBundleItem.h"

#include <fmt/format.h>

#include "core/logging/AppLog.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"

namespace UI::Windows::MainMenu::StorePanel {

void BannerOfferBundleItem::OnBuyButtonClicked() {
    // A press while the purchase waits for its answer does nothing.
    if (IsPurchasing()) return;
    BundleItem::OnBuyButtonClicked();
    BuyButtonClicked.Invoke();
}

void BannerOfferBundleItem::SetReviveToolTipType(ToolTipType type) {
    const auto found = toolTipSpriteTable.find(type);
    if (found == toolTipSpriteTable.end()) {
        ::Common::AppLog::Warning(
            fmt::format(
                "ToolTipSpriteData not found for type: {0}. Please check the ToolTipSpriteTable dictionary.",
                Engine::ToString(type)),
            "SetReviveToolTipType");
        return;
    }
    const ToolTipSpriteData& look = found->second;
    for (const auto& side : freeReviveLeftRightImages)
        if (Engine::UI::Image* image = side.Get()) image->SetSprite(look.leftRightImage);
    if (Engine::UI::Image* center = freeReviveCenterImage.Get()) center->SetSprite(look.centerSprite);
    if (Engine::UI::TextLabel* label = text.Get()) label->SetColor(look.fontColor);
    // Reached only for a type the table holds; an absent picture or label does not stop the look
    // from being recorded.
    toolTipType_ = type;
}

void BannerOfferBundleItem::Hide() {
    ResetTooltip();
}

void BannerOfferBundleItem::PlayFreeReviveAppearAnimation() {
    // Starting again from 0 keeps a repeated call from running two scale tweens at once; OutBack
    // passes 1 briefly before it settles there.
    if (Engine::Transform* tooltip = ResetTooltip())
        Engine::TransformTweens::Scale(*tooltip, 1.0f, TooltipAppearDuration).SetEase(Engine::Ease::OutBack);
}

Engine::Transform* BannerOfferBundleItem::ResetTooltip() const {
    Engine::UI::UiRect* tooltip = freeReviveRoot.Get();
    if (tooltip == nullptr) return nullptr;
    // The scale tween is bound to the tooltip as a transform.
    const Engine::Transform* transform = tooltip;
    // The tween has to die before the scale is written, or its next step would overwrite the zero.
    Engine::TweenManager::Instance().KillByTarget(Engine::TweenTarget(transform, tooltip->InstanceId()));
    tooltip->SetLocalScale(Engine::Vector3::Zero());
    return tooltip;
}

}  // namespace UI::Windows::MainMenu::StorePanel
