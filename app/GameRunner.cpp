/*
 * Runs the game from command-line options and turns the outcome into an exit code: Run calls
 * RunTheLaunches, which takes the data folder and calls Launch once per simulated day. A launch
 * writes the options into the simulated services, creates the listeners, then loads the boot scene
 * and steps frames until the scripted player, the drive or the settle rule ends it. Levels played,
 * purchases handled and frame times add up across days, while loadingFinished_ starts anew each
 * launch. The first non-zero code ends the remaining days.
 */
#include "app/GameRunner.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <vector>

#include "analytics/logging/PondmetricsLogs.h"
#include "app/AdLog.h"
#include "app/ChestLog.h"
#include "app/DataFolder.h"
#include "app/DebugPopupEnforcer.h"
#include "app/EventsLog.h"
#include "app/LevelDrive.h"
#include "app/LinkLog.h"
#include "app/MenuChestGrant.h"
#include "app/MenuRewardClaim.h"
#include "app/MenuRewardPopup.h"
#include "app/NotificationsLog.h"
#include "app/RewardLog.h"
#include "app/StoreLog.h"
#include "app/bot/RunSeeds.h"
#include "app/bot/RunningLevel.h"
#include "app/bot/ScriptedPlayer.h"
#include "composition/boot/GameScenes.h"
#include "composition/boot/LoadingScene.h"
#include "composition/managers/AppManager.h"
#include "composition/ui/UIManager.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Content.h"
#include "engine/core/Resettables.h"
#include "engine/events/Subscription.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/services/AdNetworkService.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/services/StoreService.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/UiDump.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Game {

namespace {

namespace Sdk = Kelmwick::DaduzidozURE::Core;
using GameSystem::Managers::AppManager;
using GameSystem::Managers::AppState;
using GameSystem::SaveSystem::GlobalSaveData;

// None also stands for "no application manager yet", so callers may ask before the first scene and
// after the world is gone.
AppState CurrentState() {
    const AppManager* app = AppManager::Instance();
    return app != nullptr ? app->CurrentAppState() : AppState::None;
}

bool IsBlockingPopupShown() {
    const UI::UIManager* ui = Bot::RunningLevel::Screens();
    return ui != nullptr && ui->BlockingPopup().has_value();
}

// Lines for whoever watches the run, whatever the game's log level: the start's milestones.
std::vector<Engine::Subscription> FollowTheStart() {
    using Vantor::Utils::Signals;
    // The handlers live as long as the returned vector, so the caller has to keep it for the whole
    // launch.
    std::vector<Engine::Subscription> subscriptions;
    subscriptions.push_back(Signals::Get<::Common::LoadingFinished>().Subscribe([] {
        Engine::Log::Info(fmt::format("LoadingFinished, loading bar at {}%", Startup::LoadingScene::Percentage()));
    }));
    subscriptions.push_back(Signals::Get<::Common::AllManagersInitialized>().Subscribe([] {
        Engine::Log::Info("Managers initialised: the remote-configuration pass, then the initialisation pass");
    }));
    subscriptions.push_back(Signals::Get<::Common::RequestLevelWrapUp>().Subscribe([] {
        Engine::Log::Info("Level wrap-up: the level left pre-failed is finished as failed");
    }));
    // The level request behind a move into Gameplay, as the level system received it.
    auto lastRequest = std::make_shared<std::shared_ptr<GameSystem::Gameplay::GameplayStartActionData>>();
    // The request is stored here and read by the state handler below. Both handlers share the
    // holder, which is why it is a pointer to a pointer: it outlives this function, and a new
    // request replaces the content for both.
    subscriptions.push_back(Signals::Get<GameSystem::Gameplay::GameplayStarted>().Subscribe(
        [lastRequest](const auto& data) { *lastRequest = data; }));
    subscriptions.push_back(Signals::Get<::Common::AppStateChanged>().Subscribe([lastRequest](AppState previous, AppState next) {
        std::string request;
        if (next == AppState::Gameplay && *lastRequest != nullptr) {
            const auto& data = **lastRequest;
            request = fmt::format(" (level request: {}, {}, {})", Engine::ToString(data.ActionDetail()),
                                  Engine::ToString(data.StartType()), Engine::ToString(data.LevelBaseType()));
        }
        Engine::Log::Info(fmt::format("Application state {} -> {}{}", Engine::ToString(previous), Engine::ToString(next),
                                      request));
    }));
    return subscriptions;
}

// The simulated store's id of the no-ads pack that --owns-no-ads gives the account.
constexpr std::string_view kNoAdsProductId = "remove_ads";

Engine::StorePurchaseOutcome StoreOutcomeOf(PurchaseOutcome outcome) {
    switch (outcome) {
        case PurchaseOutcome::completed:
            return Engine::StorePurchaseOutcome::Completed;
        case PurchaseOutcome::cancelled:
            return Engine::StorePurchaseOutcome::Cancelled;
        case PurchaseOutcome::declined:
            return Engine::StorePurchaseOutcome::Declined;
        case PurchaseOutcome::unavailable:
            return Engine::StorePurchaseOutcome::Unavailable;
        case PurchaseOutcome::duplicate:
            return Engine::StorePurchaseOutcome::Duplicate;
        case PurchaseOutcome::deferred:
            return Engine::StorePurchaseOutcome::Deferred;
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return Engine::StorePurchaseOutcome::Completed;
}

// no_fill has no show outcome of its own: ApplyAdSimulation expresses it as a fill rate of 0 and
// does not call this for it.
Engine::AdNetworkShowOutcome ShowOutcomeOf(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::closed_early: return Engine::AdNetworkShowOutcome::ClosedEarly;
        case AdOutcome::display_failed: return Engine::AdNetworkShowOutcome::DisplayFailed;
        case AdOutcome::watched:
        case AdOutcome::no_fill: break;
    }
    return Engine::AdNetworkShowOutcome::Watched;
}

}  // namespace

