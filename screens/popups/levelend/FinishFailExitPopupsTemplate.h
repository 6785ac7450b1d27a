#pragma once

namespace Engine {
class GameObject;
}  // namespace Engine

namespace UI::Popups::LevelFail {

// The templates of the two popups after a given-up level: "FinishFailRedirectPopup" ("RetryButton",
// "HomeButton", "CloseButton") and "FinishFailOutOfLivesPopup" (the countdown "Timer", "RefillButton"
// with its price "CoinAmount", "RewardedRefillButton", "CloseButton"), all direct children of the root.
class FinishFailExitPopupsTemplate {
public:
    static void Register();
    static Engine::GameObject* BuildRedirectPopup();
    static Engine::GameObject* BuildOutOfLivesPopup();
};

}  // namespace UI::Popups::LevelFail
