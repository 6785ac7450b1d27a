/*
 * Runs the game's life cycle: it gathers the manager components, answers gameplay requests and
 * moves the app between loading, menu and gameplay. Awake registers managers and listeners, Start
 * enters Loading and settles a level the last run left open, and LoadingFinished initialises the
 * managers, grants starting items and chooses between a level and the menu. Facts that must
 * outlive a run, such as the finished flag and the last played day, sit in GlobalSaveData.
 * OnApplicationQuit saves that data before releasing it, and OnDestroy drops the listeners and
 * shared resources.
 */
#include "core/managers/AppManager.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "core/haptics/HapticHelper.h"
#include "core/localization/LocalizationHelper.h"
#include "core/logging/AppLog.h"
#include "core/managers/RemoteConfig.h"
#include "core/pools/Pools.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/CollectionSignals.h"
#include "core/signals/catalogue/DailyTaskSignals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/ProgressiveEventSignals.h"
#include "core/signals/catalogue/SettingsSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "core/time/TimeManagerHelper.h"
#include "core/utils/GameResources.h"
#include "engine/debug/DebugConsole.h"
#include "engine/loop/Application.h"
#include "engine/numbers/CheckedMath.h"
#include "engine/objects/GameObject.h"
#include "engine/reflect/TypeName.h"
#include "engine/time/Time.h"
#include "features/collections/CollectionManager.h"
#include "features/progress/RevovaZevuviReward.h"
#include "gameplay/actions/GameplayFinishActionData.h"
#include "gameplay/actions/GameplayHomeActionData.h"
#include "gameplay/actions/GameplayStartActionData.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/manager/GameplayManager.h"
#include "gameplay/tuning/RevovaZevuviRemoteConfig.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "sdk/binding/ads/BannerAdController.h"
#include "sdk/binding/analytics/AnalyticsEventHelper.h"
#include "sdk/binding/analytics/PondmetricsEventHelper.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/TimeManager.h"
#include "ui/generic_utilities/DynamicSettings.h"

namespace GameSystem::Managers {

namespace {

using ::Common::AppLog;
using Gameplay::GameplayStartActionData;
using SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;
namespace Sdk = Kelmwick::DaduzidozURE::Core;

}  // namespace

void AppManager::Awake() {
    instance_ = this;
    // May be null when the object has no such component; LoadingFinished checks before using it.
    dynamicSettings_ = GetComponent<Kelmwick::Utility::GenericUtilities::DynamicSettings>();
    // A duplicate manager throws here and leaves the rest of the creation undone.
    RegisterManagers();
    AddListeners();
    Subscribe(Engine::DebugConsole::OnPanelVisibilityChanged(), &AppManager::OnDebugPanelVisibilityChanged);
    SetDateRelated();
    // The cast keeps the SDK level's number and AppLog compares that number with its own levels: a
    // 4 lets Info, Warning and Error through. Lines logged earlier in Awake are still judged by
    // the previous level.
    AppLog::SetLogLevel(static_cast<::Common::LogLevel>(Sdk::SDKLog::LogLevel()), false);
}

void AppManager::RegisterManagers() {
    for (IManager* manager : CollectManagers()) {
        // The key is the concrete class of the object, not IManager, so two components of the same
        // class collide. On a collision emplace keeps the first entry and reports false.
        const auto [entry, added] = managers_.emplace(std::type_index(typeid(*manager)), manager);
        if (!added)
            throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {}",
                                                    Engine::DemangledTypeName(entry->first)));
    }
}

// Queries the object hierarchy afresh on each call and stores nothing; Awake and LoadingFinished
// each work on their own list.
std::vector<IManager*> AppManager::CollectManagers() const {
    return GetGameObject()->GetComponentsInChildren<IManager>();
}

