#pragma once

// Test support for the game's start: the SDK test fixture (steered settings, the data folder kept by
// Restart) with the game's three scenes registered, a boot from scene 0 alone as the runner does, the
// application states and the moment LoadingFinished came recorded.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "composition/boot/GameScenes.h"
#include "composition/managers/AppManager.h"
#include "core/managers/AppState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/events/Subscription.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "sdk/core/SdkTestFixture.h"

namespace Startup::Testing {

class BootTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    using AppState = GameSystem::Managers::AppState;
    using StateChange = std::pair<AppState, AppState>;

    // The document the simulated remote service fetches (key -> value texts).
    void SetRemoteValues(const std::string& json) {
        const auto path = DataDir() / "remote-values.json";
        ASSERT_TRUE(Engine::FileSystem::WriteAllText(path, json));
        Settings()->RemoteConfigSimulation.source = path.string();
    }

    // Registers the scenes (scene 2 may be extended before its objects wake) and loads the boot scene.
    void StartGame(std::function<void(Engine::Scene)> extendGameScene = {}) {
        GameScenes::Register();
        if (extendGameScene)
            Engine::SceneManager::Register(GameScenes::kGameSceneIndex, "Game",
                                           [extendGameScene](Engine::Scene scene) {
                                               GameScenes::BuildGameScene(scene);
                                               extendGameScene(scene);
                                           });
        Listen();
        Engine::SceneManager::LoadScene(GameScenes::kBootSceneIndex, Engine::LoadSceneMode::Single);
    }

    // Records LoadingFinished and the state changes (again after a reload removed every listener).
    void Listen() {
        using Vantor::Utils::Signals;
        loading_ = Signals::Get<::Common::LoadingFinished>().Subscribe(
            [this] { loadingFinishedAt = Engine::Time::UnscaledTimeAsDouble(); });
        states_ = Signals::Get<::Common::AppStateChanged>().Subscribe(
            [this](AppState from, AppState to) { stateChanges.emplace_back(from, to); });
    }

    // Steps until LoadingFinished came (then one frame more) or maxSeconds have passed.
    bool StepUntilLoaded(double maxSeconds = 20.0) {
        const double end = Engine::Time::UnscaledTimeAsDouble() + maxSeconds;
        while (!loadingFinishedAt && Engine::Time::UnscaledTimeAsDouble() < end) Step();
        if (loadingFinishedAt) Step();
        return loadingFinishedAt.has_value();
    }

    // A whole first run: start, load, quit as a device.
    void RunOnce() {
        StartGame();
        ASSERT_TRUE(StepUntilLoaded());
        Quit();
    }

    static void Quit() {
        Engine::FrameLoop::BroadcastFocus(false);
        Engine::FrameLoop::BroadcastPause(true);
        Engine::FrameLoop::BroadcastQuit();
    }

    // A fresh install: the next run on an empty data folder of its own.
    void NewDevice(const std::string& name) {
        NextRun();
        const auto folder = DataDir() / name;
        std::filesystem::create_directories(folder);
        Engine::Paths::SetPersistentDataPath(folder);
    }

    // The next run on the same device.
    void NextRun() {
        Restart();
        loadingFinishedAt.reset();
        stateChanges.clear();
    }

    static GameSystem::Managers::AppManager& App() { return *GameSystem::Managers::AppManager::Instance(); }

    std::optional<double> loadingFinishedAt;
    std::vector<StateChange> stateChanges;

private:
    Engine::Subscription loading_;
    Engine::Subscription states_;
};

}  // namespace Startup::Testing
