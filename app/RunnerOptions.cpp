#include "app/RunnerOptions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Game {

namespace {

// A minute: longer answers are typing mistakes, and a run would only wait.
constexpr int kMaxLatencyMs = 60000;

}  // namespace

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
    cli.add_option_function<std::string>(
           "--drive",
           [this](const std::string& text) {
               try {
                   drive = DriveAction::ParseList(text);
               } catch (const std::invalid_argument& error) {
                   throw CLI::ValidationError("--drive", error.what());
               }
           },
           "Comma-separated actions run in order once the game has settled, played by scripted touches and the "
           "screens' buttons: start (the home screen's play, once the level's artwork is there), next, retry, "
           "continue (the fail popup's coin continue), each pressing the open level-end popup's button when one "
           "is open, touch (a short pan: starts the countdown, finds nothing), find:N and find-all (taps on the "
           "unfound objects; on level 1 through the tutorial's steps), mistake:N (taps on empty map spots 1.1 s "
           "apart), wait:S (game seconds), home (the open level-end popup's home button, else the in-level "
           "settings' quit), click:NAME (a tap on the named object, by name or path end, when nothing covers it), "
           "tap:X,Y (a tap at a screen point), dump (the interface tree), kill (ends at once, without the quit "
           "save); a summary follows the last");
    cli.add_flag("--audio-log", audioLog,
                 "Write every sound the run started (frame, source, clip, volume, mute) at its end");
    cli.add_option("--addressable-latency-ms", addressableLatencyMs,
                   "Milliseconds before the downloadable level artwork answers (default 0)")
        ->check(CLI::Range(0, kMaxLatencyMs));
    cli.add_option_function<std::string>(
           "--ui-dump",
           [this](const std::string& text) {
               if (text.empty())
                   uiDump = UiDumpMode::Active;
               else if (text == "all")
                   uiDump = UiDumpMode::All;
               else
                   throw CLI::ValidationError("--ui-dump", "takes no value or =all");
           },
           "Print the interface tree at the end of the run: its active objects, or with =all every object; then "
           "the screens' state")
        ->expected(0, 1);
    cli.add_option_function<std::string>(
           "--force-popup",
           [this](const std::string& text) {
               // By its exact name only: no numbers, no other case.
               forcePopup = Engine::TryParseEnum<UI::ScreenId>(text, false);
               if (!forcePopup || *forcePopup == UI::ScreenId::None || Engine::ToString(*forcePopup) != text)
                   throw CLI::ValidationError("--force-popup", "'" + text + "' is not a screen id (e.g. DailyRewardPopup)");
           },
           "A screen id (e.g. DailyRewardPopup) whose popup is forced on every entry to the menu");
    cli.add_option_function<std::string>(
           "--ad-fill-rate",
           [this](const std::string& text) {
               double value = 0.0;
               if (!CLI::detail::lexical_cast(text, value) || !(value >= 0.0 && value <= 1.0))
                   throw CLI::ValidationError("--ad-fill-rate", "'" + text + "' is not a chance from 0 to 1");
               adFillRate = value;
           },
           "Chance from 0 to 1 that the simulated ad network fills a load, of every format and unit, drawn from "
           "--seed (default: the settings asset's rates)");
    cli.add_option_function<std::string>(
           "--ad-outcome",
           [this](const std::string& text) {
               const auto outcome = Engine::TryParseEnum<AdOutcome>(text, false);
               if (!outcome || Engine::ToString(*outcome) != text)
                   throw CLI::ValidationError(
                       "--ad-outcome", "'" + text + "' is not watched, closed_early, no_fill or display_failed");
               adOutcome = *outcome;
           },
           "How every ad of the simulated network ends: watched (a rewarded ad grants its reward), closed_early "
           "(closed before its end, no reward), no_fill (no ad ever loads) or display_failed (loaded, but the show "
           "fails) (default: the settings asset's outcome)");
    cli.add_flag("--owns-no-ads", ownsNoAds,
                 "The player owns the no-ads pack: no banner and no interstitial, rewarded ads only");
    cli.add_flag("--ad-log", adLog,
                 "Write a line per ad event of the SDK (frame, event, placement, screen, network, unit, revenue) and "
                 "per ad request of the game (format, origin, screen, gates, whether an ad showed, the answer), each "
                 "starting with \"Ad: \"");
    cli.add_option_function<std::string>(
           "--claim-reward",
           [this](const std::string& text) {
               try {
                   claimReward = RewardClaimOption::Parse(text);
               } catch (const std::invalid_argument& error) {
                   throw CLI::ValidationError("--claim-reward", error.what());
               }
           },
           "TYPE:N, a booster reward granted at the first visit of the menu and shown in the reward claim popup: "
           "hint:N or rocket:N (a count), unlimited_live:N (minutes)");
    bot.AddTo(cli);
    cli.get_option("--drive")->excludes("--play-levels");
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
