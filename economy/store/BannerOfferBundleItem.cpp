#include "economy/store/BannerOfferBundleItem.h"

#include <fmt/format.h>

#include <utility>

#include "core/logging/AppLog.h"
#include "engine/math/Color.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "ui/buttons/CustomButton.h"

namespace UI::Windows::MainMenu::StorePanel {

namespace {

constexpr Engine::Color kYellowTooltip{1.0f, 0.82f, 0.2f, 1.0f};
constexpr Engine::Color kLightBlueTooltip{0.45f, 0.8f, 1.0f, 1.0f};

}  // namespace

void BannerOfferBundleItem::Awake() {
    if (Buttons::CustomButton* button = buyButton.Get())
        Subscribe(button->OnClick(), &BannerOfferBundleItem::OnBuyClicked);
}

void BannerOfferBundleItem::Initialize(std::string productId, std::string screenName, bool isCustomOffer,
                                       std::shared_ptr<GameSystem::Data::DiffInfo> diffInfo) {
    productId_ = std::move(productId);
    screenName_ = std::move(screenName);
    isCustomOffer_ = isCustomOffer;
    diffInfo_ = std::move(diffInfo);
    if (Engine::UI::TextLabel* title = titleText.Get()) title->SetText(productId_);
}

void BannerOfferBundleItem::SetReviveToolTipType(ToolTipType type) {
    toolTipType_ = type;
    if (Engine::UI::Image* image = freeReviveTooltipImage.Get())
        image->SetColor(type == ToolTipType::LightBlue ? kLightBlueTooltip : kYellowTooltip);
}

void BannerOfferBundleItem::Hide() {
    ResetTooltip();
}

void BannerOfferBundleItem::PlayFreeReviveAppearAnimation() {
    if (Engine::Transform* tooltip = ResetTooltip())
        Engine::TransformTweens::Scale(*tooltip, 1.0f, TooltipAppearDuration).SetEase(Engine::Ease::OutBack);
}

Engine::Transform* BannerOfferBundleItem::ResetTooltip() const {
    Engine::UI::UiRect* tooltip = freeReviveTooltip.Get();
    if (tooltip == nullptr) return nullptr;
    // The scale tween is bound to the tooltip as a transform.
    const Engine::Transform* transform = tooltip;
    Engine::TweenManager::Instance().KillByTarget(Engine::TweenTarget(transform, tooltip->InstanceId()));
    tooltip->SetLocalScale(Engine::Vector3::Zero());
    return tooltip;
}

void BannerOfferBundleItem::OnBuyClicked() {
    Buttons::CustomButton* button = buyButton.Get();
    // Locked from the press until the purchase answers.
    if (button != nullptr) button->SetInteractable(false);
    BuyButtonClicked.Invoke();
    ::Common::AppLog::Info(
        fmt::format("{} cannot be bought from {} yet: there is no store", productId_, screenName_),
        "BannerOffer");
    if (button != nullptr) button->SetInteractable(true);
    PurchaseItemFailed.Invoke();
}

}  // namespace UI::Windows::MainMenu::StorePanel
