#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>

#include "app/AnalyticsDrill.h"
#include "sdk/core/settings/LogLevel.h"

namespace Game {

struct RunnerOptions {
    std::filesystem::path dataDir;  // empty: the default persistent folder
    std::optional<int> frames;
    std::optional<double> seconds;
    double step = 1.0 / 60.0;
    // Overrides the SDK settings' log level, which the game's log follows too.
    std::optional<Kelmwick::DaduzidozURE::Core::LogLevel> logLevel;
    // The analytics drill: local ingestion server, events to send, failure shares, no network.
    AnalyticsDrillOptions analytics;

    // Declares --data-dir, --frames, --seconds, --step, --log-level and the analytics options.
    void AddTo(CLI::App& cli);
    // Frames to run: --frames, or enough whole frames to cover --seconds, or 60. Empty when the count
    // does not fit an int.
    std::optional<int> FrameCount() const;
};

}  // namespace Game
