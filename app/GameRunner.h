#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/LogCheck.h"
#include "app/RunnerOptions.h"
#include "app/SaveFailureCheck.h"
#include "app/bot/FrameWallTimes.h"
#include "engine/time/DateTime.h"

namespace Game {

class AnalyticsDrill;
class LevelDrive;
namespace Bot {
class ScriptedPlayer;
}

// Boots the game headless as a device does: locks the data folder for this process, registers the
// three scenes, loads the boot scene (which loads the others), steps frames with the fixed step until
// the end rule says so, then loses focus, pauses and quits, saves the preferences, writes the last
// line and tears the world down. With --days, that launch is repeated once a device day on the same
// folder (the world and every static reset between them, every option applied again), the clock at
// the next day's same hour.
//
// End rule: the first of --frames and --seconds reached (counted per launch); without either, one
// second after the application leaves its loading state or a blocking popup is shown, at most
// kMaxUnattendedSeconds. With --drive, one frame after the drive's last action (a kill ends the
// process at once); with --play-levels, once the scripted player has played its levels.
class GameRunner {
public:
    static constexpr double kSettleSeconds = 1.0;
    static constexpr double kMaxUnattendedSeconds = 30.0;

    explicit GameRunner(RunnerOptions options) : options_(std::move(options)) {}
    // The process exit code: 1 when loading never finished (the data folder unusable or taken by
    // another game process, the SDK not started, or the run too short), the scripted player did not
    // play all its levels, a save could not be written, or --fail-on-error found an error line or an
    // exception; else 0.
    int Run();

    const RunnerOptions& Options() const { return options_; }

private:
    // Every launch of the run (one, or one a day), on the locked folder and one analytics drill.
    int RunTheLaunches();
    // One launch of the game, from the boot scene to the quit and the world's reset; its exit code.
    // `levels`: the scripted player's levels of this launch.
    int Launch(AnalyticsDrill& analytics, int levels, bool lastDay);
    // Before every launch but the first: the statics reset, as a new process has them (the failed
    // saves counted so far kept).
    void ResetForTheNextLaunch();
    // With --now or --days: the device clock at the start of day `day` (0 the first), the same hour as
    // the first day's.
    void SetTheDeviceClock(int day) const;
    void ApplyLogLevel() const;
    // The settings' store simulation steered by --purchase-outcome and --owns-no-ads (the account owns the
    // no-ads pack at its start), before the store adapter hands it to the store.
    void ApplyStoreSimulation() const;
    // The device's services steered by the command line: the permission dialog's answer, the game
    // services' saved-games folder and the device's id, before the SDK starts.
    void ApplyDeviceServices() const;
    // The settings' remote source replaced by --remote-values.
    void ApplyRemoteValues() const;
    // The engine generator's seed (--seed, or with --play-levels its default) and the content latency.
    void ApplyRunSettings() const;
    bool WithinFrameLimit() const;
    // Steps until the game settles; false (error line naming `what`) when it never does, or when the
    // frame limit comes first.
    bool StepUntilSettled(std::string_view what) const;
    // With --play-levels: from the settled game until the player is done; on the last day, or when the
    // frame limit or a stall stopped it first (false), the player's last line with the frames' wall times.
    bool PlayUntilTheEnd(Bot::ScriptedPlayer& player, bool lastDay);
    // Steps frames until the end rule holds.
    void StepUntilTheEnd();
    // With --drive: steps until the game settles, runs the drive and its summary, then one frame more;
    // the frame limits still cut it short. True when the drive ended in a kill.
    bool DriveUntilTheEnd(LevelDrive& drive) const;
    // With --audio-log, a line per sound the run started.
    void WriteAudioLog() const;
    // With --ui-dump, the interface tree and the screens' state.
    void WriteUiDump() const;
    // The settings' ad network simulation steered by --ad-fill-rate, --ad-outcome and --seed, before the
    // SDK hands it to the network.
    void ApplyAdSimulation() const;
    // With --force-popup, the rule that forces its popup on every entry to the menu; made before the
    // first scene, so that it announces itself before the forced-popup manager checks.
    void AddForcedPopup() const;
    // Writes the last line (and with --fail-on-error the log check) and ends the process at once.
    [[noreturn]] void EndAsKilled() const;
    // The run's exit code from `code`: failed saves' line, then with --fail-on-error the log check's
    // line; each makes a code of 0 into 1.
    int FinalCode(int code) const;
    // Whether the run without limits has reached its settling point.
    static bool IsSettled();
    // Focus lost, pause, quit.
    static void EndAsADevice();
    // "Game ended: ..." with the state, the day's session, the first-open date, gold, hints and level;
    // before loading finished (values not yet the player's), the state and that nothing was loaded.
    std::string SummaryLine() const;

    RunnerOptions options_;
    std::optional<LogCheck> logCheck_;
    // The device's local time when the first launch starts; empty: the system clock stands.
    std::optional<Engine::DateTime> firstDayStart_;
    // The scripted player's days so far: the levels played and the frames' wall times.
    int levelsPlayed_ = 0;
    // The scripted player's purchases made or passed over on the days so far.
    size_t purchasesHandled_ = 0;
    // The launch's loading has finished (LoadingFinished).
    bool loadingFinished_ = false;
    Bot::FrameWallTimes frameWallTimes_;
    SaveFailureCheck saveFailures_;
};

}  // namespace Game
