#pragma once

#include <optional>

#include "app/RunnerOptions.h"
#include "engine/io/DataFolderLock.h"

namespace Game {

// Boots the game headless and steps its frames: locks the data folder for this process, registers
// the scenes, loads the boot scene and the SDK scene, runs the SDK start-up (consent, first remote
// fetch, store saved), then the rest of the requested frames with the fixed step, sends the quit
// broadcast, saves the preferences and tears the world down.
class GameRunner {
public:
    explicit GameRunner(RunnerOptions options) : options_(std::move(options)) {}
    // The process exit code: 1 when the data folder is unusable or taken by another game process,
    // the SDK did not start, or the preferences could not be saved at quit.
    int Run();

    const RunnerOptions& Options() const { return options_; }

private:
    // The data folder, created and locked for this process; empty (error line) when it cannot be.
    std::optional<Engine::DataFolderLock> TakeDataFolder() const;
    static void RegisterScenes();
    void ApplyLogLevel() const;

    RunnerOptions options_;
};

}  // namespace Game
