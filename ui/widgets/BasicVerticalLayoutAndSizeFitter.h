#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"

namespace Engine::UI {
class UiRect;
}

namespace UI::Widgets {

// A one-pass vertical stacker that also sizes its own rect; its owners call Rebuild whenever the
// content changes (it does not watch).
class BasicVerticalLayoutAndSizeFitter : public Engine::Component {
public:
    BasicVerticalLayoutAndSizeFitter();

    float topPadding = 0.0f;
    float bottomPadding = 0.0f;
    float spacing = 0.0f;
    Engine::Vector2 childAnchor{0.0f, 1.0f};  // top left

    float Spacing() const { return spacing; }

    // Stacks the active children from the top, each anchored and pivoted at childAnchor, and sets its
    // own height (keeping the anchors) to what they take.
    void Rebuild();

private:
    Engine::UI::UiRect* rectTransform_ = nullptr;
};

}  // namespace UI::Widgets
