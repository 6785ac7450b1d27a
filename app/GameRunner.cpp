#include "app/GameRunner.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"

namespace Game {

void GameRunner::RegisterScenes() {
    Engine::SceneManager::Register(0, "Boot", [](Engine::Scene) { Engine::Log::Info("Boot scene built"); });
}

int GameRunner::Run() {
    if (!options_.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.dataDir, ec);
        if (ec) {
            Engine::Log::Error(fmt::format("Data folder '{}' cannot be created: {}",
                                           options_.dataDir.string(), ec.message()));
            return 1;
        }
        Engine::Paths::SetPersistentDataPath(options_.dataDir);
    }
    const std::optional<int> frames = options_.FrameCount();
    if (!frames) {
        Engine::Log::Error("The run is too long for the frame step");
        return 1;
    }
    RegisterScenes();
    Engine::SceneManager::LoadScene(0, Engine::LoadSceneMode::Single);
    const auto step = static_cast<float>(options_.step);
    for (int i = 0; i < *frames; ++i) Engine::FrameLoop::Step(step);
    Engine::FrameLoop::BroadcastQuit();
    Engine::Log::Info(fmt::format("Game stopped after {} frames ({:.3f} s)", Engine::Time::FrameCount(),
                                  Engine::Time::UnscaledTimeAsDouble()));
    Engine::Runtime::ResetWorld();
    return 0;
}

}  // namespace Game
