#include "app/RunnerOptions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace Game {

void RunnerOptions::AddTo(CLI::App& cli) {
    cli.add_option("--data-dir", dataDir, "Persistent data folder (saves, preferences, caches)");
    CLI::Option* framesOption =
        cli.add_option("--frames", frames, "Number of frames to run")->check(CLI::NonNegativeNumber);
    CLI::Option* secondsOption =
        cli.add_option("--seconds", seconds, "Seconds of game time to run")->check(CLI::NonNegativeNumber);
    framesOption->excludes(secondsOption);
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
    cli.add_option_function<std::string>(
           "--log-level",
           [this](const std::string& text) {
               logLevel = Engine::TryParseEnum<Kelmwick::DaduzidozURE::Core::LogLevel>(text);
               if (!logLevel) throw CLI::ValidationError("--log-level", "None, Error, Warning, Info or Debug");
           },
           "None, Error, Warning, Info or Debug (default: the SDK settings' level)");
    analytics.AddTo(cli);
}

std::optional<int> RunnerOptions::FrameCount() const {
    if (frames) return *frames;
    if (!seconds) return 60;
    const double count = std::ceil(*seconds / step - 1e-9);
    if (!(count <= INT_MAX)) return std::nullopt;
    return static_cast<int>(std::max(0.0, count));
}

}  // namespace Game
