/*
 * Adds the label's colour to the button's disabled look and passes texts and terms on to the
 * label. The base class calls the virtual OverrideDisabledBehavior when interactability changes,
 * so sprite and colour change in the same step. Labels are held weakly; setting a text or term
 * without one does nothing.
 */
#include "ui/buttons/CustomButtonWithText.h"

#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"

namespace UI::Buttons {

namespace {

Engine::UI::LocalizedLabel* CachedLocalization(Engine::WeakRef<Engine::UI::LocalizedLabel>& cache,
                                               Engine::UI::TextLabel* label) {
    // A component once found is kept while it lives; a search that found nothing is repeated on
    // the next call.
    if (!cache && label != nullptr) cache = label->GetComponent<Engine::UI::LocalizedLabel>();
    return cache.Get();
}

}  // namespace

void CustomButtonWithText::SetDisabledVertexColor(bool overrideDisabledVertexColor,
                                                  Engine::Color disabledVertexColor) {
    overrideDisabledVertexColor_ = overrideDisabledVertexColor;
    disabledVertexColor_ = disabledVertexColor;
}

void CustomButtonWithText::Start() {
    RecordDefaultSprite();
    OverrideDisabledBehavior(Interactable());
    RecordDefaultColor();
}

void CustomButtonWithText::RecordDefaultColor() {
    // Without a label the flag stays false, so a label set later still gets its colour recorded.
    if (isDefaultColorSet_) return;
    if (auto* label = text_.Get()) {
        defaultColor_ = label->Color();
        isDefaultColorSet_ = true;
    }
}

void CustomButtonWithText::OverrideDisabledBehavior(bool isInteractable) {
    CustomButton::OverrideDisabledBehavior(isInteractable);
    // Has to come before SetColor: recorded afterwards, the disabled colour would become the
    // default and stay on the label when the button is enabled again.
    RecordDefaultColor();
    if (!overrideDisabledVertexColor_) return;
    if (auto* label = text_.Get()) label->SetColor(isInteractable ? defaultColor_ : disabledVertexColor_);
}

Engine::UI::LocalizedLabel* CustomButtonWithText::Localize() {
    return CachedLocalization(localize_, text_.Get());
}

Engine::UI::LocalizedLabel* CustomButtonWithText::HardLevelTextLocalize() {
    return CachedLocalization(hardLevelTextLocalize_, hardLevelText_.Get());
}

void CustomButtonWithText::SetTerm(const std::string& term, const std::string& secondTerm) {
    if (auto* localize = Localize()) {
        localize->SetTerm(term);
        localize->SetSecondaryTerm(secondTerm);
    }
}

void CustomButtonWithText::SetText(std::string newText) {
    if (auto* label = text_.Get()) label->SetText(std::move(newText));
}

}  // namespace UI::Buttons