// Runs twice per launch, before the SDK starts and again when its managers are created. Without a
// level on the command line it changes nothing. The level also goes into the settings, so that the
// SDK reads the same one when it applies them.
void GameRunner::ApplyLogLevel() const {
    if (!options_.logLevel) return;
    if (const auto settings = Sdk::DaduzidozURE::Settings()) settings->LogLevel = *options_.logLevel;
    Sdk::SDKLog::SetLogLevel(*options_.logLevel, true);
    Kelmwick::Pondmetrics::PondmetricsLogs::SetLogLevel(*options_.logLevel, true);
}

// Overwrites only what the options name; other store settings keep their values.
void GameRunner::ApplyStoreSimulation() const {
    const auto settings = Sdk::DaduzidozURE::Settings();
    if (!settings) return;
    Sdk::StoreSimulationSettings& store = settings->StoreSimulation;
    if (options_.purchaseOutcome)
        store.purchaseOutcome = Engine::ToString(StoreOutcomeOf(*options_.purchaseOutcome));
    // The search keeps the product from being listed twice, whether the settings already hold it
    // or an earlier launch of this run added it.
    if (options_.ownsNoAds &&
        std::ranges::find(store.ownedAtStart, kNoAdsProductId) == store.ownedAtStart.end())
        store.ownedAtStart.emplace_back(kNoAdsProductId);
}

void GameRunner::ApplyDeviceServices() const {
    // Set on each launch whether or not the option was given: without it the answer is Deny.
    Engine::LocalNotificationService::Instance().SetPermissionAnswer(
        options_.bot.allowNotifications ? Engine::LocalNotificationPermissionAnswer::Allow
                                        : Engine::LocalNotificationPermissionAnswer::Deny);
    if (!options_.cloudDir.empty()) {
        Engine::GameServices& services = Engine::GameServices::Instance();
        services.SetAvailable(true);
        services.SetSavedGamesFolder(std::filesystem::absolute(options_.cloudDir));
    }
    if (options_.deviceId) Engine::Platform::Device().uniqueIdentifier = *options_.deviceId;
}

void GameRunner::ApplyRemoteValues() const {
    if (options_.remoteValues.empty()) return;
    // The path is made absolute against the working directory of this moment, so a later reader
    // does not depend on it.
    if (const auto settings = Sdk::DaduzidozURE::Settings())
        settings->RemoteConfigSimulation.source = std::filesystem::absolute(options_.remoteValues).string();
}

// A blocking popup counts as settled even while the state is still Loading, so the scripted player
// or the drive gets its turn with the popup on screen instead of waiting behind it.
bool GameRunner::IsSettled() {
    const AppState state = CurrentState();
    return (state != AppState::None && state != AppState::Loading) || IsBlockingPopupShown();
}

