#pragma once

#include <string_view>

#include "engine/objects/WeakRef.h"
#include "screens/menu/AMainMenuPanelController.h"

namespace UI::Windows::MainMenu {

class HomeCommon;

// The home page of the paged menu. The pages have no open animation: entering the menu, the page puts
// the home screen back as the open animation ends (the close animation's dark layer cleared, the play
// button grown back), without the slides.
class HomePanel : public AMainMenuPanelController {
public:
    static constexpr std::string_view TemplateName = "HomePanel";

    Engine::WeakRef<HomeCommon> homeCommon;

protected:
    void Awake() override;
    void On_UIOpen() override;
};

}  // namespace UI::Windows::MainMenu
