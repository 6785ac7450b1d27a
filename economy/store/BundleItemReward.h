#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Engine::UI {
class TextLabel;
class UiRect;
}  // namespace Engine::UI

namespace UI::Popups::Store {

// One reward cell of a bundle card (the no-ads cell, the health cell).
class BundleItemReward : public Engine::Component {
public:
    // May be absent (set by the template builder).
    Engine::WeakRef<Engine::UI::TextLabel> infoText;

    // Active cells show the text first.
    void UpdateVisual(bool isActive, const std::string& text);
    void SetAnchoredPosition(float x, float y);
    // The size along both axes, with the current anchors.
    void SetSizeDelta(float width, float height);

protected:
    void SetInfoText(const std::string& text);
    Engine::UI::UiRect* Rect();

private:
    Engine::WeakRef<Engine::UI::UiRect> rect_;
};

}  // namespace UI::Popups::Store
