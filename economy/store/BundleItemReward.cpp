/*
 * Switches a reward cell on or off with its text, and moves or resizes it through a cached UiRect.
 */
#include "economy/store/BundleItemReward.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"

namespace UI::Popups::Store {

void BundleItemReward::UpdateVisual(bool isActive, const std::string& text) {
    // Hiding leaves the label alone, so the text may then be empty.
    if (isActive) SetInfoText(text);
    GetGameObject()->SetActive(isActive);
}

void BundleItemReward::SetAnchoredPosition(float x, float y) {
    if (Engine::UI::UiRect* rect = Rect()) rect->SetAnchoredPosition({x, y});
}

void BundleItemReward::SetSizeDelta(float width, float height) {
    Engine::UI::UiRect* rect = Rect();
    if (rect == nullptr) return;
    // The part of the size the anchors stretch stays; the delta makes up the rest.
    const Engine::Rect current = rect->Rect();
    // A rect 300 wide with a delta of -20 has 320 from its anchors; asking for 400 then sets a
    // delta of 80.
    const Engine::Vector2 stretched = Engine::Vector2{current.width, current.height} - rect->SizeDelta();
    rect->SetSizeDelta(Engine::Vector2{width, height} - stretched);
}

void BundleItemReward::SetInfoText(const std::string& text) {
    if (Engine::UI::TextLabel* label = infoText.Get()) label->SetText(text);
}

Engine::UI::UiRect* BundleItemReward::Rect() {
    // Looked up on first use and again if the reference has gone; null when the transform is not a
    // UiRect.
    if (rect_.Get() == nullptr) rect_ = dynamic_cast<Engine::UI::UiRect*>(GetTransform());
    return rect_.Get();
}

}  // namespace UI::Popups::Store
