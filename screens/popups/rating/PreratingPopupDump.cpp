/*
 * Registers the text that a UI dump gives for the popup, built from its live state and the saved
 * review flag.
 */
#include "screens/popups/rating/PreratingPopupDump.h"

#include <fmt/format.h>

#include <string>

#include "engine/ui/UiDump.h"
#include "screens/popups/rating/NativeRateUsSaveData.h"
#include "screens/popups/rating/PreratingPopup.h"

namespace UI::Popups::Rating {

void PreratingPopupDump::Register() {
    Engine::UI::UiDump::RegisterFor<PreratingPopup>("PreRatingPopup", [](const PreratingPopup& popup) {
        const Buttons::CustomButton* submit = popup.submitButton.Get();
        // Four stars with the flag clear read "PreRatingPopup(rating 4, submit on, review not
        // asked)". No rating reads "-", and a missing button counts as off.
        return fmt::format("PreRatingPopup(rating {0}, submit {1}, review {2})",
                           popup.Rating() > 0 ? std::to_string(popup.Rating()) : std::string("-"),
                           submit != nullptr && submit->Interactable() ? "on" : "off",
                           NativeRateUsSaveData::isShown.Get() ? "asked" : "not asked");
    });
}

}  // namespace UI::Popups::Rating
