#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>

namespace Game {

// The game's log levels as flags; the runner stores the chosen one for the game's log writer.
enum class RunnerLogLevel { None = 0, Error = 1, Warning = 2, Info = 4, Debug = 8 };

struct RunnerOptions {
    std::filesystem::path dataDir;  // empty: the default persistent folder
    std::optional<int> frames;
    std::optional<double> seconds;
    double step = 1.0 / 60.0;
    RunnerLogLevel logLevel = RunnerLogLevel::Error;

    // Declares --data-dir, --frames, --seconds, --step and --log-level on the command line.
    void AddTo(CLI::App& cli);
    // Frames to run: --frames, or enough whole frames to cover --seconds, or 60. Empty when the count
    // does not fit an int.
    std::optional<int> FrameCount() const;
};

}  // namespace Game
