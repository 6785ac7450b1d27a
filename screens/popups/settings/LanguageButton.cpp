/*
 * Shows a language's name on the button and raises an event with its code on a click; SetLanguage
 * keeps the code even when the button is missing.
 */
#include "screens/popups/settings/LanguageButton.h"

#include <utility>

#include "ui/buttons/CustomButtonWithText.h"

namespace UI::Popups::Settings {

void LanguageButton::Awake() {
    if (auto* control = button.Get()) Subscribe(control->OnClick(), &LanguageButton::OnClicked);
}

void LanguageButton::SetLanguage(std::string code, std::string name) {
    language_ = std::move(code);
    if (auto* control = button.Get()) control->SetText(std::move(name));
}

void LanguageButton::OnClicked() {
    LanguageSelected.Invoke(language_);
}

}  // namespace UI::Popups::Settings
