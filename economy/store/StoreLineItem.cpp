/*
 * Fills a gold line from its store entry. The amount under the gold reward key goes into the text,
 * and the pile picture follows the line's place among its siblings, so a move redraws the picture
 * alone.
 */
#include "economy/store/StoreLineItem.h"

#include <algorithm>
#include <string>

#include "economy/store/StoreUtils.h"
#include "engine/objects/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace UI::Windows::MainMenu::StorePanel {

namespace {

constexpr const char* kGoldRewardKey = "gold";

}  // namespace

void StoreLineItem::UpdateVisuals(const StoreItemInfo& entry) {
    if (Engine::UI::TextLabel* text = rewardText.Get())
        text->SetText(std::to_string(StoreUtils::GetRewardAmountFromStoreItemInfo(&entry, kGoldRewardKey)));
    ShowGoldSprite();
}

void StoreLineItem::OnSectionIndexChanged() {
    ShowGoldSprite();
}

void StoreLineItem::ShowGoldSprite() {
    Engine::UI::Image* pile = image.Get();
    if (pile == nullptr || goldSprites.empty()) return;
    const int last = static_cast<int>(goldSprites.size()) - 1;
    // Limits the sibling index to the list: with 3 sprites, index 5 gives 2, the last picture. The
    // empty check above has to come first, because std::clamp is undefined when its upper bound,
    // here -1, is under the lower.
    const int place = std::clamp(GetTransform()->GetSiblingIndex(), 0, last);
    pile->SetSprite(goldSprites[static_cast<size_t>(place)]);
}

}  // namespace UI::Windows::MainMenu::StorePanel
