/*
 * On each opening, writes the title and starts the prepared rewards flying from the popup's own
 * position.
 */
#include "screens/popups/GenericRewardPopup.h"

#include "engine/ui/TextLabel.h"

namespace UI::Popups {

void GenericRewardPopup::On_UIOpen() {
    ARewardPopup::On_UIOpen();
    if (auto* label = titleText.Get()) label->SetText(Properties()->Title);
    AnimateRewards(GetTransform()->Position());
}

}  // namespace UI::Popups