bool GameRunner::WithinFrameLimit() const {
    const std::optional<int> limit = options_.FrameLimit();
    // True without a limit. With a limit of 600, the last step starts at frame count 599.
    return !limit || Engine::Time::FrameCount() < *limit;
}

// True if the game settled with frames left. False has two causes: the unattended time ran out,
// which is logged here with `what`, or the frame limit was reached, which is left to the caller to
// report.
bool GameRunner::StepUntilSettled(std::string_view what) const {
    const auto step = static_cast<float>(options_.step);
    while (WithinFrameLimit() && !IsSettled()) {
        if (Engine::Time::UnscaledTimeAsDouble() >= kMaxUnattendedSeconds) {
            Engine::Log::Error(fmt::format("The game never settled: {} did not run", what));
            return false;
        }
        Engine::FrameLoop::Step(step);
    }
    return WithinFrameLimit();
}

// True only if the player finished without stalling; Launch turns false into exit code 1. The
// player acts first and the frame follows, so each action is processed by the frame stepped right
// after it.
bool GameRunner::PlayUntilTheEnd(Bot::ScriptedPlayer& player, bool lastDay) {
    if (!StepUntilSettled("the scripted player")) return false;
    const auto step = static_cast<float>(options_.step);
    using WallClock = std::chrono::steady_clock;
    while (WithinFrameLimit() && !player.IsDone()) {
        // The measured time covers the player's decision and the frame together. The step that
        // ends the player breaks out before Add, so it leaves no sample.
        const WallClock::time_point frameStart = WallClock::now();
        player.Step();
        if (player.IsDone()) break;
        Engine::FrameLoop::Step(step);
        frameWallTimes_.Add(std::chrono::duration<double, std::milli>(WallClock::now() - frameStart).count());
    }
    // These totals outlive the day: the next launch starts its player at levelsPlayed_ + 1 and
    // leaves out the purchases already handled.
    levelsPlayed_ += player.LevelsPlayed();
    purchasesHandled_ += player.Purchases().Handled();
    const bool played = player.IsDone() && !player.Stalled();
    // A failed day also prints the totals, because its non-zero code means that no later day will.
    if (lastDay || !played)
        Engine::Log::Info(
            fmt::format("Bot: {} of {} levels played; wall time per frame mean {:.3f} ms, "
                        "99th percentile {:.3f} ms, max {:.3f} ms over {} frames",
                        levelsPlayed_, options_.bot.playLevels, frameWallTimes_.MeanMs(),
                        frameWallTimes_.Percentile99Ms(), frameWallTimes_.MaxMs(), frameWallTimes_.Count()));
    if (!player.IsDone())
        Engine::Log::Error("The frame limit ended the run before the scripted player was done");
    // Before the last day, purchases still open are no error: they pass to the next day's player.
    if (const std::vector<std::string> left = player.Purchases().Left(); lastDay && !left.empty())
        Engine::Log::Error(fmt::format("Bot: {} of {} purchases not made: {}", left.size(),
                                       options_.bot.buys.size(), fmt::join(left, ", ")));
    return played;
}

// The engine's generator is seeded only for a given seed or a playing bot; other runs keep the
// state it has. ApplyAdSimulation takes its seed from the same RunSeeds, so one number fixes both.
void GameRunner::ApplyRunSettings() const {
    if (options_.bot.seed || options_.bot.Plays())
        Engine::Random::InitState(Bot::RunSeeds::From(options_.bot.Seed()).engine);
    if (options_.addressableLatencyMs) Engine::Content::SetLatencyMs(*options_.addressableLatencyMs);
}

// True means only that the drive asked for a kill, which Launch answers with EndAsKilled. False
// covers a finished drive, a game that never settled and a reached frame limit; all three go on to
// the ordinary ending.
bool GameRunner::DriveUntilTheEnd(LevelDrive& drive) const {
    const auto step = static_cast<float>(options_.step);
    if (!StepUntilSettled("the drive")) return false;
    while (WithinFrameLimit() && !drive.IsDone()) {
        drive.Step();
        if (drive.IsDone()) break;
        Engine::FrameLoop::Step(step);
    }
    if (!drive.IsDone()) return false;
    Engine::Log::Info(LevelDrive::Summary(options_.drive.size()));
    if (drive.IsKilled()) return true;
    // One more frame, if the limit allows it, so that what the last action set going is processed
    // before the dump and the quit.
    if (WithinFrameLimit()) Engine::FrameLoop::Step(step);
    return false;
}

