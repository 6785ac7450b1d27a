/*
 * Writes a price, a title and an enabled state to the toolkit controls it refers to. Awake keeps
 * the sprites the icons show at that moment, and SetEnabled switches between those and the
 * disabled ones. The image references therefore have to be set before Awake. A reference that is
 * gone or unset is skipped.
 */
#include "ui/widgetlibrary/UpgradeButton.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace UI::Widgets {

namespace {

std::shared_ptr<Engine::Sprite> SpriteOf(const Engine::WeakRef<Engine::UI::Image>& image) {
    const Engine::UI::Image* shown = image.Get();
    return shown != nullptr ? shown->Sprite() : nullptr;
}

void Show(const Engine::WeakRef<Engine::UI::Image>& image, std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::UI::Image* shown = image.Get()) shown->SetSprite(std::move(sprite));
}

}  // namespace

void UpgradeButton::Awake() {
    isEnabled_ = true;
    upgradeIconOriginalSprite_ = SpriteOf(upgradeIconImage);
    currencyIconOriginalSprite_ = SpriteOf(currencyIconImage);
}

void UpgradeButton::SetCurrency(int currencyAmount) {
    if (Engine::UI::TextLabel* label = currencyText.Get()) label->SetText(std::to_string(currencyAmount));
}

void UpgradeButton::SetTitleText(std::string text) {
    if (Engine::UI::TextLabel* label = titleText.Get()) label->SetText(std::move(text));
}

void UpgradeButton::SetEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (Engine::UI::Button* control = button.Get()) control->SetInteractable(enabled);
    Show(upgradeIconImage, enabled ? upgradeIconOriginalSprite_ : upgradeIconDisabledSprite);
    // Both icons are set on each call, so a sprite put on an icon in between is replaced.
    Show(currencyIconImage, enabled ? currencyIconOriginalSprite_ : currencyIconDisabledSprite);
}

}  // namespace UI::Widgets
