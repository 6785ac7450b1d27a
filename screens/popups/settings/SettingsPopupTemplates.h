#pragma once

namespace Engine {
class GameObject;
}

namespace UI::Popups::Settings {

// The templates of the settings and languages popups, registered under their screen names, their
// parts direct children of the root so that "SettingsPopup/HomeButton" names one. "SettingsPopup":
// "MusicToggle", "SoundToggle", "HapticToggle", "LanguageButton" (type Languages, shown in the menu),
// "HomeButton" (shown in a level, in the same place), "TermsOfUseButton", "PrivacyPolicyButton",
// "ContactUsButton", "CloseButton". "LanguagesPopup": "Buttons" (a column the language buttons
// "Language_<code>" fill when it is first shown: "LanguagesPopup/Buttons/Language_fr"), "CloseButton".
// "LanguageButton": one language's button.
class SettingsPopupTemplates {
public:
    static constexpr const char* kLanguageButtonTemplate = "LanguageButton";

    static void Register();
    static Engine::GameObject* BuildSettingsPopup();
    static Engine::GameObject* BuildLanguagesPopup();
    static Engine::GameObject* BuildLanguageButton();
};

}  // namespace UI::Popups::Settings