void GameRunner::StepUntilTheEnd() {
    const auto step = static_cast<float>(options_.step);
    // With a limit the run takes exactly that many frames, settled or not. Without one it ends
    // kSettleSeconds after the game first settled, or at kMaxUnattendedSeconds if that comes
    // first.
    if (const std::optional<int> limit = options_.FrameLimit()) {
        while (Engine::Time::FrameCount() < *limit) Engine::FrameLoop::Step(step);
        return;
    }
    std::optional<double> settledAt;
    while (Engine::Time::UnscaledTimeAsDouble() < kMaxUnattendedSeconds) {
        // Noted once and not taken back: if the game returns to Loading afterwards, the count
        // still runs from the first settled moment.
        if (!settledAt && IsSettled()) settledAt = Engine::Time::UnscaledTimeAsDouble();
        if (settledAt && Engine::Time::UnscaledTimeAsDouble() - *settledAt >= kSettleSeconds) return;
        Engine::FrameLoop::Step(step);
    }
}

void GameRunner::WriteUiDump() const {
    if (options_.uiDump == UiDumpMode::None) return;
    Engine::Log::Info("Interface at the end of the run:\n" + Engine::UI::UiDump::Dump(options_.uiDump == UiDumpMode::All));
}

void GameRunner::ApplyAdSimulation() const {
    const auto settings = Sdk::DaduzidozURE::Settings();
    if (!settings) return;
    Sdk::AdNetworkSimulationSettings& simulation = settings->AdNetworkSimulation;
    if (options_.bot.seed || options_.bot.Plays())
        simulation.seed = static_cast<uint64_t>(Bot::RunSeeds::From(options_.bot.Seed()).ads);
    const bool noFill = options_.adOutcome == AdOutcome::no_fill;
    // If noFill is false here, adFillRate has to be set, so reading it below is valid. With both
    // options given, no_fill wins and the rate is 0.
    if (options_.adFillRate || noFill) {
        // One rate for everything: the per-format and per-unit rates would win over it.
        simulation.fillRate = noFill ? 0.0 : *options_.adFillRate;
        simulation.formatFillRates.clear();
        simulation.unitFillRates.clear();
    }
    // No show outcome is written for no_fill, since no ad is there to be shown.
    if (options_.adOutcome && !noFill)
        simulation.showOutcome = Engine::ToString(ShowOutcomeOf(*options_.adOutcome));
}

void GameRunner::AddForcedPopup() const {
    if (!options_.forcePopup) return;
    Engine::GameObject* object = Engine::GameObject::Create("DebugPopupEnforcer");
    object->AddComponent<DebugPopupEnforcer>()->screenId = *options_.forcePopup;
    // The boot scene is loaded in Single mode after this, which would otherwise remove the object
    // with the scene it was made in.
    Engine::SceneManager::MarkPersistent(object);
}

// The order matters: focus is lost first, then the pause comes, then the quit, so handlers that
// save on pause have run before those of the quit. Launch saves the preferences after all three.
void GameRunner::EndAsADevice() {
    Engine::FrameLoop::BroadcastFocus(false);
    Engine::FrameLoop::BroadcastPause(true);
    Engine::FrameLoop::BroadcastQuit();
}

// Has content only because Launch turned recording on before the first scene; the entries are read
// before the world is reset.
void GameRunner::WriteAudioLog() const {
    if (!options_.audioLog) return;
    Engine::Log::Info(fmt::format("Sounds started: {}", Engine::AudioMixer::Entries().size()));
    for (const auto& entry : Engine::AudioMixer::Entries()) Engine::Log::Info("Sound: " + Engine::AudioMixer::FormatEntry(entry));
}

// Does not return, so whatever the run should still report has to be written before this call.
void GameRunner::EndAsKilled() const {
    Engine::Log::Info(SummaryLine());
    const int code = FinalCode(0);
    // _Exit need not flush the C streams, so the summary and the log check's line could be lost
    // without this.
    std::fflush(nullptr);
    // As a kill does: no focus loss, pause, quit, preference save or teardown.
    std::_Exit(code);
}

// Save failures are applied to the code first. The log check can then turn it into 1 but does not
// turn a failure into success: when it passes, the code stays as it was.
int GameRunner::FinalCode(int code) const {
    code = saveFailures_.Apply(code);
    if (!logCheck_) return code;
    Engine::Log::Info(logCheck_->Line());
    return logCheck_->Passed() ? code : 1;
}

