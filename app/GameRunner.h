#pragma once

#include "app/RunnerOptions.h"

namespace Game {

// Boots the game headless and steps its frames: registers the scenes, loads the boot scene and the
// SDK scene, runs the SDK start-up (consent, first remote fetch, store saved), then the rest of the
// requested frames with the fixed step, sends the quit broadcast and tears the world down.
class GameRunner {
public:
    explicit GameRunner(RunnerOptions options) : options_(std::move(options)) {}
    // The process exit code.
    int Run();

    const RunnerOptions& Options() const { return options_; }

private:
    static void RegisterScenes();
    void ApplyLogLevel() const;

    RunnerOptions options_;
};

}  // namespace Game
