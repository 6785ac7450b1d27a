/*
 * Fills the popup with one button per language and passes a picked code to the localization
 * service. Start checks the template's name, then copies the template under buttonsRoot, gives the
 * copy its language and subscribes to its event.
 */
#include "screens/popups/settings/LanguagesPopup.h"

#include "core/logging/AppLog.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/services/LocalizationService.h"
#include "screens/popups/settings/LanguageButton.h"

namespace UI::Popups::Settings {

void LanguagesPopup::Start() {
    PopupBase::Start();
    if (!Engine::Templates::Contains(languageButtonTemplate)) {
        ::Common::AppLog::Error(
            "The language button template \"" + languageButtonTemplate + "\" is not registered",
            "LanguagesPopup");
        return;
    }
    for (const Engine::LocalizationService::Language& language :
         Engine::LocalizationService::Instance().Languages()) {
        Engine::GameObject* copy = Engine::Templates::Instantiate(languageButtonTemplate, buttonsRoot.Get());
        auto* button = copy->GetComponent<LanguageButton>();
        if (button == nullptr) {
            ::Common::AppLog::Error("The language button template has no language button", "LanguagesPopup");
            // The copy already hangs under buttonsRoot, so it is removed before giving up. The
            // loop ends as well, since the next language would copy the same template.
            Engine::Destroy(copy);
            return;
        }
        copy->SetName(std::string(kButtonNamePrefix) + language.code);
        button->SetLanguage(language.code, language.name);
        Subscribe(button->LanguageSelected, &LanguagesPopup::OnLanguageSelected);
        // Reached after the component check, so Buttons() lists just the copies that were set up.
        buttons_.emplace_back(button);
    }
}

void LanguagesPopup::OnLanguageSelected(const std::string& code) {
    Engine::LocalizationService::Instance().SetLanguage(code);
}

}  // namespace UI::Popups::Settings