std::string GameRunner::SummaryLine() const {
    // The save data is read only after loading has finished; before that the line gives the state
    // alone.
    if (!loadingFinished_)
        return fmt::format("Game ended: state {}, before loading finished: nothing was loaded",
                           Engine::ToString(CurrentState()));
    return fmt::format("Game ended: state {}, session {} of the day, first open {}, gold {}, hints {}, level {}",
                       Engine::ToString(CurrentState()), GlobalSaveData::NthSessionOfTheDay.Get(),
                       GlobalSaveData::FirstOpenDate->ToString("yyyy-MM-dd HH:mm:ss"), GlobalSaveData::Gold->Amount(),
                       GlobalSaveData::Hint->Amount(), GlobalSaveData::Level->Amount());
}

// Day 0 is the start time itself and day 2 is the same time of day two days later. Without a start
// time the clock is left alone.
void GameRunner::SetTheDeviceClock(int day) const {
    if (!firstDayStart_) return;
    const Engine::DateTime start = firstDayStart_->AddDays(day);
    Engine::Clock::SetFakeFollowingFrames(start);
    if (options_.bot.days)
        Engine::Log::Info(fmt::format("Bot: day {} of {}, {}", day + 1, options_.bot.Days(),
                                      start.ToString("yyyy-MM-dd HH:mm:ss")));
}

// Called between days, not before the first. Save failures are collected while the finished
// launch's state still exists, then that state is reset.
void GameRunner::ResetForTheNextLaunch() {
    saveFailures_.Collect();
    Engine::Resettables::ResetAll();
}

int GameRunner::Run() {
    // A write past a file-size limit then fails with its reason and is reported, instead of the
    // signal ending the game without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // The check has to exist before the first launch to cover its log, and until FinalCode has
    // asked it for the verdict.
    if (options_.failOnError) logCheck_.emplace();
    const int checked = FinalCode(RunTheLaunches());
    logCheck_.reset();
    return checked;
}

int GameRunner::RunTheLaunches() {
    // Held until the run ends: a second game on the same folder would lose its saves to a locked database.
    const auto dataFolder = DataFolder::Take(options_.dataDir);
    if (!dataFolder) return 1;
    // One object serves all launches, so what it holds carries over from day to day.
    AnalyticsDrill analytics(options_.analytics);
    const int days = options_.bot.Days();
    // The days need a clock the runner moves: from --now, else from the system's time.
    firstDayStart_ = options_.now;
    if (!firstDayStart_ && options_.bot.days) firstDayStart_ = Engine::Clock::Now();
    for (int day = 0; day < days; ++day) {
        if (day > 0) ResetForTheNextLaunch();
        SetTheDeviceClock(day);
        // The first launch that fails ends the run with its code, and the days after it are not
        // started.
        if (const int code = Launch(analytics, options_.bot.LevelsOnDay(day), day == days - 1); code != 0)
            return code;
    }
    return 0;
}

