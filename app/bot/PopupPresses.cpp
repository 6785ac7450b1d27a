/*
 * Maps a player's decision to the path of a button by looking up the pair of press and current
 * window in one constant table. The window is read afresh on each call, so an answer holds only
 * while that window stays in front. Nothing is pressed here: callers get a path, except for
 * QuitFromSettings, which dispatches signals directly.
 */
#include "app/bot/PopupPresses.h"

#include <array>
#include <memory>
#include <string_view>

#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/InputState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "engine/ui/UiDriver.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameHelper.h"
#include "ui/framework/controllers/IWindowController.h"
#include "ui/framework/layers/WindowUILayer.h"

namespace Game::Bot {

namespace {

using Press = PopupPresses::Press;

// One press can have a row on several screens, and its button name may differ between them, so a
// row is matched by press and screen together.
struct Button {
    Press press;
    std::string_view screen;
    std::string_view button;
    // Shown only after an animation: a player waits while it is hidden.
    bool waitsWhileHidden = false;
};

// Which button of which screen answers each press (as assets/UI/Screens.json names them).
constexpr std::array kButtons{
    Button{Press::Play, "HomeWindow", "PlayButton"},
    Button{Press::Next, "LevelSuccessPopup", "NextButton"},
    Button{Press::Home, "LevelSuccessPopup", "HomeButton"},
    Button{Press::Continue, "FinishFailPopup", "ContinueButton"},
    Button{Press::RewardedContinue, "FinishFailPopup", "RewardedContinueButton"},
    Button{Press::Retry, "FinishFailPopup", "RetryButton"},
    Button{Press::Home, "FinishFailPopup", "HomeButton"},
    Button{Press::Retry, "FinishFailRedirectPopup", "RetryButton"},
    Button{Press::Home, "FinishFailRedirectPopup", "CloseButton"},
    Button{Press::Home, "FinishFailOutOfLivesPopup", "CloseButton"},
    Button{Press::WatchAd, "BuyBoosterPopup", "WatchAdButton"},
    Button{Press::Buy, "BuyBoosterPopup", "BuyButton"},
    Button{Press::Close, "BuyBoosterPopup", "CloseButton"},
    Button{Press::Collect, "RewardClaimPopup", "CollectButton"},
    Button{Press::Claim, "RewardClaimPopup", "ClaimButton"},
    Button{Press::Open, "OpeningChestPopup", "OpenButton", true},
    Button{Press::Claim, "OpeningChestPopup", "ClaimButton", true},
};

std::string PathOf(std::string_view screen, std::string_view button) {
    return std::string(screen) + "/" + std::string(button);
}

}  // namespace

// Each link may be null, for instance before a frame exists, and all of those cases give the empty
// id, which matches no row.
std::string PopupPresses::CurrentWindow() {
    auto* frame = Vantor::UIFramework::UIFrameHelper::CurrentFrame();
    auto* layer = frame != nullptr ? frame->WindowLayer() : nullptr;
    auto* window = layer != nullptr ? layer->CurrentWindow() : nullptr;
    return window != nullptr ? window->ScreenIdAsString() : std::string();
}

// Home gives "FinishFailPopup/HomeButton" on that popup but "FinishFailRedirectPopup/CloseButton"
// on the redirect one.
std::optional<std::string> PopupPresses::ButtonFor(Press press) {
    const std::string current = CurrentWindow();
    for (const Button& button : kButtons)
        if (button.press == press && button.screen == current) return PathOf(button.screen, button.button);
    return std::nullopt;
}

// Claim gives true on OpeningChestPopup and false on RewardClaimPopup; a press without a row on
// the current window gives false.
bool PopupPresses::WaitsWhileHidden(Press press) {
    const std::string current = CurrentWindow();
    for (const Button& button : kButtons)
        if (button.press == press && button.screen == current) return button.waitsWhileHidden;
    return false;
}

std::optional<std::string> PopupPresses::CloseButtonOfCurrentPopup() {
    const std::string current = CurrentWindow();
    if (current.empty()) return std::nullopt;
    // A screen with any row is left to its declared presses, even when one of them is a
    // CloseButton, as on BuyBoosterPopup.
    for (const Button& button : kButtons)
        if (button.screen == current) return std::nullopt;
    const std::string path = PathOf(current, "CloseButton");
    // The name is only assumed for an undeclared screen, so the path is returned only if the
    // driver finds it.
    if (!Engine::UI::UiDriver::Find(path)) return std::nullopt;
    return path;
}

void PopupPresses::QuitFromSettings() {
    using namespace GameSystem::Gameplay;
    // Input is declared finished before the request to go home, so listeners of GoToHome run after
    // that state was announced.
    Vantor::Utils::Signals::Get<::Common::InputStateChanged>().Dispatch(
        GameSystem::InputSystem::InputState::Finished);
    Vantor::Utils::Signals::Get<GoToHome>().Dispatch(
        std::make_shared<GameplayHomeActionData>(GameplayHomeActionDetail::in_game_settings_quit, false));
}

}  // namespace Game::Bot
