/*
 * Stores hand-set layout values and asks for a layout pass when one really changes. The size
 * setters share one path that refuses infinities and NaN, so what the getters return is finite.
 */
#include "engine/ui/LayoutElement.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {

// A finite negative value is accepted and makes the field unset again. On refusal the field keeps
// its old value, which the error line prints.
void LayoutElement::Set(float& field, float value, const char* what) {
    if (!std::isfinite(value)) {
        Log::Error(fmt::format("The layout {} {} of '{}' is not finite; it stays {}", what, value, Name(), field));
        return;
    }
    // Setting the same value every frame thus costs no layout pass.
    if (field == value) return;
    field = value;
    LayoutRebuilder::MarkDirty();
}

void LayoutElement::SetMinWidth(float value) {
    Set(minWidth_, value, "min width");
}
void LayoutElement::SetPreferredWidth(float value) {
    Set(preferredWidth_, value, "preferred width");
}
void LayoutElement::SetFlexibleWidth(float value) {
    Set(flexibleWidth_, value, "flexible width");
}
void LayoutElement::SetMinHeight(float value) {
    Set(minHeight_, value, "min height");
}
void LayoutElement::SetPreferredHeight(float value) {
    Set(preferredHeight_, value, "preferred height");
}
void LayoutElement::SetFlexibleHeight(float value) {
    Set(flexibleHeight_, value, "flexible height");
}

void LayoutElement::SetLayoutPriority(int priority) {
    if (priority_ == priority) return;
    priority_ = priority;
    LayoutRebuilder::MarkDirty();
}

// An element is not a registered controller, so it has to ask for the pass itself.
void LayoutElement::OnEnable() {
    LayoutRebuilder::MarkDirty();
}

void LayoutElement::OnDisable() {
    LayoutRebuilder::MarkDirty();
}

}  // namespace Engine::UI
