#pragma once

namespace Engine {
class GameObject;
}

namespace UI::Popups::Store {

// The purchase status popups' templates, registered under their screen names: a popup root with its
// title and message and, as direct children, "ContinueButton" (every popup but the waiting one) and
// "Fx" (the waiting popup's effect). None has a close button: going on is the only way out.
class PurchaseStatusPopupTemplates {
public:
    static void Register();
    static Engine::GameObject* BuildWaitingForPurchasePopup();
    static Engine::GameObject* BuildPurchaseCompletedPopup();
    static Engine::GameObject* BuildPurchaseCancelledPopup();
    static Engine::GameObject* BuildStoreOutOfStockPopup();
    static Engine::GameObject* BuildStoreNeedGoldPopup();
    static Engine::GameObject* BuildStoreConnectionLostPopup();
    static Engine::GameObject* BuildConnectionLostPopup();
};

}  // namespace UI::Popups::Store
