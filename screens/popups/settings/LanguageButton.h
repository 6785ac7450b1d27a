#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace UI::Buttons {
class CustomButtonWithText;
}

namespace UI::Popups::Settings {

// One language of the languages popup: its button shows the language's name, and a click raises
// LanguageSelected with the language's code.
class LanguageButton : public Engine::Component {
public:
    // Set by the template builder.
    Engine::WeakRef<Buttons::CustomButtonWithText> button;

    // Shows `name` on the button and selects `code` on a click.
    void SetLanguage(std::string code, std::string name);
    const std::string& Language() const { return language_; }

    Engine::Event<const std::string&> LanguageSelected;

protected:
    void Awake() override;

private:
    void OnClicked();

    std::string language_;
};

}  // namespace UI::Popups::Settings
