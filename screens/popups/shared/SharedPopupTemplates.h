#pragma once

namespace Engine {
class GameObject;
}

namespace UI::Popups::Shared {

// The shared popups' templates, registered under their screen names: a clear popup root with its
// title, texts and buttons as direct children, so that "MoreLivesPopup/RefillButton" names one.
// "BuyBoosterPopup": "BuyButton" (hint amount and price), "WatchAdButton" (hint amount),
// "CurrencyWidget", "CloseButton". "MoreLivesPopup": "CurrentHealthText", "Timer", "RefillButton"
// (price), "RewardedRefillButton", "CloseButton". "ConfirmationPopup": "LostHealth", "RetryButton",
// "CloseButton". "PlayerNoHealthPopup": "CloseButton".
class SharedPopupTemplates {
public:
    static void Register();
    static Engine::GameObject* BuildBuyBoosterPopup();
    static Engine::GameObject* BuildMoreLivesPopup();
    static Engine::GameObject* BuildConfirmationPopup();
    static Engine::GameObject* BuildPlayerNoHealthPopup();
};

}  // namespace UI::Popups::Shared
