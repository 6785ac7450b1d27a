#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/TemplateRef.h"
#include "engine/objects/WeakRef.h"
#include "ui/framework/controllers/APanelController.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class UiRect;
}
namespace Vantor::UIFramework {
struct NavigationMenuItemMeta;
}

namespace UI::Windows::MainMenu {

class NavigationMenuItem;

// The paged menu's navigation bar: one item per page across the canvas width, the selected item twice as
// wide as the others, and a highlight that slides under the items as the pages scroll.
class NavigationPanel : public Vantor::UIFramework::APanelController<> {
public:
    static constexpr float SelectedWidthScale = 2.0f;

    // Set by the template builder.
    Engine::WeakRef<Engine::UI::UiRect> scrollHighlightTransform;
    Engine::TemplateRef navigationMenuItemTemplate;
    Engine::WeakRef<Engine::Transform> navigationMenuItemsParent;

    // Once, when the paged layout starts (the items are made only the first time): lays the items out and
    // selects the starting page.
    void Initialize(const std::vector<Vantor::UIFramework::NavigationMenuItemMeta>& navigationMenuItemMetas,
                    int menuMetasStartingIndex);

    const std::vector<Engine::WeakRef<NavigationMenuItem>>& Items() const { return navigationMenuItems_; }
    int LastSelectedIndex() const { return lastSelectedIndex_; }

protected:
    void AddListeners() override;

private:
    void CreateItems(const std::vector<Vantor::UIFramework::NavigationMenuItemMeta>& metas);
    void OnScrollValueChanged(float value);
    void OnSelectedIndexChanged(int32_t index, bool withNavigationButton);
    NavigationMenuItem* ItemAt(int index) const;

    std::vector<Engine::WeakRef<NavigationMenuItem>> navigationMenuItems_;
    int lastSelectedIndex_ = -1;
    int menuCount_ = 0;
    float step_ = 0.0f;
};

}  // namespace UI::Windows::MainMenu
