/*
 * Registers text descriptions of the settings and languages popups with the UI dump. Each lambda
 * reads the popup it is handed at the time of the dump, so the text follows the popup's present
 * state. Tests search for pieces of these lines, commas included, so a change of wording here has
 * to be made there too.
 */
#include "screens/popups/settings/SettingsPopupDump.h"

#include <fmt/format.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/services/LocalizationService.h"
#include "engine/ui/UiDump.h"
#include "screens/popups/settings/LanguageButton.h"
#include "screens/popups/settings/LanguagesPopup.h"
#include "screens/popups/settings/SettingsPopup.h"
#include "ui/buttons/CustomButton.h"
#include "ui/toggles/CustomVisualToggle.h"

namespace UI::Popups::Settings {

namespace {

// A reference that is not set reads as off, the same as a switch that is off.
const char* OnOff(const Engine::WeakRef<Toggles::CustomVisualToggle>& toggle) {
    return toggle && toggle->IsOn() ? "on" : "off";
}

bool Shown(const Engine::WeakRef<Buttons::CustomButton>& button) {
    return button && button->GetGameObject()->ActiveSelf();
}

}  // namespace

void SettingsPopupDump::Register() {
    Engine::UI::UiDump::RegisterFor<SettingsPopup>("SettingsPopup", [](const SettingsPopup& popup) {
        std::string shown = Shown(popup.languageButton) ? "LanguageButton" : "";
        // The space goes in only after a name: home alone gives "HomeButton", both give
        // "LanguageButton HomeButton".
        if (Shown(popup.homeButton)) shown += shown.empty() ? "HomeButton" : " HomeButton";
        return fmt::format("SettingsPopup(music {0}, sound {1}, haptic {2}, shows {3}, home taken {4})",
                           OnOff(popup.musicToggle), OnOff(popup.soundToggle), OnOff(popup.hapticToggle),
                           shown.empty() ? "-" : shown, popup.HomeTaken() ? "yes" : "no");
    });
    Engine::UI::UiDump::RegisterFor<LanguagesPopup>("LanguagesPopup", [](const LanguagesPopup& popup) {
        std::string codes;
        // Codes keep the popup's own order, as in "en fr ar"; an unset button is skipped and
        // leaves no gap.
        for (const auto& button : popup.Buttons())
            if (button) codes += (codes.empty() ? "" : " ") + button->Language();
        return fmt::format("LanguagesPopup(current {0}, buttons {1})",
                           Engine::LocalizationService::Instance().CurrentLanguage(),
                           codes.empty() ? "-" : codes);
    });
}

}  // namespace UI::Popups::Settings
