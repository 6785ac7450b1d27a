#pragma once

#include <string_view>

namespace GameSystem::RevovaZevuvi::ComboVisualSystem {

// The templates of the three combo views, registered by these names, which the combo visuals copy
// through their pools: each root carries its view component and a world text (the rocket view: its
// rocket icon as a child).
class ComboTemplates {
public:
    static constexpr std::string_view ComboTextName = "ComboText";
    static constexpr std::string_view ComboNumberName = "ComboNumber";
    static constexpr std::string_view ComboRocketViewName = "ComboRocketView";

    // The game scene does this before the level system initialises.
    static void Register();
};

}  // namespace GameSystem::RevovaZevuvi::ComboVisualSystem
