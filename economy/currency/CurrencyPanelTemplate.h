#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class GameObject;
}  // namespace Engine

namespace UI::Currency {

class ILivesStatus;

// Builds the menu's currency bar in code: the gold counter and the lives counter with their reward
// controllers, and the coin and heart that fly into them.
class CurrencyPanelTemplate {
public:
    static constexpr std::string_view PanelName = "CurrencyPanel";
    static constexpr std::string_view CoinTemplate = "GoldCollectibleHudItem";
    static constexpr std::string_view HeartTemplate = "HealthCollectibleHudItem";

    // Registers the bar and both items; the lives counter reads `lives`.
    static void Register(std::shared_ptr<const ILivesStatus> lives);
    static Engine::GameObject* Build(const std::shared_ptr<const ILivesStatus>& lives);
    static Engine::GameObject* BuildCoin();
    static Engine::GameObject* BuildHeart();
};

}  // namespace UI::Currency
