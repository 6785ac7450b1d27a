#pragma once

namespace Engine {
class GameObject;
}

namespace UI::Windows::MainMenu {

// The template "LoadingWindow": a full-screen backdrop with the loading label.
class LoadingWindowTemplate {
public:
    static void Register();
    static Engine::GameObject* Build();
};

}  // namespace UI::Windows::MainMenu
