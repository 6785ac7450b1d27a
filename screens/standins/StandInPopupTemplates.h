#pragma once

namespace Engine {
class GameObject;
}

namespace UI::StandIns {

// The stand-in popups' templates, registered under their screen names ("NoAdsPopup", "PreRatingPopup"): the
// popup root with its buttons as direct children, so that "NoAdsPopup/CloseButton" names one.
class StandInPopupTemplates {
public:
    static void Register();
    static Engine::GameObject* BuildNoAdsPopup();
    static Engine::GameObject* BuildPreRatingPopup();
};

}  // namespace UI::StandIns
