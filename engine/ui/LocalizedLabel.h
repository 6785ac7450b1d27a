#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/objects/Component.h"

namespace Engine::UI {

class TextLabel;

// Shows the current language's translation of a term in the TextLabel of its object, again on each
// change and whenever the language changes. Named parameters ("PRICE") replace their "{[PRICE]}"
// placeholders in the translation; other placeholders take the global parameters. The secondary term
// names the label's font style, kept for the renderer.
class LocalizedLabel : public Component {
public:
    const std::string& Term() const { return term_; }
    void SetTerm(std::string term);
    const std::string& SecondaryTerm() const { return secondaryTerm_; }
    void SetSecondaryTerm(std::string term);
    // Sets or replaces one parameter's value.
    void SetParameter(std::string name, std::string value);
    // The value given for the name, or null.
    const std::string* Parameter(const std::string& name) const;

    // Writes the translation into the label now. No term: the label keeps its text.
    void Localize();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnLanguageChanged();
    std::string Translate() const;

    std::string term_;
    std::string secondaryTerm_;
    std::vector<std::pair<std::string, std::string>> parameters_;
    bool missingLabelLogged_ = false;
};

}  // namespace Engine::UI
