#pragma once

#include <string>
#include <vector>

#include "engine/objects/TemplateRef.h"

namespace Vantor::UIFramework {

// A menu page's navigation button: sprites (resource paths) and the title term.
struct NavigationMenuItemMeta {
    std::string shadow;
    std::string outline;
    std::string selectedSprite;
    std::string unselectedSprite;
    std::string title;
};

struct MenuScreenConfigurations {
    Engine::TemplateRef screenPrefab;  // one menu page (a panel)
    NavigationMenuItemMeta navigationMenuConfigurations;
};

struct ScrollableMenuConfigurations {
    int startingIndex = 0;
    Engine::TemplateRef navigationPanel;
    std::vector<MenuScreenConfigurations> screenConfigurations;  // in page order

    int Max() const { return static_cast<int>(screenConfigurations.size()) - 1; }
    std::vector<NavigationMenuItemMeta> GetNavigationMenuMetas() const;
    std::vector<Engine::TemplateRef> GetScreenPrefabs() const;
};

struct MenuConfigurations {
    bool scrollable = false;
    ScrollableMenuConfigurations scrollableMenuConfigurations;
    Engine::TemplateRef menuScreen;  // the single menu screen, when not scrollable
};

}  // namespace Vantor::UIFramework
