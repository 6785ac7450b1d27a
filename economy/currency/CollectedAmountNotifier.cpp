/*
 * Shows a text at one point, then moves it to another while fading it out, both over
 * animationDuration with the same ease. One label and one sequence serve every notice, so a new
 * one has to end the old one before it reuses the label.
 */
#include "economy/currency/CollectedAmountNotifier.h"

#include <string>

#include "engine/objects/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"

namespace UI::Currency {

void CollectedAmountNotifier::Notify(std::string_view text, Engine::Vector3 from, Engine::Vector3 to) {
    _sequence.Kill(true);
    Engine::UI::TextLabel* label = amountText.Get();
    if (label == nullptr) return;
    label->SetText(std::string(text));
    // The previous fade ends at alpha 0, so the label must be made opaque again.
    label->SetColor(label->Color().WithAlpha(1.0f));
    Engine::Transform* moved = label->GetTransform();
    moved->SetPosition(from);
    _sequence = Engine::Tweens::Sequence();
    _sequence.Then(Engine::TransformTweens::Move(*moved, to, animationDuration).SetEase(dissolveEase));
    _sequence.AlongWith(Engine::Tweens::ColorAlpha(*label, 0.0f, animationDuration).SetEase(dissolveEase));
    _sequence.BindTo(*this);
}

}  // namespace UI::Currency
