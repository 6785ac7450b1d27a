#pragma once

#include <memory>

#include "gameplay/Forward.h"
#include "gameplay/input/InputState.h"
#include "screens/placeholders/GameplayWindowLayout.h"
#include "ui/framework/controllers/AWindowController.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {
class TutorialStepData;
}

namespace UI::Windows::Gameplay {

// The in-level window until its screen is built, without a view of its own: it tells the camera the
// map's margins (the HUD bars of the layout asset), runs the start of play (the camera's opening zoom,
// then ReadyToGameplay; no intro of the targets), shows the hint button when play begins or at the
// tutorial's hint step, hands input to the player through the rocket check, and on the way home hides
// the button and requests the home action once the fade-out would have ended. It hears the level from
// its creation, also while hidden: a level is prepared before the window is shown.
class GameplayWindow : public Vantor::UIFramework::AWindowController<> {
public:
    // Real seconds from GoToHome to the home request: the wait before the fade-out, then the fade.
    static constexpr float HomeDelay = 0.3f + 0.2f;

protected:
    void AddListeners() override;
    void Start() override;

private:
    void DispatchMapMargins() const;
    void OnGameplayStarted();
    void OnReadyToGameplay();
    // No rocket flow exists yet: input goes to the player at once and the level's check is spent.
    void CheckRocket();
    void OnTutorialStepUpdated(
        std::shared_ptr<GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepData> step);
    void OnGoToHome(std::shared_ptr<GameSystem::Gameplay::GameplayHomeActionData> action);
    void OnInputStateChanged(GameSystem::InputSystem::InputState state);
    static void ShowHintButton();

    GameplayWindowLayout layout_;
    GameSystem::InputSystem::InputState inputState_ = GameSystem::InputSystem::InputState::Started;
};

}  // namespace UI::Windows::Gameplay
