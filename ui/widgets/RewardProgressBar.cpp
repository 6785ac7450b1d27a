/*
 * Pushes values into the child widgets that the template builder assigned: a bar, two labels and
 * two images. Each setter resolves its weak reference at the moment of the call and skips a child
 * that is absent, so the setters can be called in any order. Nothing is stored for later: a value
 * sent while its child is absent is lost.
 */
#include "ui/widgets/RewardProgressBar.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/TextLabel.h"
#include "ui/framework/AdvancedImage.h"
#include "ui/widgetlibrary/GenericProgressBar.h"

namespace UI::Widgets {

namespace {

void ShowAmount(Engine::UI::TextLabel* label, bool shown, int amount = 0) {
    if (label == nullptr) return;
    // The text changes before the label is activated, so a reused label does not appear with its
    // old number. When hiding, the amount is ignored and the old text stays.
    if (shown) label->SetText(std::to_string(amount));
    label->GetGameObject()->SetActive(shown);
}

}  // namespace

void RewardProgressBar::SetPercent(float percent) {
    if (GenericProgressBar* bar = fillBar.Get()) bar->SetFill(percent, false, {});
}

void RewardProgressBar::SetProgressText(int current, int max) {
    if (Engine::UI::TextLabel* label = progressText.Get())
        label->SetText(fmt::format("{0}/{1}", current, max));
}

void RewardProgressBar::SetReward(std::shared_ptr<Engine::Sprite> sprite) {
    if (::UI::Common::AdvancedImage* image = rewardImage.Get()) image->SetSprite(std::move(sprite));
    ShowAmount(rewardAmountText.Get(), false);
}

// An amount of 0 is still shown as "0"; only the overload without an amount hides the label.
void RewardProgressBar::SetReward(std::shared_ptr<Engine::Sprite> sprite, int amount) {
    if (::UI::Common::AdvancedImage* image = rewardImage.Get()) image->SetSprite(std::move(sprite));
    ShowAmount(rewardAmountText.Get(), true, amount);
}

void RewardProgressBar::SetCollectedItemSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (::UI::Common::AdvancedImage* image = collectedItemImage.Get()) image->SetSprite(std::move(sprite));
}

}  // namespace UI::Widgets
