#pragma once

#include <string>
#include <utility>

#include "engine/objects/GameObject.h"

namespace UI::Windows::MainMenu {

class AMainMenuPanelController;

// The paged menu built in code: the frame's "MainMenuScroll" container (the scroll layer with its
// background and the scroll view whose "Content" grid holds the pages), the placeholder pages
// "FirstDummyPanel", "ThirdDummyPanel" and "FourthDummyPanel", the "NavigationPanel" bar and its
// "NavigationMenuItem".
class MainMenuTemplates {
public:
    static constexpr const char* NavigationMenuItemTemplate = "NavigationMenuItem";
    static constexpr float NavigationBarHeight = 240.0f;

    // The templates and the frame's scroll builder.
    static void Register();

    // A page's root: full screen with its own canvas and raycaster; T is the page's controller, shown in
    // the paged menu's container. The scroll view's background behind the pages takes the drags that
    // start where the page has nothing.
    template <class T>
    static T* AddPage(std::string name) {
        Engine::GameObject* root = AddPageRoot(std::move(name));
        T* page = root->AddComponent<T>();
        SetUpPage(*page);
        return page;
    }

    // Fills the paged menu's container; returns the scroll content the pages go under.
    static Engine::Transform* BuildMainMenuScroll(Engine::Transform& container);

private:
    static Engine::GameObject* AddPageRoot(std::string name);
    static void SetUpPage(AMainMenuPanelController& page);
};

}  // namespace UI::Windows::MainMenu
