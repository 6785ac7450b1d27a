/*
 * Builds the bar's items and keeps them in step with the paged menu through two signals: the
 * scroll value slides the highlight, and the selected index restyles and lays out the items.
 * Initialize sets the item count and step that both handlers calculate with, then calls the
 * handlers directly to show the starting page. Items are placed by anchor fractions and the
 * highlight in canvas units, but both divide the width into one share more than there are items.
 */
#include "screens/menu/NavigationPanel.h"

#include <fmt/format.h>

#include <string>

#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Templates.h"
#include "engine/ui/UiRect.h"
#include "screens/menu/MainMenuPaging.h"
#include "screens/menu/NavigationMenuItem.h"
#include "ui/framework/MenuConfigurations.h"
#include "ui/framework/UIFrameHelper.h"
#include "ui/signals/MenuSignals.h"

namespace UI::Windows::MainMenu {

using Vantor::Utils::Signals;

void NavigationPanel::AddListeners() {
    Subscribe(Signals::Get<::Common::MainMenuScrollValueChangedSignal>(),
              &NavigationPanel::OnScrollValueChanged);
    Subscribe(Signals::Get<::Common::MainMenuSelectedIndexChangedSignal>(),
              &NavigationPanel::OnSelectedIndexChanged);
}

void NavigationPanel::Initialize(
    const std::vector<Vantor::UIFramework::NavigationMenuItemMeta>& navigationMenuItemMetas,
    int menuMetasStartingIndex) {
    menuCount_ = static_cast<int>(navigationMenuItemMetas.size());
    // One share per item and one more for the selected item's double width.
    const float menuDivider = static_cast<float>(menuCount_ + 1);
    // For five items on a canvas 1080 wide, the step is 1080 / 6 = 180 and the highlight becomes
    // 360 wide.
    step_ = Vantor::UIFramework::UIFrameHelper::GetUIFrameCanvasWidth() / menuDivider;
    if (navigationMenuItems_.empty()) CreateItems(navigationMenuItemMetas);
    if (Engine::UI::UiRect* highlight = scrollHighlightTransform.Get())
        highlight->SetSizeDelta({SelectedWidthScale * step_, highlight->SizeDelta().y});
    OnScrollValueChanged(PageScrollValue(menuMetasStartingIndex, menuCount_));
    OnSelectedIndexChanged(menuMetasStartingIndex, false);
}

void NavigationPanel::CreateItems(const std::vector<Vantor::UIFramework::NavigationMenuItemMeta>& metas) {
    const std::string& templateName = navigationMenuItemTemplate.Name();
    // Without the template the list stays empty, so the selection that follows in Initialize is
    // turned down by the range check as well.
    if (!Engine::Templates::Contains(templateName)) {
        ::Common::AppLog::Error(
            fmt::format("The navigation item template '{}' is not registered; the bar has no items",
                        templateName),
            "Initialize");
        return;
    }
    // Integer division: five items give index 2, and four also give 2, the right one of the middle
    // pair.
    const int midIndex = menuCount_ / 2;
    for (int i = 0; i < menuCount_; ++i) {
        Engine::GameObject* object =
            Engine::Templates::Instantiate(templateName, navigationMenuItemsParent.Get());
        object->SetName("Item" + std::to_string(i));
        auto* item = object->GetComponent<NavigationMenuItem>();
        if (item == nullptr) {
            ::Common::AppLog::Error(fmt::format("The template '{}' has no navigation item", templateName),
                                    "Initialize");
            Engine::DestroyImmediate(object);
            navigationMenuItems_.clear();
            return;
        }
        // Every item starts unselected; OnSelectedIndexChanged raises the starting one once the
        // list is complete.
        item->Init(metas[static_cast<size_t>(i)], menuCount_, i, midIndex, false);
        navigationMenuItems_.emplace_back(item);
    }
}

void NavigationPanel::OnScrollValueChanged(float value) {
    // The last item's left edge lies menuCount_ - 1 steps along. With five items and a step of
    // 180, value 1 gives 720, and the 360 wide highlight then ends at 1080; value 0.5 gives 360,
    // where item 2 begins when selected.
    if (Engine::UI::UiRect* highlight = scrollHighlightTransform.Get())
        highlight->SetAnchoredPosition({step_ * static_cast<float>(menuCount_ - 1) * value, 0.0f});
}

// Null means either an index out of range or an item that no longer exists, so callers test the
// result.
NavigationMenuItem* NavigationPanel::ItemAt(int index) const {
    if (index < 0 || index >= static_cast<int>(navigationMenuItems_.size())) return nullptr;
    return navigationMenuItems_[static_cast<size_t>(index)].Get();
}

void NavigationPanel::OnSelectedIndexChanged(int32_t index, bool /*withNavigationButton*/) {
    if (index < 0 || index >= static_cast<int>(navigationMenuItems_.size())) {
        ::Common::AppLog::Error(fmt::format("The navigation bar has no item {} of {}; it stays as it is",
                                            index, navigationMenuItems_.size()),
                                "OnSelectedIndexChanged");
        return;
    }
    // -1 marks that nothing has been selected yet: there is no item to lower, and the first one is
    // shown without animation.
    if (lastSelectedIndex_ == -1) {
        if (NavigationMenuItem* item = ItemAt(index)) item->SetSelected(false);
    } else {
        // One item at a time, so that each item passed on the way rises and falls back.
        const int direction = index > lastSelectedIndex_ ? 1 : -1;
        // Going from 1 to 3 lowers 1, raises 2, lowers 2 and raises 3. If the index is unchanged
        // the loop does not run and only the layout below is applied again.
        for (int current = lastSelectedIndex_; current != index; current += direction) {
            if (NavigationMenuItem* item = ItemAt(current)) item->DeSelected();
            if (NavigationMenuItem* next = ItemAt(current + direction)) next->SetSelected(true);
        }
    }
    // Five items with index 2 selected: the share is 1/6, the items start at 0, 1/6, 2/6, 4/6 and
    // 5/6, and the widths add up to the full bar.
    const float share = 1.0f / static_cast<float>(menuCount_ + 1);
    float position = 0.0f;
    for (int i = 0; i < static_cast<int>(navigationMenuItems_.size()); ++i) {
        const float size = i == index ? SelectedWidthScale * share : share;
        if (NavigationMenuItem* item = ItemAt(i)) item->SetAnchor(position, size);
        position += size;
    }
    // Stored last, because the walk above starts from the previous index.
    lastSelectedIndex_ = index;
}

}  // namespace UI::Windows::MainMenu
