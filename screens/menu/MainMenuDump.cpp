/*
 * Gives the interface dump short text forms for the paged menu's components. Register hands UiDump
 * one lambda per component type, and the lambdas build their text from the component's current
 * state. The helpers turn missing pieces, such as an absent scroll rect or an index outside the
 * content, into plain placeholders, so a dump taken before the menu is set up still yields text.
 */
#include "screens/menu/MainMenuDump.h"

#include <fmt/format.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiRect.h"
#include "screens/menu/AMainMenuPanelController.h"
#include "screens/menu/MainMenuScrollLayer.h"
#include "screens/menu/MainMenuScrollRect.h"
#include "screens/menu/NavigationPanel.h"

namespace UI::Windows::MainMenu {

namespace {

// An active object whose screen does not yet report itself visible reads as "opening". ActiveSelf
// is the object's own switch, so a page under an inactive container can read as "opening" too.
std::string PanelState(const Vantor::UIFramework::IUIScreenController& screen,
                       const Engine::Component& component) {
    if (screen.IsVisible()) return "visible";
    return component.GetGameObject()->ActiveSelf() ? "opening" : "hidden";
}

std::string SelectedPageName(const MainMenuScrollLayer& layer) {
    const MainMenuScrollRect* scrollRect = layer.menuScrollRect.Get();
    const Engine::UI::UiRect* content = scrollRect != nullptr ? scrollRect->ContentTransform() : nullptr;
    const int index = layer.SelectedIndex();
    // Child order under the content stands for page order: index 2 names the third child. The
    // bounds check covers the -1 held before a page is selected.
    if (content == nullptr || index < 0 || index >= static_cast<int>(content->Children().size())) return "-";
    return content->Children()[static_cast<size_t>(index)]->GetGameObject()->Name();
}

}  // namespace

void MainMenuDump::Register() {
    Engine::UI::UiDump::RegisterFor<MainMenuScrollLayer>(
        "MainMenuScrollLayer", [](const MainMenuScrollLayer& layer) {
            if (layer.SelectedIndex() < 0) return std::string("MainMenuScrollLayer(no page)");
            return fmt::format("MainMenuScrollLayer(page {} {})", layer.SelectedIndex(),
                               SelectedPageName(layer));
        });
    Engine::UI::UiDump::RegisterFor<AMainMenuPanelController>(
        "MainMenuPage", [](const AMainMenuPanelController& page) {
            return fmt::format("Panel({}, {}, page {}, {}, canvas {})", page.ScreenIdAsString(),
                               PanelState(page, page), page.MenuIndex(),
                               page.IsCurrentlySelectedMenuIndex() ? "selected" : "not selected",
                               page.IsCanvasEnabled() ? "on" : "off");
        });
    Engine::UI::UiDump::RegisterFor<NavigationPanel>("NavigationPanel", [](const NavigationPanel& panel) {
        const int selected = panel.LastSelectedIndex();
        return fmt::format("Panel({}, {}, selected {})", panel.ScreenIdAsString(), PanelState(panel, panel),
                           selected >= 0 ? "Item" + std::to_string(selected) : std::string("-"));
    });
}

}  // namespace UI::Windows::MainMenu
