#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/InputState.h"
#include "core/items/RocketItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/UiTestTree.h"
#include "gameplay/level/sequential/SequentialLevelTestFixture.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/rockets/RocketItem.h"
#include "gameplay/rockets/RocketTemplates.h"
#include "gameplay/rockets/RocketWidget.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/MapSignals.h"
#include "gameplay/signals/RocketSignals.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialType.h"

namespace GameSystem::RevovaZevuvi::RocketSystem::Testing {

// A level of the sequential fixture (12 objects, the real map, camera and combo rockets) with the rocket
// widget on a HUD canvas, as the gameplay window holds it. The economy's side of a spend is applied
// here (the application object is not built), and the rocket signals are recorded with their times.
class RocketLevelTest : public LevelSystem::Sequential::Testing::SequentialLevelTest {
protected:
    using Signals = Vantor::Utils::Signals;

    void SetUp() override {
        SequentialLevelTest::SetUp();
        ASSERT_TRUE(assets.Write("Settings/VisualSettings.json",
                                 R"({"rocketUIItem": "RocketUIItem", "rocketItem": "RocketItem",
                                     "comboRocketItemTemplate": "ComboRocketItem"})"));
        Engine::Platform::SetScreenSize(1080, 1920);
        RocketTemplates::Register();
        SaveSystem::RevovaZevuviSaveData::SaveAdaptiveTutorial(TutorialSystem::Adaptive::AdaptiveTutorialType::Rocket,
                                                               true);
        hud = Engine::UI::Testing::MakeCanvas("HUD");
        widget = RocketWidget::Build(hud->GetTransform());
        Engine::UI::Testing::RectOf(widget->GetGameObject())->SetAnchoredPosition({-300.0f, -700.0f});
        Record();
    }

    void Record() {
        listeners.push_back(Signals::Get<::Common::ConsumableConsumed>().Subscribe(
            [this](std::shared_ptr<Data::RewardSignalMeta> meta, std::shared_ptr<Data::DiffInfo> diff) {
                spends.push_back(Now());
                lastSpend = meta;
                lastDiff = diff;
                ::GameSystem::SaveSystem::GlobalSaveData::Rocket->Use(1, diff);
            }));
        listeners.push_back(Signals::Get<Gameplay::RocketRequested>().Subscribe([this] { ++requests; }));
        listeners.push_back(Signals::Get<Gameplay::RocketUsageFinished>().Subscribe([this] {
            finished.push_back(Now());
            inputAtFinish = lastInput;
        }));
        listeners.push_back(Signals::Get<Gameplay::ItemSelected>().Subscribe(
            [this](MapSystem::SelectableItem* item) { found.push_back({Now(), item}); }));
        listeners.push_back(Signals::Get<::Common::InputStateChanged>().Subscribe(
            [this](InputSystem::InputState state) { lastInput = state; }));
        listeners.push_back(Signals::Get<::Common::AdaptiveTutorialRequested>().Subscribe(
            [this](TutorialSystem::Adaptive::AdaptiveTutorialType type) { tutorials.push_back(type); }));
    }

    // The level starts and the window prepares its widgets, as at a level start.
    void StartLevel(int64_t rocketsOwned) {
        ::GameSystem::SaveSystem::GlobalSaveData::Rocket = ::GameSystem::Items::RocketItem(rocketsOwned);
        Request(Gameplay::GameplayStartType::Start);
        widget->Open();
        widget->Prepare();
        StepFrame();
    }

    // The window's rocket check found rockets: the widget slides in (0.3 s) and checks.
    void Activate() {
        Signals::Get<Gameplay::RocketActivated>().Dispatch();
        activatedAt = Engine::Time::ScaledTime();
    }

    // Seconds since the panel came in place (the rocket check's moment).
    float Now() const { return Engine::Time::ScaledTime() - activatedAt - RocketWidget::SlideDuration; }

    // Steps frame by frame until `seconds` after the check, noting when each new pair of rockets appears
    // and when the count shown changes.
    void RunUntil(float seconds) {
        while (Now() < seconds) {
            const size_t before = widget->RocketsInFlight();
            const std::string count = widget->countText->Text();
            StepFrame();
            if (widget->RocketsInFlight() >= before + 2) launches.push_back(Now());
            if (widget->countText->Text() != count) countChanges.push_back({Now(), widget->countText->Text()});
        }
    }

    // The world rockets, at the scene root.
    static std::vector<RocketItem*> WorldRockets() {
        std::vector<RocketItem*> rockets;
        for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (auto* rocket = root->GetComponent<RocketItem>(); rocket != nullptr && !root->IsDestroyRequested())
                rockets.push_back(rocket);
        return rockets;
    }

    struct CountChange {
        float at;
        std::string text;
    };
    struct Find {
        float at;
        MapSystem::SelectableItem* item;
    };

    Engine::UI::Canvas* hud = nullptr;
    RocketWidget* widget = nullptr;
    float activatedAt = 0.0f;
    int requests = 0;
    std::vector<float> spends;
    std::vector<CountChange> countChanges;
    std::vector<float> finished;
    std::vector<float> launches;
    std::vector<Find> found;
    std::vector<TutorialSystem::Adaptive::AdaptiveTutorialType> tutorials;
    std::shared_ptr<Data::RewardSignalMeta> lastSpend;
    std::shared_ptr<Data::DiffInfo> lastDiff;
    InputSystem::InputState lastInput = InputSystem::InputState::Paused;
    InputSystem::InputState inputAtFinish = InputSystem::InputState::Paused;
};

}  // namespace GameSystem::RevovaZevuvi::RocketSystem::Testing
