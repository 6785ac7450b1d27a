/*
 * Steers a level's start, hint button and way home by answering signals with further signals. Once
 * play has started, the camera's opening zoom ends in ReadyToGameplay, which this window also
 * hears; it then may show the hint button and hands input over. A tutorial's hint step can show
 * the button later, after a zoom of its own. Going home hides the button and sends the home
 * request after a delay.
 */
#include "screens/placeholders/GameplayWindow.h"

#include <fmt/format.h>

#include <utility>

#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/MapSignals.h"
#include "core/signals/catalogue/TutorialSignals.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/tween/Tweens.h"
#include "gameplay/actions/GameplayHomeActionData.h"
#include "gameplay/actions/GameplayStartActionData.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/standins/HintButton.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "gameplay/tutorial/TutorialStepType.h"
#include "gameplay/tutorial/TutorialUtils.h"

namespace UI::Windows::Gameplay {

namespace {

using GameSystem::InputSystem::InputState;
using GameSystem::RevovaZevuvi::CameraSystem::CameraManager;
using GameSystem::RevovaZevuvi::HintSystem::HintButton;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialManager;
using Vantor::Utils::Signals;
namespace Level = ::GameSystem::Gameplay;

}  // namespace

void GameplayWindow::AddListeners() {
    // Loaded before the subscriptions because the GameplayPrepared handler reads the margins from
    // it.
    layout_ = GameplayWindowLayout::Load();
    Subscribe(Signals::Get<Level::GameplayPrepared>(),
              [this](std::shared_ptr<Level::GameplayStartActionData>) { DispatchMapMargins(); });
    Subscribe(Signals::Get<Level::GameplayStarted>(),
              [this](std::shared_ptr<Level::GameplayStartActionData>) { OnGameplayStarted(); });
    Subscribe(Signals::Get<Level::ReadyToGameplay>(), &GameplayWindow::OnReadyToGameplay);
    Subscribe(Signals::Get<::Common::TutorialStepUpdated>(), &GameplayWindow::OnTutorialStepUpdated);
    Subscribe(Signals::Get<Level::GoToHome>(), &GameplayWindow::OnGoToHome);
    Subscribe(Signals::Get<::Common::InputStateChanged>(), &GameplayWindow::OnInputStateChanged);
}

// Sends the margins once without waiting for a level; each GameplayPrepared sends them again.
void GameplayWindow::Start() {
    DispatchMapMargins();
}

void GameplayWindow::DispatchMapMargins() const {
    // The bottom height goes first, then the top one.
    Signals::Get<Level::MapMarginsChanged>().Dispatch(layout_.bottomPanelHeight, layout_.topPanelHeight);
}

void GameplayWindow::OnGameplayStarted() {
    CameraManager* camera = CameraManager::Instance();
    if (camera == nullptr) {
        ::Common::AppLog::Error("No camera for the opening zoom; play begins at once", "GameplayWindow");
        // Play still has to begin without a camera: OnReadyToGameplay, which hands over input,
        // runs only on this signal.
        Signals::Get<Level::ReadyToGameplay>().Dispatch();
        return;
    }
    // The callback captures nothing, so it does not depend on this window still existing.
    camera->Animate([] { Signals::Get<Level::ReadyToGameplay>().Dispatch(); });
}

void GameplayWindow::OnReadyToGameplay() {
    // While a tutorial is available the button stays out here; the ShowHint step brings it
    // instead.
    if (!TutorialManager::TutorialAvailable() &&
        GameSystem::RevovaZevuvi::HintSystem::HintRemoteConfig::HintAvailable)
        ShowHintButton();
    // The targets strip is not built, so the check that follows its slide-in runs now.
    CheckRocket();
}

void GameplayWindow::CheckRocket() {
    // This window listens to the same signal, so inputState_ is updated through
    // OnInputStateChanged rather than set here.
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Started);
    GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData::RocketUsed = true;
}

void GameplayWindow::OnTutorialStepUpdated(
    std::shared_ptr<GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepData> step) {
    using GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepType;
    using GameSystem::RevovaZevuvi::TutorialSystem::TutorialUtils;
    // Other steps, and a null step, leave the button as it is.
    if (step == nullptr || step->type != TutorialStepType::ShowHint) return;
    if (!step->cameraIsZoomed) {
        ShowHintButton();
        return;
    }
    CameraManager* camera = CameraManager::Instance();
    // Empty when there is no zoom size for the step; the button then shows without a zoom, so the
    // tutorial step still gets it.
    const std::optional<float> zoomSize = TutorialUtils::GetZoomSize(step.get());
    if (camera == nullptr || !zoomSize) {
        ::Common::AppLog::Error(
            "The hint step's zoom has no camera or no zoom size for this level; the hint "
            "button shows at once",
            "GameplayWindow");
        ShowHintButton();
        return;
    }
    // The button waits for the end of the zoom.
    camera->DOZoom(*zoomSize, step->zoomDuration, [] { ShowHintButton(); });
}

// The button goes at once, while the request follows HomeDelay, 0.5 seconds, later. The lambda
// shares ownership of the action, which keeps it alive through the wait, and the delayed call is
// linked to this window.
void GameplayWindow::OnGoToHome(std::shared_ptr<Level::GameplayHomeActionData> action) {
    if (HintButton* button = HintButton::Instance()) button->Hide();
    Engine::Tweens::DelayedCall(
        HomeDelay,
        [action = std::move(action)] {
            Signals::Get<::Common::RequestGameplayHomeAction>().Dispatch(action);
        },
        true)
        .LinkTo(*this);
}

void GameplayWindow::OnInputStateChanged(InputState state) {
    ::Common::AppLog::TestFlight(fmt::format("Changing Input State From {0} to {1}",
                                             Engine::ToString(inputState_), Engine::ToString(state)),
                                 "OnInputStateChanged");
    // Stored only after the log line, which needs the old state as well as the new one.
    inputState_ = state;
}

void GameplayWindow::ShowHintButton() {
    // Does nothing when no button exists.
    if (HintButton* button = HintButton::Instance()) button->Show();
}

}  // namespace UI::Windows::Gameplay
