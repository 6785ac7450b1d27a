#pragma once

namespace Engine {
class GameObject;
}

namespace UI::Windows::MainMenu {

class HomeCommon;

// The home screen's templates: "HomeWindow" (the single layout's menu), "HomePanel" (the paged
// layout's home page) and "FeatureLockedInformationPanel" (the locked-feature tooltip). Both hosts carry
// the same view on their root, its buttons "PlayButton", "ShareButton" and "SettingsButton" as direct
// children of the root, so that "HomeWindow/PlayButton" names one.
class HomeTemplates {
public:
    static void Register();
    static Engine::GameObject* BuildHomeWindow();
    static Engine::GameObject* BuildHomePanel();
    static Engine::GameObject* BuildFeatureLockedInformationPanel();
    // The home view on a host's root: its HomeCommon, wired.
    static HomeCommon* AddHomeView(Engine::GameObject& root);
};

}  // namespace UI::Windows::MainMenu