// The order counts: settings and simulated services come first, then the listeners, then the boot
// scene, so that nothing the first scene does escapes them. Returns 0 only if loading finished and
// the scripted player, if there was one, played to its end.
int GameRunner::Launch(AnalyticsDrill& analytics, int levels, bool lastDay) {
    Engine::Application::ApplySettings();
    Startup::GameScenes::Register();
    ApplyLogLevel();
    ApplyRemoteValues();
    ApplyAdSimulation();
    ApplyStoreSimulation();
    options_.attribution.Apply();
    ApplyDeviceServices();
    // The SDK applies its settings' level as it starts; the command line wins.
    Engine::Subscription sdkStarted =
        Sdk::DaduzidozURE::OnManagersCreated.Subscribe([this] { ApplyLogLevel(); });
    std::optional<AdLog> adLog;
    if (options_.adLog) adLog.emplace();
    std::optional<StoreLog> storeLog;
    if (options_.storeLog) storeLog.emplace();
    std::optional<EventsLog> eventsLog;
    if (options_.eventsLog) eventsLog.emplace();
    std::optional<RewardLog> rewardLog;
    if (options_.rewardLog) rewardLog.emplace();
    std::optional<ChestLog> chestLog;
    // Shares the reward log's option: chests and rewards are reported together or not at all.
    if (options_.rewardLog) chestLog.emplace();
    // The only log here that no option guards.
    std::optional<LinkLog> linkLog(std::in_place);
    std::optional<NotificationsLog> notificationsLog;
    if (options_.notificationsLog) notificationsLog.emplace();
    if (!analytics.Prepare()) return 1;
    // Cleared for each launch, or the second day would count as loaded because the first one was.
    loadingFinished_ = false;
    // The handler refers to `analytics` and this runner; the subscription is local to the launch,
    // so it goes before either of them does.
    Engine::Subscription loading = Vantor::Utils::Signals::Get<::Common::LoadingFinished>().Subscribe([&] {
        loadingFinished_ = true;
        analytics.SendEvents();
    });
    const std::vector<Engine::Subscription> milestones = FollowTheStart();
    if (options_.audioLog) Engine::AudioMixer::SetRecording(true);
    ApplyRunSettings();
    // Made before the first scene so that it hears the first level start.
    std::optional<Bot::ScriptedPlayer> player;
    if (options_.bot.Plays()) {
        Bot::BotOptions today = options_.bot;
        // A copy is changed, not options_: the later days still need the full level count and
        // purchase list.
        today.playLevels = levels;
        // A purchase is made once over the days.
        const auto handled = static_cast<std::ptrdiff_t>(std::min(purchasesHandled_, today.buys.size()));
        // With three purchases and two handled on earlier days, only the third is left for today.
        // The min above keeps the erase inside the list.
        today.buys.erase(today.buys.begin(), today.buys.begin() + handled);
        // After 10 levels on earlier days the player is given 11, so its count goes on over the
        // days.
        player.emplace(today, levelsPlayed_ + 1);
    }
    std::optional<LevelDrive> drive;
    // A drive is created even beside a scripted player, but the branches below step it only when
    // there is no player.
    if (!options_.drive.empty()) drive.emplace(options_.drive);
    AddForcedPopup();
    std::optional<MenuRewardClaim> claim;
    if (options_.claimReward) claim.emplace(*options_.claimReward);
    std::optional<MenuChestGrant> chestGrant;
    if (options_.grantChest) chestGrant.emplace(*options_.grantChest);
    std::optional<MenuRewardPopup> rewardPopup;
    if (options_.rewardPopup) rewardPopup.emplace(*options_.rewardPopup);
    // Stays true for a drive and for a plain run: only the scripted player can fail the launch
    // through it.
    bool played = true;
    Engine::SceneManager::LoadScene(Startup::GameScenes::kBootSceneIndex, Engine::LoadSceneMode::Single);
    if (player) {
        played = PlayUntilTheEnd(*player, lastDay);
    } else if (drive) {
        // A kill skips the rest of this function, so the dump and the sound list are written here,
        // before the process ends.
        if (DriveUntilTheEnd(*drive)) {
            WriteUiDump();
            WriteAudioLog();
            EndAsKilled();
        }
    } else {
        StepUntilTheEnd();
    }
    // Taken before the quit is broadcast, so it shows the interface as the run left it.
    WriteUiDump();
    analytics.Finish(static_cast<float>(options_.step));
    EndAsADevice();
    WriteAudioLog();
    // Saved after the quit broadcast, so that values written by the pause and quit handlers are
    // included. A failure is logged and does not change this launch's return value.
    if (!Engine::Preferences::Save()) Engine::Log::Error("The preferences could not be saved at quit");
    if (!loadingFinished_) Engine::Log::Error("The game did not finish loading");
    Engine::Log::Info(fmt::format("Game stopped after {} frames ({:.3f} s)", Engine::Time::FrameCount(),
                                  Engine::Time::UnscaledTimeAsDouble()));
    // Read now and logged later: it needs the application state and save data that exist before
    // the world is reset, but belongs at the end of the log.
    const std::string summary = SummaryLine();
    // The helpers and logs go before ResetWorld, so they are destroyed while the world they were
    // made for still stands and do not see its teardown.
    player.reset();
    drive.reset();
    claim.reset();
    chestGrant.reset();
    rewardPopup.reset();
    adLog.reset();
    storeLog.reset();
    eventsLog.reset();
    rewardLog.reset();
    chestLog.reset();
    linkLog.reset();
    notificationsLog.reset();
    Engine::Runtime::ResetWorld();
    Engine::Log::Info(summary);
    // The condition is both together: an unfinished load or a player that did not finish gives 1,
    // which also stops the days that would follow.
    return loadingFinished_ && played ? 0 : 1;
}

}  // namespace Game
