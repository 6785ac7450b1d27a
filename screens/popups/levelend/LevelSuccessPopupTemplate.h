#pragma once

namespace Engine {
class GameObject;
}

namespace UI::Popups::LevelSuccess {

// The template "LevelSuccessPopup": the dimmed background, the title ribbon with its two titles, the
// body (stars, confetti, the earned and the doubled gold) and the buttons "NextButton", "HomeButton",
// "ClaimButton", "ExtraGoldButton" and "CloseButton" as direct children of the root.
class LevelSuccessPopupTemplate {
public:
    static void Register();
    static Engine::GameObject* Build();
};

}  // namespace UI::Popups::LevelSuccess
