/*
 * Runs one navigation bar button. Init loads the sprites and puts the item in its unselected look,
 * then SetSelected and DeSelected switch icon position, scale, sprite and title together. A tap
 * leaves the look alone and only dispatches the index; the bar answers by calling the two state
 * methods. Widget references are tested before use, so a part that is absent is skipped while the
 * rest still updates.
 */
#include "screens/menu/NavigationMenuItem.h"

#include "core/signals/Signals.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/MenuConfigurations.h"
#include "ui/signals/MenuSignals.h"

namespace UI::Windows::MainMenu {

namespace {

// An empty path means no sprite: the result is null and no load is tried.
std::shared_ptr<Engine::Sprite> SpriteAt(const std::string& path) {
    return path.empty() ? nullptr : Engine::Resources::LoadSprite(path);
}

void SetImageSprite(const Engine::WeakRef<Engine::UI::Image>& image, std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::UI::Image* target = image.Get()) target->SetSprite(std::move(sprite));
}

void SetShown(const Engine::WeakRef<Engine::UI::TextLabel>& label, bool shown) {
    if (Engine::UI::TextLabel* target = label.Get()) target->GetGameObject()->SetActive(shown);
}

}  // namespace

void NavigationMenuItem::Awake() {
    for (const auto* image : {&shadow, &outline, &icon})
        if (Engine::UI::Image* target = image->Get()) target->SetPreserveAspect(true);
    if (Buttons::CustomButton* itemButton = button.Get())
        Subscribe(itemButton->OnClick(), &NavigationMenuItem::OnClicked);
}

void NavigationMenuItem::OnClicked() {
    Vantor::Utils::Signals::Get<::Common::NavigationMenuItemClickedSignal>().Dispatch(index_);
}

void NavigationMenuItem::Init(const Vantor::UIFramework::NavigationMenuItemMeta& meta, int menuCount,
                              int index, int midIndex, bool isSelected) {
    index_ = index;
    midIndex_ = midIndex;
    SetImageSprite(outline, SpriteAt(meta.outline));
    SetImageSprite(shadow, SpriteAt(meta.shadow));
    selectedSprite_ = SpriteAt(meta.selectedSprite);
    unselectedSprite_ = SpriteAt(meta.unselectedSprite);
    SetImageSprite(icon, unselectedSprite_);
    if (Engine::UI::LocalizedLabel* title = localizer.Get()) title->SetTerm(meta.title);
    // With five items, indices 0 to 3 show the border and index 4 hides it.
    if (Engine::GameObject* border = rightBorder.Get()) border->SetActive(index != menuCount - 1);
    SetShown(titleText, false);
    selected_ = false;
    // The argument is withAnimation, not the new state: this call selects the item and places it
    // at once.
    if (isSelected) SetSelected(false);
}

void NavigationMenuItem::SetSelected(bool withAnimation) {
    selected_ = true;
    if (Engine::UI::UiRect* root = iconRoot.Get()) {
        // Needed for the immediate branch too, since a tween still running would go on overwriting
        // the position and scale set below.
        KillIconTweens();
        // With midIndex_ 2, item 2 grows to 1.5 and the others to 1.3.
        const float scale = index_ == midIndex_ ? MiddleSelectedScale : SelectedScale;
        if (withAnimation) {
            Engine::UiTweens::AnchorPosY(*root, SelectedIconY, AnimationSeconds);
            Engine::TransformTweens::Scale(*root, scale, AnimationSeconds);
        } else {
            root->SetAnchoredPosition({root->AnchoredPosition().x, SelectedIconY});
            root->SetLocalScale({scale, scale, 1.0f});
        }
    }
    SetShown(titleText, true);
    SetImageSprite(icon, selectedSprite_);
}

// Returns the icon to y 0 and scale 1, the resting pose that SetSelected departs from. Unlike
// selecting, this is always animated.
void NavigationMenuItem::DeSelected() {
    selected_ = false;
    if (Engine::UI::UiRect* root = iconRoot.Get()) {
        KillIconTweens();
        Engine::UiTweens::AnchorPosY(*root, 0.0f, AnimationSeconds);
        Engine::TransformTweens::Scale(*root, 1.0f, AnimationSeconds);
    }
    SetShown(titleText, false);
    SetImageSprite(icon, unselectedSprite_);
}

void NavigationMenuItem::KillIconTweens() {
    // A new state replaces the one still on its way.
    if (Engine::UI::UiRect* root = iconRoot.Get())
        Engine::TweenManager::Instance().KillByTarget(Engine::TweenTarget(root, root->InstanceId()));
}

void NavigationMenuItem::SetAnchor(float anchorPosition, float anchorSize) {
    Engine::UI::UiRect* rect = RectTransform();
    if (rect == nullptr) return;
    rect->SetAnchorMin({anchorPosition, 0.0f});
    rect->SetAnchorMax({anchorPosition + anchorSize, 1.0f});
    // With no extra size and no offset, the rect fills exactly the span between its anchors, so
    // the item follows the bar's width without being laid out again.
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

// Looks the rect up on first use and again if the weak reference has emptied. The result is null
// when the transform is not a UiRect, which SetAnchor checks for.
Engine::UI::UiRect* NavigationMenuItem::RectTransform() {
    if (rectTransform_.Get() == nullptr) rectTransform_ = dynamic_cast<Engine::UI::UiRect*>(GetTransform());
    return rectTransform_.Get();
}

}  // namespace UI::Windows::MainMenu
