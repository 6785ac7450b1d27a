/*
 * Shows or hides a booster cell and fills in its icon and amount when it is shown.
 */
#include "economy/store/BundleBoosterItemReward.h"

#include "economy/store/StoreConfig.h"
#include "engine/objects/GameObject.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Popups::Store {

void BundleBoosterItemReward::UpdateVisual(
    bool isActive, const Windows::MainMenu::StorePanel::BoosterItemInfo* boosterItemInfo,
    const std::string& amount) {
    GetGameObject()->SetActive(isActive);
    // A hidden cell keeps its old icon and text, so callers can pass null and an empty string when
    // hiding.
    if (!isActive) return;
    if (::UI::Common::AdvancedImage* icon = iconImage.Get(); icon != nullptr && boosterItemInfo != nullptr)
        icon->SetSprite(boosterItemInfo->iconSprite.sprite);
    SetInfoText("x" + amount);
}

}  // namespace UI::Popups::Store
