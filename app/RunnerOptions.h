#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>

#include "sdk/core/settings/LogLevel.h"

namespace Game {

struct RunnerOptions {
    std::filesystem::path dataDir;  // empty: the default persistent folder
    std::optional<int> frames;
    std::optional<double> seconds;
    double step = 1.0 / 60.0;
    // Overrides the SDK settings' log level, which the game's log follows too.
    std::optional<Kelmwick::DaduzidozURE::Core::LogLevel> logLevel;

    // Declares --data-dir, --frames, --seconds, --step and --log-level on the command line.
    void AddTo(CLI::App& cli);
    // Frames to run: --frames, or enough whole frames to cover --seconds, or 60. Empty when the count
    // does not fit an int.
    std::optional<int> FrameCount() const;
};

}  // namespace Game
