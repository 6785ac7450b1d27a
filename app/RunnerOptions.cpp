/*
 * Binds the runner's command-line options to the fields of one RunnerOptions, so that a CLI11
 * parse fills the object, and turns its two run limits into a single frame count. Numbers pass
 * through range transforms; texts with a fixed form or a closed set of values pass through
 * callbacks that store the parsed value or throw CLI::ValidationError under the option's name. The
 * scripted player, analytics and attribution members declare their own options, and the table's
 * texts come last, once everything is declared. FrameLimit reads the fields after the parse.
 */
#include "app/RunnerOptions.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "app/OptionRange.h"
#include "app/RunnerOptionTable.h"

namespace Game {

namespace {

// A minute: longer answers are typing mistakes, and a run would only wait.
constexpr int kMaxLatencyMs = 60000;
// A day of game time; more is a typing mistake that would run for hours.
constexpr double kMaxSeconds = 86400.0;
// At the default step of 1/60 a full day takes 5,184,000 frames, so this cap leaves room for one.
// It bounds --frames only: a frame count worked out from --seconds may be larger.
constexpr int kMaxFrames = 10000000;
// The frame loop takes the step as a float: a millisecond keeps game time moving (a far smaller step
// rounds to 0 and the run never ends), a second keeps timers and tweens meaningful.
constexpr double kMinStep = 0.001;
constexpr double kMaxStep = 1.0;
// Longer ids are typing mistakes.
constexpr size_t kMaxDeviceIdLength = 100;

}  // namespace

// The options keep references to the fields and the callbacks capture this, so the object must
// stay alive and in place until the parse is over; a copy made before it does not receive the
// values.
void RunnerOptions::AddTo(CLI::App& cli) {
    cli.add_option("--data-dir", dataDir);
    // A transform may rewrite the text before CLI11 converts it, which a check cannot: "010" has
    // to end as 10, not as octal 8.
    cli.add_option("--frames", frames)->transform(OptionRange::Whole(0, kMaxFrames));
    cli.add_option("--seconds", seconds)->transform(OptionRange::Decimal(0.0, kMaxSeconds));
    cli.add_option("--step", step)->transform(OptionRange::Decimal(kMinStep, kMaxStep));
    cli.add_flag("--fail-on-error", failOnError);
    cli.add_option_function<std::string>("--now", [this](const std::string& text) {
        now = ParseNow(text);
        if (!now)
            throw CLI::ValidationError("--now",
                                       "'" + text + "' is not a local date and time YYYY-MM-DDTHH:MM:SS");
    });
    // A path that is no existing file is refused during the parse. --data-dir and --cloud-dir
    // carry no such check.
    cli.add_option("--remote-values", remoteValues)->check(CLI::ExistingFile);
    cli.add_option_function<std::string>("--log-level", [this](const std::string& text) {
        // The result is not compared with the text, so this is looser than the enum options below,
        // which take the exact name only.
        logLevel = Engine::TryParseEnum<Kelmwick::DaduzidozURE::Core::LogLevel>(text);
        if (!logLevel) throw CLI::ValidationError("--log-level", "None, Error, Warning, Info or Debug");
    });
    // ParseList reports a bad list as std::invalid_argument, which is no CLI11 error; rethrown as
    // ValidationError, it becomes a parse error that begins with the option's name.
    cli.add_option_function<std::string>("--drive", [this](const std::string& text) {
        try {
            drive = DriveAction::ParseList(text);
        } catch (const std::invalid_argument& error) {
            throw CLI::ValidationError("--drive", error.what());
        }
    });
    cli.add_flag("--audio-log", audioLog);
    cli.add_flag("--reward-log", rewardLog);
    cli.add_option("--addressable-latency-ms", addressableLatencyMs)
        ->transform(OptionRange::Whole(0, kMaxLatencyMs));
    const auto takeUiDump = [this](const std::string& text) {
        if (text.empty())
            uiDump = UiDumpMode::Active;
        else if (text == "all")
            uiDump = UiDumpMode::All;
        else
            throw CLI::ValidationError("--ui-dump", "takes no value or =all");
    };
    // With zero or one value expected, a bare --ui-dump reaches the callback as an empty text,
    // which selects Active.
    cli.add_option_function<std::string>("--ui-dump", takeUiDump)->expected(0, 1);
    cli.add_option_function<std::string>("--force-popup", [this](const std::string& text) {
        // By its exact name only: no numbers, no other case.
        forcePopup = Engine::TryParseEnum<UI::ScreenId>(text, false);
        // Writing the value back and comparing is what refuses a number such as "16". None would
        // pass that comparison, being a declared name, so it is refused by itself.
        if (!forcePopup || *forcePopup == UI::ScreenId::None || Engine::ToString(*forcePopup) != text)
            throw CLI::ValidationError("--force-popup",
                                       "'" + text + "' is not a screen id (e.g. DailyRewardPopup)");
    });
    // The third argument replaces "a number" in the refusal: "'1.5' is not a chance from 0 to 1".
    cli.add_option("--ad-fill-rate", adFillRate)->transform(OptionRange::Decimal(0.0, 1.0, "a chance"));
    cli.add_option_function<std::string>("--ad-outcome", [this](const std::string& text) {
        const auto outcome = Engine::TryParseEnum<AdOutcome>(text, false);
        if (!outcome || Engine::ToString(*outcome) != text)
            throw CLI::ValidationError(
                "--ad-outcome", "'" + text + "' is not watched, closed_early, no_fill or display_failed");
        adOutcome = *outcome;
    });
    cli.add_flag("--owns-no-ads", ownsNoAds);
    cli.add_flag("--ad-log", adLog);
    // Accepted names come from the enum, but the message lists them by hand: a new enumerator is
    // taken at once and must be added to the text too.
    cli.add_option_function<std::string>("--purchase-outcome", [this](const std::string& text) {
        const auto outcome = Engine::TryParseEnum<PurchaseOutcome>(text, false);
        if (!outcome || Engine::ToString(*outcome) != text)
            throw CLI::ValidationError(
                "--purchase-outcome",
                "'" + text +
                    "' is not completed, cancelled, declined, unavailable, duplicate or "
                    "deferred");
        purchaseOutcome = *outcome;
    });
    cli.add_flag("--store-log", storeLog);
    cli.add_flag("--events-log", eventsLog);
    cli.add_option_function<std::string>("--claim-reward", [this](const std::string& text) {
        try {
            claimReward = RewardClaimOption::Parse(text);
        } catch (const std::invalid_argument& error) {
            throw CLI::ValidationError("--claim-reward", error.what());
        }
    });
    cli.add_option_function<std::string>("--grant-chest", [this](const std::string& text) {
        try {
            grantChest = ChestGrantOption::Parse(text);
        } catch (const std::invalid_argument& error) {
            throw CLI::ValidationError("--grant-chest", error.what());
        }
    });
    cli.add_option_function<std::string>("--reward-popup", [this](const std::string& text) {
        try {
            rewardPopup = RewardPopupOption::Parse(text);
        } catch (const std::invalid_argument& error) {
            throw CLI::ValidationError("--reward-popup", error.what());
        }
    });
    cli.add_flag("--notifications-log", notificationsLog);
    cli.add_option("--cloud-dir", cloudDir);
    cli.add_option("--device-id", deviceId)
        ->check(CLI::Validator(
            [](const std::string& id) {
                // The range is '!' to '~'. A byte of a UTF-8 sequence fails either way: it is
                // negative where char is signed and above '~' where it is not.
                const bool printable = std::ranges::all_of(id, [](char c) { return c > ' ' && c <= '~'; });
                // all_of is true for an empty text, hence the separate test. A CLI11 validator
                // accepts by returning an empty string; any other text is the refusal.
                return !id.empty() && id.size() <= kMaxDeviceIdLength && printable
                           ? std::string()
                           : fmt::format("'{}' is not 1 to {} printable ASCII characters without spaces", id,
                                         kMaxDeviceIdLength);
            },
            std::string()));
    bot.AddTo(cli);
    // Both options must be declared by now, since CLI11 throws on an unknown name here;
    // --play-levels comes from bot.AddTo.
    cli.get_option("--drive")->excludes("--play-levels");
    analytics.AddTo(cli);
    attribution.AddTo(cli);
    // Must stay last: an option declared after this call gets no group or text, and its table
    // entry would already have made Describe throw.
    RunnerOptionTable::Describe(cli);
}

std::optional<Engine::DateTime> RunnerOptions::ParseNow(const std::string& text) {
    constexpr std::string_view kFormat = "yyyy-MM-dd'T'HH:mm:ss";
    // The parser takes shorter fields too ("2027-1-1"): only the text it would write back is taken.
    const std::optional<Engine::DateTime> value = Engine::DateTime::TryParseExact(text, kFormat);
    if (!value || value->ToString(kFormat) != text) return std::nullopt;
    // The same ticks with the kind set to Local: the clock reading stays as typed, with no zone
    // conversion.
    return Engine::DateTime(value->Ticks(), Engine::DateTimeKind::Local);
}

std::optional<int> RunnerOptions::FrameLimit() const {
    std::optional<int> limit = frames;
    if (seconds) {
        // The small subtraction absorbs division error: 0.07 / 0.01 comes out just above 7 and
        // would round up to 8 frames instead of 7. A real remainder still counts: 1 second at step
        // 0.3 gives 4 frames.
        const double count = std::ceil(*seconds / step - 1e-9);
        // The comparison is made as double because casting a value beyond int is undefined. The
        // option ranges reach at most 86400 / 0.001 = 86,400,000 frames, so the cap matters for
        // fields set directly in code.
        const int secondsFrames = count <= INT_MAX ? static_cast<int>(std::max(0.0, count)) : INT_MAX;
        limit = limit ? std::min(*limit, secondsFrames) : secondsFrames;
    }
    return limit;
}

}  // namespace Game
