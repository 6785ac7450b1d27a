#pragma once

#include <string_view>

#include "engine/objects/WeakRef.h"
#include "screens/menu/AMainMenuPanelController.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace UI::Windows::MainMenu::StorePanel {

// The store page of the paged menu: it holds the store area while its canvas is on.
class StorePanel : public AMainMenuPanelController {
public:
    static constexpr std::string_view TemplateName = "StorePanel";
    static constexpr std::string_view ScreenName = "store_panel";

    // The parent the area is shown under (set by the template builder).
    Engine::WeakRef<Engine::Transform> storeAreaContainer;

protected:
    void OnChangeCanvasStateChanged(bool newState) override;
    void OnMainMenuSelectedIndexChanged(bool withNavigationButton) override;
};

}  // namespace UI::Windows::MainMenu::StorePanel
