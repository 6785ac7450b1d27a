#pragma once

namespace UI::Windows::MainMenu {

// The interface dump's short forms of the home screen and its tooltip: `HomeWindow(idle, play shown)`
// and `HomePanel(closing, play hidden)` (the running animation, whether the play button shows), and
// `FeatureLockedInformationPanel("Unlocks at level 5", showing)`.
class HomeDump {
public:
    // Once per scene build (the engine reset clears the dump's describers).
    static void Register();
};

}  // namespace UI::Windows::MainMenu
