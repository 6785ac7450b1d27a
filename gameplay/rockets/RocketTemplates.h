#pragma once

#include <string_view>

namespace GameSystem::RevovaZevuvi::RocketSystem {

// The three rocket templates under the names the visual settings give them.
class RocketTemplates {
public:
    static constexpr std::string_view RocketUIItemName = "RocketUIItem";
    static constexpr std::string_view RocketItemName = "RocketItem";
    static constexpr std::string_view ComboRocketItemName = "ComboRocketItem";

    // Registers the three; the game scene does this before any level starts.
    static void Register();
};

}  // namespace GameSystem::RevovaZevuvi::RocketSystem
