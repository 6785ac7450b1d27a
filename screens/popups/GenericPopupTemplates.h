#pragma once

namespace Engine {
class GameObject;
}  // namespace Engine

namespace UI::Popups {

// The templates "GenericRewardPopup" (a clear popup root with "TitleText", the rewards'
// "RewardItemContainer" and "CloseButton" as direct children; its items are the chest popup's
// "RewardItemWidget") and "LoadingPopup" (the spinner "Circle" under a "Loading..." label).
class GenericPopupTemplates {
public:
    static void Register();
    static Engine::GameObject* BuildGenericRewardPopup();
    static Engine::GameObject* BuildLoadingPopup();
};

}  // namespace UI::Popups
