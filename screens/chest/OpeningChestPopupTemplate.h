#pragma once

namespace Engine {
class GameObject;
}  // namespace Engine

namespace UI::Popups::Chest {

// The templates "OpeningChestPopup" (a clear popup root with the chest animation player, one skeleton
// per chest type, the rewards' container and the buttons "OpenButton" and "ClaimButton" as direct
// children) and "RewardItemWidget" (a reward's icon with its shadow, its amount and the unlimited mark).
class OpeningChestPopupTemplate {
public:
    static void Register();
    static Engine::GameObject* Build();
    static Engine::GameObject* BuildRewardItem();
};

}  // namespace UI::Popups::Chest
