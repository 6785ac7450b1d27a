#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}  // namespace Engine

namespace UI::Windows::Gameplay {

struct GameplayWindowLayout;

// The in-level window's template and the banner panel's, built in code from the layout asset. The
// window: "GameplayWindow" with its "TopPanel" and "BottomPanel" bars (the difficulty decorations
// "NormalBg"/"HardBg" on the top bar), "Widgets" (the HUD widgets but the targets, in the layout's
// order), "Targets" (the targets strip), "SettingsButton", "LevelText", the combo rockets'
// "SideParticles", the "IntroPanel" with a card per target widget, and the "TransitionPanel" on top.
class GameplayWindowTemplate {
public:
    static constexpr std::string_view Name = "GameplayWindow";
    static constexpr std::string_view BannerPanelName = "BannerPanel";
    // Seconds of the screens' fades in and out.
    static constexpr float FadeDuration = 0.25f;

    // Reads the layout once and registers both templates.
    static void Register();
    static Engine::GameObject* Build(const GameplayWindowLayout& layout);
    static Engine::GameObject* BuildBannerPanel(const GameplayWindowLayout& layout);
};

}  // namespace UI::Windows::Gameplay
