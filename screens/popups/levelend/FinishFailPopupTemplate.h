#pragma once

namespace Engine {
class GameObject;
}  // namespace Engine

namespace UI::Popups::LevelFail {

// The template "FinishFailPopup": the "Body" that follows the ad banner (title), the gold display, the
// keep-playing panel "CoinPlayOnPanel" ("ContinueButton" with the price, "RewardedContinueButton",
// "LetMeFailButton", the lost-resources frame and the two warnings), the "HomeRetryPanel" ("HomeButton",
// "RetryButton") and the offer strip. No close control.
class FinishFailPopupTemplate {
public:
    static void Register();
    static Engine::GameObject* Build();
};

}  // namespace UI::Popups::LevelFail
