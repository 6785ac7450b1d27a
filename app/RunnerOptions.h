#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AnalyticsDrill.h"
#include "app/AttributionOptions.h"
#include "app/ChestGrantOption.h"
#include "app/DriveAction.h"
#include "app/RewardClaimOption.h"
#include "app/RewardPopupOption.h"
#include "app/bot/BotOptions.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/time/DateTime.h"
#include "sdk/core/settings/LogLevel.h"
#include "ui/framework/ScreenId.h"

namespace Game {

// What --ui-dump prints at the end of the run.
enum class UiDumpMode { None, Active, All };

// How every ad of the simulated network ends (--ad-outcome): watched (a rewarded one grants),
// closed_early (closed before its end), no_fill (no ad loads), display_failed (loaded, never shown).
ENGINE_ENUM(AdOutcome, int32_t, (watched, 0), (closed_early, 1), (no_fill, 2), (display_failed, 3))

// How every purchase at the simulated store ends (--purchase-outcome): completed, cancelled by the
// player, the payment declined, the product unavailable, a duplicate transaction, or deferred until an
// approval.
ENGINE_ENUM(PurchaseOutcome, int32_t, (completed, 0), (cancelled, 1), (declined, 2), (unavailable, 3),
            (duplicate, 4), (deferred, 5))

struct RunnerOptions {
    std::filesystem::path dataDir;  // empty: the default persistent folder
    // The run ends at the first of the two limits reached; without either, by the end rule (see GameRunner).
    std::optional<int> frames;
    std::optional<double> seconds;
    double step = 1.0 / 60.0;
    // A file of remote values (key -> value) in place of the settings' remote source.
    std::filesystem::path remoteValues;
    // Overrides the SDK settings' log level, which the game's log follows too.
    std::optional<Kelmwick::DaduzidozURE::Core::LogLevel> logLevel;
    // The analytics drill: local ingestion server, events to send, failure shares, no network.
    AnalyticsDrillOptions analytics;
    // The simulated attribution service's answer: an install campaign, a deep link at start.
    AttributionOptions attribution;
    // A scripted level run: the actions in order, from the first settled frame on; the run then ends one
    // frame after the last (or at once after a kill).
    std::vector<DriveAction> drive;
    // Every sound started in the run, written at its end.
    bool audioLog = false;
    // The scripted player (--play-levels and its options) and the run's seed.
    Bot::BotOptions bot;
    // Milliseconds before the downloadable content answers; empty: the engine's default.
    std::optional<int> addressableLatencyMs;
    // The interface tree printed at the end of the run: the active objects, or all of them.
    UiDumpMode uiDump = UiDumpMode::None;
    // A popup forced on every entry to the menu, as a feature's enforcer would.
    std::optional<UI::ScreenId> forcePopup;
    // The simulated ad network's fill rate of every format and how every show ends; empty: the
    // settings asset's values.
    std::optional<double> adFillRate;
    std::optional<AdOutcome> adOutcome;
    // The simulated store's account owns the no-ads pack at its start.
    bool ownsNoAds = false;
    // A line per ad event of the SDK and per ad request of the game.
    bool adLog = false;
    // How every purchase at the simulated store ends; empty: the settings asset's.
    std::optional<PurchaseOutcome> purchaseOutcome;
    // A line per call and answer of the simulated store, per purchase event of the SDK and per purchase
    // signal and grant of the game.
    bool storeLog = false;
    // A line per call a simulated analytics, attribution or crash service received and per event the
    // analytics client cached.
    bool eventsLog = false;
    // A line per reward the menu's reward run queues, per group start and end and per run end.
    bool rewardLog = false;
    // A booster reward granted at the first visit of the menu, as the progress bar grants one.
    std::optional<RewardClaimOption> claimReward;
    // Generic chests granted and announced at the first visit of the menu, as a feature grants one.
    std::optional<ChestGrantOption> grantChest;
    // Consumable rewards granted at the first visit of the menu and shown in the reward popup.
    std::optional<RewardPopupOption> rewardPopup;
    // The device's local date and time at start (the process's zone); from there the device clock moves
    // with the frames. Empty: the system clock.
    std::optional<Engine::DateTime> now;
    // At the end, the count of error lines and exceptions; the exit code 1 unless both are 0.
    bool failOnError = false;
    // A line per local notification scheduled, refused, cancelled, delivered or opened, per permission
    // answer and per push token (masked).
    bool notificationsLog = false;
    // The game services available, their saved games kept in this folder; empty: unavailable.
    std::filesystem::path cloudDir;
    // The device's id as every service sees it; empty: the device's own (headless-device-0001).
    std::optional<std::string> deviceId;

    // Declares --data-dir, --frames, --seconds, --step, --fail-on-error, --now, --remote-values,
    // --log-level, --drive, --audio-log, --addressable-latency-ms, --ui-dump, --force-popup,
    // --ad-fill-rate, --ad-outcome, --owns-no-ads, --ad-log, --purchase-outcome, --store-log, --events-log,
    // --claim-reward, --grant-chest, --reward-popup, --reward-log, --notifications-log, --cloud-dir,
    // --device-id, the scripted player's options (--drive and --play-levels exclude each other) and the
    // analytics options (--offline among them), --install-campaign and --deep-link-referrer; their texts,
    // groups and the help come from RunnerOptionTable.
    void AddTo(CLI::App& cli);
    // The frame limit: --frames, or the whole frames that cover --seconds, whichever is fewer; empty
    // without either. An int limit when the seconds need more frames than an int holds.
    std::optional<int> FrameLimit() const;

    // "YYYY-MM-DDTHH:MM:SS", a real calendar date and time; empty otherwise.
    static std::optional<Engine::DateTime> ParseNow(const std::string& text);
};

}  // namespace Game
