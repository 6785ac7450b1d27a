#pragma once

namespace UI::Windows::MainMenu {

// The interface dump's short forms of the paged menu: `MainMenuScrollLayer(page 2 HomePanel)` (the selected
// page's index and name), the pages as `Panel(HomePanel, visible, page 2, selected, canvas on)` and the bar
// as `Panel(NavigationPanel, visible, selected Item2)`.
class MainMenuDump {
public:
    // Once per scene build, before the frame's plain panel form (the engine reset clears the describers).
    static void Register();
};

}  // namespace UI::Windows::MainMenu
