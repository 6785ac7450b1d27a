#include "app/GameRunner.h"

#include <fmt/format.h>

#include <csignal>
#include <system_error>

#include "analytics/logging/PondmetricsLogs.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/time/Time.h"
#include "engine/io/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkScene.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Game {

namespace Sdk = Kelmwick::DaduzidozURE::Core;

void GameRunner::RegisterScenes() {
    Engine::SceneManager::Register(0, "Boot", [](Engine::Scene) { Engine::Log::Info("Boot scene built"); });
    Sdk::SdkScene::Register();
}

void GameRunner::ApplyLogLevel() const {
    if (!options_.logLevel) return;
    if (const auto settings = Sdk::DaduzidozURE::Settings()) settings->LogLevel = *options_.logLevel;
    Sdk::SDKLog::SetLogLevel(*options_.logLevel, true);
    Kelmwick::Pondmetrics::PondmetricsLogs::SetLogLevel(*options_.logLevel, true);
}

std::optional<Engine::DataFolderLock> GameRunner::TakeDataFolder() const {
    if (!options_.dataDir.empty()) Engine::Paths::SetPersistentDataPath(options_.dataDir);
    const std::filesystem::path dataDir = Engine::Paths::PersistentDataPath();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        Engine::Log::Error(fmt::format("Data folder '{}' cannot be created: {}", dataDir.string(), ec.message()));
        return std::nullopt;
    }
    auto lock = Engine::DataFolderLock::Acquire(dataDir);
    if (!lock) {
        Engine::Log::Error(lock.Error());
        return std::nullopt;
    }
    return std::move(lock.Value());
}

int GameRunner::Run() {
    // A write past a file-size limit then fails with its reason and is reported, instead of the
    // signal ending the game without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // Held until the run ends: a second game on the same folder would lose its saves to a locked database.
    const auto dataFolder = TakeDataFolder();
    if (!dataFolder) return 1;
    const std::optional<int> frames = options_.FrameCount();
    if (!frames) {
        Engine::Log::Error("The run is too long for the frame step");
        return 1;
    }
    RegisterScenes();
    ApplyLogLevel();
    AnalyticsDrill analytics(options_.analytics);
    if (!analytics.Prepare()) return 1;
    Engine::SceneManager::LoadScene(0, Engine::LoadSceneMode::Single);
    Engine::SceneManager::LoadScene(Sdk::SdkScene::kBuildIndex, Engine::LoadSceneMode::Additive);
    ApplyLogLevel();  // the SDK applies its settings' level as it starts; the command line wins
    const auto step = static_cast<float>(options_.step);
    // The consent check and the first remote fetch; the store is saved when they are done.
    const bool started = Sdk::SdkScene::RunStartUp(*frames, step);
    if (started) analytics.SendEvents();
    while (Engine::Time::FrameCount() < *frames) Engine::FrameLoop::Step(step);
    analytics.Finish(step);
    Engine::FrameLoop::BroadcastQuit();
    const bool saved = Engine::Preferences::Save();
    Engine::Log::Info(fmt::format("Game stopped after {} frames ({:.3f} s)", Engine::Time::FrameCount(),
                                  Engine::Time::UnscaledTimeAsDouble()));
    Engine::Runtime::ResetWorld();
    return started && saved ? 0 : 1;
}

}  // namespace Game
