#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/WeakRef.h"
#include "ui/popups/PopupBase.h"

namespace Engine {
class Transform;
}

namespace UI::Popups::Settings {

class LanguageButton;

// Lists every language of the localization service as a button, in the terms' order, once it is first
// shown; a pick makes that language the current one (every text follows, and the next start keeps it).
class LanguagesPopup : public PopupBase<> {
public:
    static constexpr std::string_view TemplateName = "LanguagesPopup";
    // The object name of a language's button: the prefix and the language code ("Language_fr").
    static constexpr std::string_view kButtonNamePrefix = "Language_";

    // Set by the template builder.
    std::string languageButtonTemplate;
    Engine::WeakRef<Engine::Transform> buttonsRoot;

    const std::vector<Engine::WeakRef<LanguageButton>>& Buttons() const { return buttons_; }

protected:
    void Start() override;

private:
    void OnLanguageSelected(const std::string& code);

    std::vector<Engine::WeakRef<LanguageButton>> buttons_;
};

}  // namespace UI::Popups::Settings
