#pragma once

#include <memory>
#include <string>
#include <vector>

#include "composition/managers/AppManager.h"
#include "core/data/gameplay/InputState.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/manager/GameplayManager.h"
#include "gameplay/signals/MapSignals.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/tutorial/TutorialPanelController.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "gameplay/tutorial/TutorialZoomContainer.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem::Testing {

// A gameplay manager that plays one fixed level: the tutorial reads its level id from it.
class FixedLevelGameplayManager : public Gameplay::GameplayManager {
public:
    std::shared_ptr<LevelSystem::LevelDataSO> level = std::make_shared<LevelSystem::LevelDataSO>();
    std::shared_ptr<LevelSystem::LevelDataSO> GetCurrentLevelData() const override { return level; }
};

// The part of the game scene the first-level tutorial plays in, on a fresh install (level 1, tutorial
// pending) with the committed tutorial settings: the main camera and its manager over a map 20 units
// high with the gameplay window's 200/300 px bars, an application object whose gameplay manager plays the
// tutorial level, the tutorial manager, and the overlay with its zoom container. The tutorial's signals
// are recorded.
class TutorialTestScene : public Engine::Testing::EngineTest {
protected:
    static constexpr float kMapHalfHeight = 10.0f;
    static constexpr const char* kTutorialLevelId = "B4-2";

    void SetUp() override {
        EngineTest::SetUp();
        using Vantor::Utils::Signals;
        {
            Engine::Lifecycle::BuildScope scope;
            Engine::GameObject* appObject = Engine::GameObject::Create("AppManager");
            appObject->AddComponent<Managers::AppManager>()->gameplayManager = gameplay =
                Engine::GameObject::Create("GameplayManager", appObject->GetTransform())
                    ->AddComponent<FixedLevelGameplayManager>();
            gameplay->level->levelId = kTutorialLevelId;
            manager = Engine::GameObject::Create("TutorialManager", appObject->GetTransform())
                          ->AddComponent<TutorialManager>();
            camera = CameraSystem::CameraManager::BuildForScene(nullptr);
            overlay = TutorialPanelController::BuildForScene(nullptr);
        }
        // The application object set the SDK's level; the tutorial's lines are info and debug lines.
        ::Common::AppLog::SetLogLevel(::Common::LogLevel::Debug);
        camera->SetMapWorldHalfSize(kMapHalfHeight);
        Signals::Get<Gameplay::MapMarginsChanged>().Dispatch(200.0f, 300.0f);
        Engine::Camera::Main()->SetOrthographicSize(camera->MaxOrthographicSize());
        Signals::Get<::Common::AllManagersInitialized>().Dispatch();

        subscriptions.push_back(Signals::Get<::Common::TutorialStepUpdated>().Subscribe(
            [this](std::shared_ptr<TutorialStepData> step) {
                updates.push_back(step != nullptr ? Engine::ToString(step->stepName) : "null");
            }));
        subscriptions.push_back(Signals::Get<::Common::TutorialStepCompleted>().Subscribe(
            [this](TutorialStepType type) { completions.push_back(Engine::ToString(type)); }));
        subscriptions.push_back(
            Signals::Get<::Common::TutorialCompleted>().Subscribe([this] { ++tutorialCompletions; }));
        subscriptions.push_back(Signals::Get<::Common::InputStateChanged>().Subscribe(
            [this](InputSystem::InputState state) { inputStates.push_back(Engine::ToString(state)); }));
    }

    void StartTutorial() { Vantor::Utils::Signals::Get<Gameplay::ReadyToGameplay>().Dispatch(); }
    // What the map, the hint button or the info panel sends when the player does the step.
    static void Complete(TutorialStepType type) {
        Vantor::Utils::Signals::Get<::Common::TutorialStepCompleted>().Dispatch(type);
    }
    TutorialStepType CurrentType() const { return manager->CurrentStep()->type; }

    FixedLevelGameplayManager* gameplay = nullptr;
    TutorialManager* manager = nullptr;
    CameraSystem::CameraManager* camera = nullptr;
    TutorialPanelController* overlay = nullptr;

    std::vector<std::string> updates;      // step names, in order
    std::vector<std::string> completions;  // completed step types, in order (Complete's included)
    int tutorialCompletions = 0;
    std::vector<std::string> inputStates;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem::Testing
