#pragma once

namespace Engine {
class GameObject;
}

namespace UI::Popups::Offers {

// The offer popups' templates, under their screen names: "NoAdsPopup" with "NoAdsOnlyButton",
// "NoAdsWithRewardButton" and "CloseButton", and "LimitedOfferPopup" with "BuyButton" and
// "RejectButton", each a direct child of the popup's root.
class OfferPopupTemplates {
public:
    static void Register();
    static Engine::GameObject* BuildNoAdsPopup();
    static Engine::GameObject* BuildLimitedOfferPopup();
};

}  // namespace UI::Popups::Offers
