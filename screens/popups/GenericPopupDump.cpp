/*
 * Gives the UI dump one line for each of two popups: the reward popup's title and item count, and
 * the loading popup's spinner angle, rounded to whole degrees.
 */
#include "screens/popups/GenericPopupDump.h"

#include <fmt/format.h>

#include <string>

#include "engine/objects/Transform.h"
#include "engine/ui/UiDump.h"
#include "screens/popups/GenericRewardPopup.h"
#include "ui/popups/LoadingPopup.h"

namespace UI::Popups {

void GenericPopupDump::Register() {
    Engine::UI::UiDump::RegisterFor<GenericRewardPopup>(
        "GenericRewardPopup", [](const GenericRewardPopup& popup) {
            return fmt::format("GenericRewardPopup(\"{0}\", items {1})", popup.Properties()->Title,
                               popup.RewardItems().size());
        });
    Engine::UI::UiDump::RegisterFor<LoadingPopup>("LoadingPopup", [](const LoadingPopup& popup) {
        // The reference is weak and may be empty; the angle then prints as 0.
        const Engine::Transform* circle = popup.circle.Get();
        return fmt::format("LoadingPopup(spinner at {0:.0f} degrees)",
                           circle != nullptr ? circle->LocalEulerAngles().z : 0.0f);
    });
}

}  // namespace UI::Popups