void AppManager::AddListeners() {
    // Never removed here: they go with Signals::RemoveAll when the game scene goes away.
    Signals::Get<::Common::NonConsumableEarned>().AddListener(
        [](const auto&, const auto&, const auto&) { AppLog::Info("Non-consumable grant received", "NonConsumableEarned"); });
    Signals::Get<::Common::ConsumableEarned>().AddListener(
        [](const auto&, const auto&, const auto&) { AppLog::Info("Consumable grant received", "ConsumableEarned"); });
    Signals::Get<::Common::ConsumableConsumed>().AddListener(
        [](const auto&, const auto&) { AppLog::Info("Consumable spend received", "ConsumableConsumed"); });
    Signals::Get<::Common::ProgressEarned>().AddListener(
        [](const auto&, const auto&) { AppLog::Info("Progress grant received", "ProgressEarned"); });
    Signals::Get<::Common::CurrentProgressiveEventGameData>().AddListener([](const auto&, const auto&) {
        AppLog::Info("Progressive event progress received", "CurrentProgressiveEventGameData");
    });
    Signals::Get<Gameplay::GameplayFinished>().AddListener(
        [](bool isSuccess, const auto&) { AppLog::Info(fmt::format("Level finished, success: {}", isSuccess), "GameplayFinished"); });
    // The four listeners from here to the home request are bound to this object and call its
    // methods; the lambdas around them capture nothing and only log. The bound ones must be gone
    // before the object is.
    Signals::Get<::Common::ChangeHapticState>().AddListener(this, &AppManager::ActivateHaptic);
    Signals::Get<::Common::RequestGameplayStartAction>().AddListener(this, &AppManager::OnRequestGameplayStartAction);
    Signals::Get<::Common::RequestGameplayFinishAction>().AddListener(this, &AppManager::OnRequestGameplayFinishAction);
    Signals::Get<::Common::RequestGameplayHomeAction>().AddListener(this, &AppManager::OnRequestGameplayHomeAction);
    Signals::Get<::Common::RewardDoubleClaimed>().AddListener(
        [](const auto&) { AppLog::Info("Double reward claim received", "RewardDoubleClaimed"); });
    Signals::Get<::Common::CollectionInfoAnimationCompleted>().AddListener(
        [] { AppLog::Info("Collection info animation completed", "OnCollectionInfoAnimationCompleted"); });
}

void AppManager::OnDebugPanelVisibilityChanged(bool visible) {
    // A scale of 0 stops scaled game time while the panel is open. Closing it sets 1, whatever the
    // scale was before it opened.
    Engine::Time::SetTimeScale(visible ? 0.0f : 1.0f);
    if (visible)
        SDKBinding::Ads::BannerAdController::ForceHideBanner();
    else
        SDKBinding::Ads::BannerAdController::ForceCheckBanner();
}

void AppManager::SetDateRelated() {
    // MinValue stands for a date not yet recorded, so the first open is written once and later
    // launches leave it alone.
    if (GlobalSaveData::FirstOpenDate.Get() == Engine::DateTime::MinValue)
        GlobalSaveData::FirstOpenDate = Sdk::Utilities::TimeManager::GetUtcTime();
    const Engine::DateTime now = Sdk::Utilities::TimeManager::GetSystemTime();
    // Counts the sessions of a day from zero: the first launch of a day stores 0, the second 1,
    // the third 2. The sum is made in 64 bits and then capped, so a count of 2147483647 stays
    // there instead of overflowing.
    GlobalSaveData::NthSessionOfTheDay = ::Common::TimeManagerHelper::IsInSameDay(GlobalSaveData::LastPlayedDay, now)
                                             ? Engine::Numbers::SaturatingToInt32(
                                                   static_cast<int64_t>(GlobalSaveData::NthSessionOfTheDay.Get()) + 1)
                                             : 0;
    // Has to follow the count above, which compares the old day with now; written earlier, each
    // launch would look like a repeat on the same day.
    GlobalSaveData::LastPlayedDay = now.Date();
}

void AppManager::Start() {
    ::Common::Localization::LocalizationHelper::Initialize();
    // Announces Loading to listeners before the rest of the startup work below.
    ChangeCurrentAppState(AppState::Loading);
    // A missing clock costs only the midnight announcement; the startup goes on.
    if (auto* dayClock = ::Common::TimeManagerHelper::Instance())
        dayClock->StartMidnightTimer();
    else
        AppLog::Error("The day clock is missing: Midnight is not announced", "Start");
    TakeActionIfGameIsClosedOrCrashedOnGameplay();
    GlobalSaveData::Initialize();
    ::Common::HapticHelper::Init();
    ::Common::HapticHelper::SetHapticStatus(GlobalSaveData::IsHapticEnabled);
}

