#pragma once

namespace Engine {
class GameObject;
}

namespace GameSystem::RevovaZevuvi::UI {

// The template "RewardClaimPopup": a clear popup root holding the fading background, the title, the
// reward's image, its amount and double texts, the glow and double effects, and the buttons
// "CollectButton" (double by an ad) and "ClaimButton" as direct children.
class RewardClaimPopupTemplate {
public:
    static void Register();
    static Engine::GameObject* Build();
};

}  // namespace GameSystem::RevovaZevuvi::UI
