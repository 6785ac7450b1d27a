#pragma once

#include <string>
#include <string_view>

#include "core/managers/AppState.h"
#include "engine/objects/WeakRef.h"
#include "screens/popups/levelend/InterstitialExit.h"
#include "ui/popups/PopupBase.h"

namespace UI::Buttons {
class CustomButtonWithText;
}

namespace UI::Toggles {
class CustomVisualToggle;
}

namespace UI::Popups::Settings {

// The support mail the contact button sends.
struct SupportMail {
    std::string subject;
    std::string body;
    std::string address;
};

// The music, sound and haptics switches, the terms of use and privacy policy pages, a mail to support,
// and by where the game is: the languages popup (menu) or the way out of the level (in a level). The
// switches take the saved settings when the popup is first shown and from then on send each change for
// its listeners to apply and save. Home is taken once: the popup closes, a potential interstitial runs,
// and its end leaves the level; until then (or until a new level starts) Home takes no press, also
// when the popup opens again.
class SettingsPopup : public PopupBase<> {
public:
    static constexpr std::string_view TemplateName = "SettingsPopup";
    static constexpr std::string_view kSubjectInfix = " Support - User Id: ";
    // The player's message goes above the facts.
    static constexpr std::string_view kBodyFormat = "\n\n\n\n\n\n\n\n\n\n{0}";

    // Set by the template builder.
    Engine::WeakRef<Buttons::CustomButtonWithText> termsOfUseButton;
    Engine::WeakRef<Buttons::CustomButtonWithText> privacyPolicyButton;
    Engine::WeakRef<Buttons::CustomButtonWithText> contactUsButton;
    Engine::WeakRef<Toggles::CustomVisualToggle> musicToggle;
    Engine::WeakRef<Toggles::CustomVisualToggle> soundToggle;
    Engine::WeakRef<Toggles::CustomVisualToggle> hapticToggle;
    Engine::WeakRef<Buttons::CustomButton> languageButton;
    Engine::WeakRef<Buttons::CustomButton> homeButton;

    // The mail to support: the user id, the system, the device model, the version, the level, the
    // locale's language and country and the purchase-state code, one a line under ten empty ones.
    static SupportMail ComposeSupportMail();

    // A way home was taken and has not yet left the level.
    bool HomeTaken() const { return exit_.Taken(); }

protected:
    void AddListeners() override;
    void Start() override;
    void On_UIOpen() override;
    void On_UIClose() override;

private:
    void OnAppStateChanged(GameSystem::Managers::AppState from, GameSystem::Managers::AppState to);
    void OnTermsOfUseClicked();
    void OnPrivacyPolicyClicked();
    void OnContactUsClicked();
    void OnHomeClicked();

    LevelFail::InterstitialExit exit_;
};

}  // namespace UI::Popups::Settings
