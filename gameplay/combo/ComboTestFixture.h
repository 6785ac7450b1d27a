#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "engine/events/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "features/daily_tasks/DailyTaskType.h"
#include "features/signals/DailyTaskSignals.h"
#include "gameplay/combo/ComboController.h"
#include "gameplay/combo/ComboTemplates.h"
#include "gameplay/combo/ComboVisualController.h"
#include "gameplay/level/LevelObjectData.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/signals/ComboSignals.h"
#include "gameplay/signals/MapSignals.h"

namespace GameSystem::RevovaZevuvi::ComboSystem::Testing {

// The level controller's part for the counter: it runs the reset wait.
class RoutineHost : public Engine::Component {};

// The counter on a host and the initialised combo visuals (each test prepares what it drives), over known
// game settings: a drift range of [-1, 1] tilting 10 to -10 degrees, a 0.5 s hold, one phrase for Zibbet,
// an empty list for Cat and none for Dog. Every request of the counter and every answer of the views is
// recorded.
class ComboTest : public Engine::Testing::EngineTest {
protected:
    static constexpr float kHold = 0.5f;

    struct TextRequest {
        int32_t combo;
        Engine::Vector3 position;
        ObjectType type;
        bool showNumber;
    };

    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(assets.Write("Settings/GameSettings.json", R"({
            "comboTextOffset": 0.25,
            "comboTextXOffsetRange": {"x": -1.0, "y": 1.0},
            "comboTextRotationCurve": {"keys": [
                {"time": 0.0, "value": 10.0, "inTangent": -20.0, "outTangent": -20.0},
                {"time": 1.0, "value": -10.0, "inTangent": -20.0, "outTangent": -20.0}]},
            "remainAppearedDuration": 0.5,
            "comboTextPetContents": {"keyData": [1, 2], "valueData": [{"strings": ["Great!"]}, {"strings": []}]}})"));
        ComboVisualSystem::ComboTemplates::Register();
        MapSystem::SelectableItem::RegisterTemplate();
        host = Engine::GameObject::Create("SequentialLevelController")->AddComponent<RoutineHost>();
        visuals = Engine::GameObject::Create("ComboVisuals")->AddComponent<ComboVisualSystem::ComboVisualController>();
        visuals->Initialize();
        combo = std::make_unique<ComboController>(host);
        Record();
    }

    void TearDown() override {
        combo.reset();
        EngineTest::TearDown();
    }

    // A hidden object of the type with its outline at the point, as the map places it.
    MapSystem::SelectableItem* Item(ObjectType type, Engine::Vector3 position = {}) {
        auto* item = Engine::Templates::Instantiate<MapSystem::SelectableItem>(MapSystem::SelectableItem::TemplateName);
        item->SetData(LevelSystem::LevelObjectData(fmt::format("T_{0}_{1:02}", Engine::ToString(type), ++items_), type,
                                                   position, position, "o", "f"),
                      "T", false, false, false);
        return item;
    }

    // A find as the map announces it.
    void Find(ObjectType type = ObjectType::Zibbet, bool completesLevel = false, Engine::Vector3 position = {}) {
        Vantor::Utils::Signals::Get<Gameplay::NonSelectedItemSelected>().Dispatch(Item(type, position), completesLevel);
    }

    void FindEvery(float seconds, int count) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) StepSeconds(seconds);
            Find();
        }
    }

    // Combo-rocket tutorial requests answer at once, as with the tutorial already seen.
    void AllowRocketsAtOnce() {
        listeners.push_back(Vantor::Utils::Signals::Get<Gameplay::RequestComboRocketTutorial>().Subscribe(
            [](const std::function<void()>& action) { action(); }));
    }

    Engine::Testing::TemporaryAssets assets;
    RoutineHost* host = nullptr;
    ComboVisualSystem::ComboVisualController* visuals = nullptr;
    std::unique_ptr<ComboController> combo;

    std::vector<TextRequest> texts;
    std::vector<int32_t> numbers;
    std::vector<int32_t> rocketFinds;  // the combo at each rocket request
    std::vector<Engine::Vector3> rocketLaunches;
    std::vector<Engine::Transform*> rocketSources;
    std::vector<std::function<void()>> tutorialActions;
    int resets = 0;
    int dailyComboTasks = 0;
    std::vector<Engine::Subscription> listeners;

private:
    void Record() {
        using Vantor::Utils::Signals;
        listeners.push_back(Signals::Get<Gameplay::ComboTextRequested>().Subscribe(
            [this](int32_t c, Engine::Vector3 p, ObjectType t, bool n) { texts.push_back({c, p, t, n}); }));
        listeners.push_back(Signals::Get<Gameplay::ComboNumberRequested>().Subscribe(
            [this](int32_t c, Engine::Vector3) { numbers.push_back(c); }));
        listeners.push_back(Signals::Get<Gameplay::ComboTextToRocketRequested>().Subscribe(
            [this](Engine::Vector3) { rocketFinds.push_back(combo->CurrentCombo()); }));
        listeners.push_back(Signals::Get<Gameplay::RocketWithPositionRequested>().Subscribe(
            [this](Engine::Vector3 p, Engine::Transform* source) {
                rocketLaunches.push_back(p);
                rocketSources.push_back(source);
            }));
        listeners.push_back(Signals::Get<Gameplay::RequestComboRocketTutorial>().Subscribe(
            [this](const std::function<void()>& action) { tutorialActions.push_back(action); }));
        listeners.push_back(Signals::Get<Gameplay::ComboCountReset>().Subscribe([this] { ++resets; }));
        listeners.push_back(Signals::Get<::Common::DailyTaskRequested>().Subscribe(
            [this](DailyTaskSystem::DailyTaskType type) { dailyComboTasks += type == DailyTaskSystem::DailyTaskType::Combo; }));
    }

    int items_ = 0;
};

}  // namespace GameSystem::RevovaZevuvi::ComboSystem::Testing