// There is no check for an unchanged state: asking for the current one again still logs and
// dispatches, with both values equal.
void AppManager::ChangeCurrentAppState(AppState newAppState) {
    previousAppState_ = currentAppState_;
    currentAppState_ = newAppState;
    AppLog::Info(fmt::format("App state changed: {} -> {}", Engine::ToString(previousAppState_),
                             Engine::ToString(currentAppState_)),
                 "ChangeCurrentAppState");
    // Both fields are already updated here, so a listener that reads the manager's state sees the
    // new one.
    Signals::Get<::Common::AppStateChanged>().Dispatch(previousAppState_, currentAppState_);
}

void AppManager::LoadingFinished() {
    Engine::Application::SetTargetFrameRate(RemoteConfigNS::RemoteConfig::TargetFrameRate);
    // Comes before the signals and the session start below, because a level may start at once and
    // needs its managers ready.
    InitializeManagers();
    if (auto* remote = Sdk::DaduzidozURE::RemoteConfig())
        remote->SetLoadingCompleted();
    else
        AppLog::Error("The SDK's remote configuration is missing; the remote values are not frozen", "LoadingFinished");
    // Dispatched even when the SDK's configuration is missing, so listeners that wait for it are
    // not held up.
    Signals::Get<::Common::RemoteConfigFetched>().Dispatch();
    if (dynamicSettings_ != nullptr) dynamicSettings_->Initialize(RemoteConfigNS::RemoteConfig::PerformanceMinFPS, 0.0f);
    // The grant precedes the session start, so a level opened directly already sees the starting
    // gold and hints.
    GiveStartingItems();
    OnSessionStarted();
    HandleUnsentFinishFailDataEvent();
}

void AppManager::InitializeManagers() {
    const std::vector<IManager*> managers = CollectManagers();
    auto* gameplay = TryGetManager<Gameplay::GameplayManager>();
    if (gameplay == nullptr) {
        AppLog::Error("Gameplay Manager could not be found!", "InitializeManagers");
        // Leaving here means no manager is initialised, the flag below is not set and
        // AllManagersInitialized is not dispatched. LoadingFinished still carries on with its
        // remaining steps.
        return;
    }
    // Runs one step over the managers with the gameplay manager held back to the end. For a list
    // of A, gameplay, B the order is A, B, gameplay.
    const auto othersThen = [&](auto pass) {
        for (IManager* manager : managers)
            if (dynamic_cast<Gameplay::GameplayManager*>(manager) == nullptr) pass(*manager);
        pass(*static_cast<IManager*>(gameplay));
    };
    // Two full passes rather than two calls per manager: each one has seen the remote values
    // before the first Initialize runs, so an Initialize may rely on another manager's loaded
    // settings.
    othersThen([](IManager& manager) { manager.OnRemoteConfigLoaded(); });
    othersThen([](IManager& manager) { manager.Initialize(); });
    // Runs after both passes, when the other managers, gameplay included, are initialised.
    if (collectionManager != nullptr) collectionManager->LateInitialize();
    // Set before the dispatch, so that a listener which checks the flag finds it true.
    isAllManagersInitialized_ = true;
    Signals::Get<::Common::AllManagersInitialized>().Dispatch();
}

void AppManager::GiveStartingItems() {
    if (GlobalSaveData::IsStartingItemsGiven) return;
    // Set before the amounts are looked at, so the grant is spent even when both are zero or less.
    GlobalSaveData::IsStartingItemsGiven = true;
    // The amount replaces the stored gold and is not added to it; zero or a negative number leaves
    // the stored gold as it is. Hints below follow the same rule.
    if (const int32_t coins = RevovaZevuvi::RevovaZevuviRemoteConfig::InitialStartingCoin; coins > 0)
        GlobalSaveData::Gold = Items::GoldItem(coins);
    if (const int32_t hints = RevovaZevuvi::HintSystem::HintRemoteConfig::StartingHintAmount; hints > 0)
        GlobalSaveData::Hint = Items::HintItem(hints);
}

void AppManager::OnSessionStarted() {
    const auto startLevel = [this] {
        OnRequestGameplayStartAction(std::make_shared<GameplayStartActionData>(
            Gameplay::GameplayStartActionDetail::start_app_open, Gameplay::GameplayStartType::Start,
            LevelSystem::LevelBaseType::Default));
    };
    if (GlobalSaveData::IsFirstSession) {
        // Cleared whichever way the session then goes. With direct gameplay off, a first session
        // falls through to the checks below and can still start a level when a tutorial is
        // available.
        GlobalSaveData::IsFirstSession = false;
        if (RemoteConfigNS::RemoteConfig::FirstSessionDirectGameplay) return startLevel();
    }
    if (RemoteConfigNS::RemoteConfig::AllSessionsDirectGameplay ||
        RevovaZevuvi::TutorialSystem::TutorialManager::TutorialAvailable())
        return startLevel();
    // Reached only when none of the direct routes applied; a started level sets the Gameplay state
    // in OnRequestGameplayStartAction instead.
    ChangeCurrentAppState(AppState::Menu);
}

