/*
 * Splits the page list into a list of button data and a list of prefabs, both copied in page
 * order, so one index means the same page in each.
 */
#include "ui/framework/MenuConfigurations.h"

namespace Vantor::UIFramework {

std::vector<NavigationMenuItemMeta> ScrollableMenuConfigurations::GetNavigationMenuMetas() const {
    std::vector<NavigationMenuItemMeta> metas;
    metas.reserve(screenConfigurations.size());
    for (const MenuScreenConfigurations& page : screenConfigurations)
        metas.push_back(page.navigationMenuConfigurations);
    return metas;
}

// With no pages this list is empty, as is the one above, while Max() gives -1.
std::vector<Engine::TemplateRef> ScrollableMenuConfigurations::GetScreenPrefabs() const {
    std::vector<Engine::TemplateRef> prefabs;
    prefabs.reserve(screenConfigurations.size());
    for (const MenuScreenConfigurations& page : screenConfigurations) prefabs.push_back(page.screenPrefab);
    return prefabs;
}

}  // namespace Vantor::UIFramework
