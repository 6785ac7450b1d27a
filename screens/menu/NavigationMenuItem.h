#pragma once

#include <memory>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
class LocalizedLabel;
class TextLabel;
class UiRect;
}  // namespace Engine::UI
namespace UI::Buttons {
class CustomButton;
}
namespace Vantor::UIFramework {
struct NavigationMenuItemMeta;
}

namespace UI::Windows::MainMenu {

// One page's button in the navigation bar. Selected, its icon rises and grows (the middle item more than
// the others) and its title shows; a tap announces the page's index.
class NavigationMenuItem : public Engine::Component {
public:
    static constexpr float SelectedIconY = 80.0f;
    static constexpr float MiddleSelectedScale = 1.5f;
    static constexpr float SelectedScale = 1.3f;
    static constexpr float AnimationSeconds = 0.3f;

    // Set by the template builder.
    Engine::WeakRef<Buttons::CustomButton> button;
    Engine::WeakRef<Engine::UI::UiRect> iconRoot;
    Engine::WeakRef<Engine::UI::Image> shadow;
    Engine::WeakRef<Engine::UI::Image> outline;
    Engine::WeakRef<Engine::UI::Image> icon;
    Engine::WeakRef<Engine::UI::TextLabel> titleText;
    Engine::WeakRef<Engine::GameObject> rightBorder;
    Engine::WeakRef<Engine::UI::LocalizedLabel> localizer;

    // The meta's sprites and title; the right border on every item but the last; the item unselected
    // unless isSelected (then selected at once).
    void Init(const Vantor::UIFramework::NavigationMenuItemMeta& meta, int menuCount, int index, int midIndex,
              bool isSelected);
    void SetSelected(bool withAnimation);
    void DeSelected();
    // The item's horizontal share of the bar, [anchorPosition, anchorPosition + anchorSize], full height.
    void SetAnchor(float anchorPosition, float anchorSize);

    int Index() const { return index_; }
    bool IsSelected() const { return selected_; }

protected:
    void Awake() override;

private:
    void OnClicked();
    void KillIconTweens();
    Engine::UI::UiRect* RectTransform();

    int index_ = 0;
    int midIndex_ = 0;
    bool selected_ = false;
    std::shared_ptr<Engine::Sprite> selectedSprite_;
    std::shared_ptr<Engine::Sprite> unselectedSprite_;
    Engine::WeakRef<Engine::UI::UiRect> rectTransform_;
};

}  // namespace UI::Windows::MainMenu