void AppManager::HandleUnsentFinishFailDataEvent() {
    // Looks at the saved status after the session has started and asks for a wrap-up only when it
    // is PreFailed.
    if (GlobalSaveData::CurrentLevelFinishStatus() == LevelSystem::LevelFinishStatus::PreFailed)
        Signals::Get<::Common::RequestLevelWrapUp>().Dispatch();
}

void AppManager::OnRequestGameplayStartAction(std::shared_ptr<GameplayStartActionData> data) {
    if (gameplayManager == nullptr) {
        AppLog::Error("Gameplay Manager could not be found!", "OnRequestGameplayStartAction");
        return;
    }
    // Read before the move below, after which the pointer may be empty.
    const bool isContinue = data->StartType() == Gameplay::GameplayStartType::Continue;
    gameplayManager->OnGameplayStartAction(std::move(data));
    // A continue resumes the level in progress, so neither the finished flag nor the app state
    // changes.
    if (isContinue) return;
    // From here the level counts as open. If the run ends with the flag still false,
    // TakeActionIfGameIsClosedOrCrashedOnGameplay finds it at the next Start.
    GlobalSaveData::SetIsGameplayFinished(false);
    ChangeCurrentAppState(AppState::Gameplay);
}

void AppManager::OnRequestGameplayFinishAction(std::shared_ptr<Gameplay::GameplayFinishActionData> data) {
    // Only logs the request. The text is built before AppLog checks its level, so data must not be
    // null even when Info lines are switched off.
    AppLog::Info(fmt::format("Gameplay finish requested: {}", Engine::ToString(data->ActionDetail())),
                 "OnRequestGameplayFinishAction");
}

void AppManager::OnRequestGameplayHomeAction(std::shared_ptr<Gameplay::GameplayHomeActionData> data) {
    // As with the finish request, data is dereferenced at each log level and must not be null.
    AppLog::Info(fmt::format("Gameplay home requested: {}", Engine::ToString(data->ActionDetail())),
                 "OnRequestGameplayHomeAction");
}

void AppManager::TakeActionIfGameIsClosedOrCrashedOnGameplay() {
    // The life a quit level costs is taken once the lives manager exists.
    if (GlobalSaveData::IsGameplayFinished()) return;
    // Closes the interrupted level, so that the same one is not handled again at a later launch.
    GlobalSaveData::SetIsGameplayFinished(true);
    // Clears the mark left by the interrupted level through a reference, leaving the other health
    // values as they are.
    GlobalSaveData::Health.Ref().IsGameplayStartedWithUnlimitedHealth = false;
}

// Applies the switch to the haptic helper alone; the saved IsHapticEnabled, which Start reads, is
// not written here.
void AppManager::ActivateHaptic(bool isOn) { ::Common::HapticHelper::SetHapticStatus(isOn); }

void AppManager::OnApplicationQuit() {
    // Stores the full time, while SetDateRelated stores the bare date; the session count only asks
    // whether both fall on the same day.
    GlobalSaveData::LastPlayedDay = Sdk::Utilities::TimeManager::GetSystemTime();
    // Nothing saves after a quit: the day would be lost without this write.
    Sdk::SaveSystem::SaveManager::SaveClass<GlobalSaveData>(false);
    // Comes after the save, which still needs the data.
    GlobalSaveData::Destroy();
}

void AppManager::OnDestroy() {
    // Removes the listeners of all signals, not just the ones added here. Done first, so that no
    // signal reaches this object or the resources released below.
    Signals::RemoveAll();
    SDKBinding::Analytics::PondmetricsEventHelper::Dispose();
    SDKBinding::Analytics::AnalyticsEventHelper::Dispose();
    ::Common::Localization::LocalizationHelper::Dispose();
    Common::GameResources::Dispose();
    // Pools go last, after the listeners and the other shared helpers have been released.
    PoolSystem::Pools::DisposeAll();
}

}  // namespace GameSystem::Managers
