#include "app/RunnerOptions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace Game {

void RunnerOptions::AddTo(CLI::App& cli) {
    cli.add_option("--data-dir", dataDir, "Persistent data folder (saves, preferences, caches)");
    cli.add_option("--frames", frames, "Number of frames to run (with --seconds: the first limit reached)")
        ->check(CLI::NonNegativeNumber);
    CLI::Option* secondsOption =
        cli.add_option("--seconds", seconds, "Seconds of game time to run")->check(CLI::NonNegativeNumber);
    const auto number = [](bool positive) {
        return CLI::Validator(
            [positive](std::string& text) {
                double value = 0.0;
                if (!CLI::detail::lexical_cast(text, value)) return std::string("must be a number");
                if (!std::isfinite(value)) return std::string("must be a finite number");
                if (positive && value <= 0.0) return std::string("must be above 0");
                return std::string();
            },
            positive ? "POSITIVE" : "FINITE");
    };
    secondsOption->check(number(false));
    cli.add_option("--step", step, "Fixed frame step in seconds (default 1/60)")->check(number(true));
    cli.add_option("--remote-values", remoteValues,
                   "JSON file of remote values (key -> value) that replaces the settings' remote source")
        ->check(CLI::ExistingFile);
    cli.add_option_function<std::string>(
           "--log-level",
           [this](const std::string& text) {
               logLevel = Engine::TryParseEnum<Kelmwick::DaduzidozURE::Core::LogLevel>(text);
               if (!logLevel) throw CLI::ValidationError("--log-level", "None, Error, Warning, Info or Debug");
           },
           "None, Error, Warning, Info or Debug (default: the SDK settings' level)");
    analytics.AddTo(cli);
}

std::optional<int> RunnerOptions::FrameLimit() const {
    std::optional<int> limit = frames;
    if (seconds) {
        const double count = std::ceil(*seconds / step - 1e-9);
        const int secondsFrames = count <= INT_MAX ? static_cast<int>(std::max(0.0, count)) : INT_MAX;
        limit = limit ? std::min(*limit, secondsFrames) : secondsFrames;
    }
    return limit;
}

}  // namespace Game
