#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"
#include "ui/buttons/CustomButton.h"

namespace UI::Buttons {

// A button with a label, whose colour may change while the button is not interactable, and a second
// label for the hard-level hint of the play button.
class CustomButtonWithText : public CustomButton {
public:
    Engine::UI::TextLabel* Text() const { return text_.Get(); }
    void SetTextLabel(Engine::UI::TextLabel* label) { text_ = label; }
    void SetHardLevelText(Engine::UI::TextLabel* label) { hardLevelText_ = label; }
    Engine::UI::TextLabel* HardLevelText() const { return hardLevelText_.Get(); }
    void SetDisabledVertexColor(bool overrideDisabledVertexColor, Engine::Color disabledVertexColor);

    void OverrideDisabledBehavior(bool isInteractable) override;
    // The label's localization takes `term` as its term and `secondTerm` as its secondary term.
    void SetTerm(const std::string& term, const std::string& secondTerm);
    void SetText(std::string newText);

    // The localization components of the two labels, looked up once.
    Engine::UI::LocalizedLabel* Localize();
    Engine::UI::LocalizedLabel* HardLevelTextLocalize();

protected:
    void Start() override;

private:
    void RecordDefaultColor();

    Engine::WeakRef<Engine::UI::TextLabel> text_;
    Engine::WeakRef<Engine::UI::TextLabel> hardLevelText_;
    bool overrideDisabledVertexColor_ = false;
    Engine::Color disabledVertexColor_ = Engine::Color::White();
    Engine::Color defaultColor_ = Engine::Color::White();
    bool isDefaultColorSet_ = false;
    Engine::WeakRef<Engine::UI::LocalizedLabel> localize_;
    Engine::WeakRef<Engine::UI::LocalizedLabel> hardLevelTextLocalize_;
};

}  // namespace UI::Buttons
