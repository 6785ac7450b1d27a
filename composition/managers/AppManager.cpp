/*
 * Carries the application from creation to teardown. Awake fills the manager registry and connects
 * the signals, Start announces Loading and settles a level that was cut off, and LoadingFinished
 * runs the manager passes and then opens a level or the menu. From then on gameplay requests
 * arrive as signals, are forwarded to the gameplay manager and, for starts and returns home, end
 * in a state change. The saved gameplay-finished flag links two runs: it is cleared when a level
 * starts, set on finish or home, and if still false at the next Start it costs a life.
 */
#include "composition/managers/AppManager.h"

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
#include "core/data/DiffInfo.h"
#include "core/signals/catalogue/AdSignals.h"
#include "features/signals/CollectionSignals.h"
#include "features/signals/DailyTaskSignals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "features/signals/ProgressiveEventSignals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "ui/signals/ScreenSignals.h"
#include "core/signals/catalogue/SettingsSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "core/time/TimeManagerHelper.h"
#include "gameplay/settings/GameResources.h"
#include "engine/debug/DebugConsole.h"
#include "engine/loop/Application.h"
#include "engine/numbers/CheckedMath.h"
#include "engine/objects/GameObject.h"
#include "engine/reflect/TypeName.h"
#include "engine/time/Time.h"
#include "features/collections/CollectionManager.h"
#include "features/progress/RevovaZevuviReward.h"
#include "core/data/gameplay/GameplayFinishActionData.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "core/items/PlayerHealth.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/lives/PlayerHealthManager.h"
#include "gameplay/manager/GameplayManager.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "sdk/binding/ads/AdManager.h"
#include "sdk/binding/analytics/AnalyticsEventHelper.h"
#include "ui/analytics/PondmetricsEventHelper.h"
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

// The reason attached to the life a retry costs. An interrupted level uses a different pair, so
// listeners can tell the two losses apart.
std::shared_ptr<Data::DiffInfo> LevelFailedDiff() {
    return std::make_shared<Data::DiffInfo>(Enum::DiffReason::level_fail, Enum::DiffReasonAction::level_end_failed);
}

}  // namespace

// The instance is set before the registration, which can throw, so Instance() already answers when
// creation stops halfway. Listeners come after it, so an object with a broken registry receives no
// requests.
void AppManager::Awake() {
    instance_ = this;
    dynamicSettings_ = GetComponent<Kelmwick::Utility::GenericUtilities::DynamicSettings>();
    // A duplicate manager throws here and leaves the rest of the creation undone.
    RegisterManagers();
    AddListeners();
    Subscribe(Engine::DebugConsole::OnPanelVisibilityChanged(), &AppManager::OnDebugPanelVisibilityChanged);
    SetDateRelated();
    AppLog::SetLogLevel(static_cast<::Common::LogLevel>(Sdk::SDKLog::LogLevel()), false);
}

void AppManager::RegisterManagers() {
    // typeid of the dereferenced pointer gives the object's run-time class, so a derived manager
    // is filed under its own class and a lookup by its base class does not find it.
    for (IManager* manager : CollectManagers()) {
        // emplace leaves an existing entry alone and returns it. Its key equals the rejected one,
        // so the message names the right class.
        const auto [entry, added] = managers_.emplace(std::type_index(typeid(*manager)), manager);
        if (!added)
            throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {}",
                                                    Engine::DemangledTypeName(entry->first)));
    }
}

// Searches the hierarchy anew on each call: once for the registry and once for the start-up
// passes.
std::vector<IManager*> AppManager::CollectManagers() const {
    return GetGameObject()->GetComponentsInChildren<IManager>();
}

// Economy signals go straight to the economy_ member, the routing and haptic ones to this object.
// Both are bound by plain pointer, so the listeners must be gone before this object is; OnDestroy
// clears them.
void AppManager::AddListeners() {
    // Never removed here: they go with Signals::RemoveAll when the game scene goes away.
    Signals::Get<::Common::NonConsumableEarned>().AddListener(&economy_, &EconomyRequestHandler::OnNonConsumableEarned);
    Signals::Get<::Common::ConsumableEarned>().AddListener(&economy_, &EconomyRequestHandler::OnConsumableEarned);
    Signals::Get<::Common::ConsumableConsumed>().AddListener(&economy_, &EconomyRequestHandler::OnConsumableConsumed);
    Signals::Get<::Common::ProgressEarned>().AddListener(&economy_, &EconomyRequestHandler::OnProgressEarned);
    Signals::Get<::Common::CurrentProgressiveEventGameData>().AddListener(
        &economy_, &EconomyRequestHandler::OnCurrentProgressiveEventGameData);
    Signals::Get<Gameplay::GameplayFinished>().AddListener(&economy_, &EconomyRequestHandler::OnGameplayFinished);
    Signals::Get<::Common::ChangeHapticState>().AddListener(this, &AppManager::ActivateHaptic);
    Signals::Get<::Common::RequestGameplayStartAction>().AddListener(this, &AppManager::OnRequestGameplayStartAction);
    Signals::Get<::Common::RequestGameplayFinishAction>().AddListener(this, &AppManager::OnRequestGameplayFinishAction);
    Signals::Get<::Common::RequestGameplayHomeAction>().AddListener(this, &AppManager::OnRequestGameplayHomeAction);
    Signals::Get<::Common::RewardDoubleClaimed>().AddListener(&economy_, &EconomyRequestHandler::OnRewardDoubleClaimed);
    Signals::Get<::Common::CollectionInfoAnimationCompleted>().AddListener(
        this, &AppManager::OnCollectionInfoAnimationCompleted);
}

void AppManager::OnDebugPanelVisibilityChanged(bool visible) {
    // Set ahead of the null check, so game time stops and resumes without an ad manager too.
    // Closing the panel sets the scale to 1, whatever it was before.
    Engine::Time::SetTimeScale(visible ? 0.0f : 1.0f);
    auto* ads = SDKBinding::Ads::AdManager::Instance();
    if (ads == nullptr) return;
    if (visible)
        ads->GetBannerAdController().ForceHideBanner();
    else
        ads->GetBannerAdController().ForceCheckBanner();
}

// Counts the sessions of a day from 0: the first start of a day stores 0, the second 1. The first
// open date is written while it still holds MinValue and is kept afterwards.
void AppManager::SetDateRelated() {
    if (GlobalSaveData::FirstOpenDate.Get() == Engine::DateTime::MinValue)
        GlobalSaveData::FirstOpenDate = Sdk::Utilities::TimeManager::GetUtcTime();
    const Engine::DateTime now = Sdk::Utilities::TimeManager::GetSystemTime();
    // The sum is made in 64 bits and then clamped, so a counter at 2147483647 stays there instead
    // of overflowing.
    GlobalSaveData::NthSessionOfTheDay = ::Common::TimeManagerHelper::IsInSameDay(GlobalSaveData::LastPlayedDay, now)
                                             ? Engine::Numbers::SaturatingToInt32(
                                                   static_cast<int64_t>(GlobalSaveData::NthSessionOfTheDay.Get()) + 1)
                                             : 0;
    // Must follow the comparison above, which needs the day of the previous session; written
    // earlier, each start would look like the same day.
    GlobalSaveData::LastPlayedDay = now.Date();
}

void AppManager::Start() {
    ::Common::Localization::LocalizationHelper::Initialize();
    ChangeCurrentAppState(AppState::Loading);
    if (auto* dayClock = ::Common::TimeManagerHelper::Instance())
        dayClock->StartMidnightTimer();
    else
        AppLog::Error("The day clock is missing: Midnight is not announced", "Start");
    // Takes the life through a signal, so it relies on the economy listener that Awake has added.
    TakeActionIfGameIsClosedOrCrashedOnGameplay();
    GlobalSaveData::Initialize();
    ::Common::HapticHelper::Init();
    ::Common::HapticHelper::SetHapticStatus(GlobalSaveData::IsHapticEnabled);
}

// Both fields are updated before the dispatch, so a listener that reads the current state sees the
// new one. A repeated state is not filtered out: Menu to Menu leaves Menu in both fields.
void AppManager::ChangeCurrentAppState(AppState newAppState) {
    previousAppState_ = currentAppState_;
    currentAppState_ = newAppState;
    AppLog::Info(fmt::format("App state changed: {} -> {}", Engine::ToString(previousAppState_),
                             Engine::ToString(currentAppState_)),
                 "ChangeCurrentAppState");
    Signals::Get<::Common::AppStateChanged>().Dispatch(previousAppState_, currentAppState_);
}

// The order matters: the managers get their remote values and are initialised before the values
// are frozen, and the starting items are granted before the session starts, so a level that opens
// at once already finds them. A missing remote configuration or DynamicSettings component does not
// stop the rest.
void AppManager::LoadingFinished() {
    Engine::Application::SetTargetFrameRate(RemoteConfigNS::RemoteConfig::TargetFrameRate);
    InitializeManagers();
    if (auto* remote = Sdk::DaduzidozURE::RemoteConfig())
        remote->SetLoadingCompleted();
    else
        AppLog::Error("The SDK's remote configuration is missing; the remote values are not frozen", "LoadingFinished");
    Signals::Get<::Common::RemoteConfigFetched>().Dispatch();
    if (dynamicSettings_ != nullptr) dynamicSettings_->Initialize(RemoteConfigNS::RemoteConfig::PerformanceMinFPS, 0.0f);
    GiveStartingItems();
    OnSessionStarted();
    HandleUnsentFinishFailDataEvent();
}

// Without a registered gameplay manager no pass runs, the initialised flag stays false and
// AllManagersInitialized is not sent, yet LoadingFinished carries on.
void AppManager::InitializeManagers() {
    const std::vector<IManager*> managers = CollectManagers();
    // Taken from the registry by exact class, not from the gameplayManager reference; the two may
    // be different objects.
    auto* gameplay = TryGetManager<Gameplay::GameplayManager>();
    if (gameplay == nullptr) {
        AppLog::Error("Gameplay Manager could not be found!", "InitializeManagers");
        return;
    }
    // Runs one pass over the other managers and then over the registered gameplay manager. The
    // dynamic_cast also matches derived classes, so a second gameplay manager of a derived class
    // is left out of the passes.
    const auto othersThen = [&](auto pass) {
        for (IManager* manager : managers)
            if (dynamic_cast<Gameplay::GameplayManager*>(manager) == nullptr) pass(*manager);
        pass(*static_cast<IManager*>(gameplay));
    };
    // Two full passes, not two calls per manager: once the first Initialize runs, the collected
    // managers have all had their remote values and may rely on each other's.
    othersThen([](IManager& manager) { manager.OnRemoteConfigLoaded(); });
    othersThen([](IManager& manager) { manager.Initialize(); });
    if (collectionManager != nullptr) collectionManager->LateInitialize();
    // Raised before the dispatch, so listeners of the signal already read true.
    isAllManagersInitialized_ = true;
    Signals::Get<::Common::AllManagersInitialized>().Dispatch();
}

// Assigns the items instead of adding to them: a setting of 200 coins makes the balance exactly
// 200. A setting of 0 or less leaves the saved item untouched. The saved flag keeps later runs
// from resetting what the player has earned.
void AppManager::GiveStartingItems() {
    if (GlobalSaveData::IsStartingItemsGiven) return;
    GlobalSaveData::IsStartingItemsGiven = true;
    if (const int32_t coins = RevovaZevuvi::RevovaZevuviRemoteConfig::InitialStartingCoin; coins > 0)
        GlobalSaveData::Gold = Items::GoldItem(coins);
    if (const int32_t hints = RevovaZevuvi::HintSystem::HintRemoteConfig::StartingHintAmount; hints > 0)
        GlobalSaveData::Hint = Items::HintItem(hints);
}

void AppManager::OnSessionStarted() {
    const auto startLevel = [this] {
        // Called directly, not through the bus: a failing level system would otherwise escape the
        // start-up and leave the player in Loading.
        try {
            OnRequestGameplayStartAction(std::make_shared<GameplayStartActionData>(
                Gameplay::GameplayStartActionDetail::start_app_open, Gameplay::GameplayStartType::Start,
                LevelSystem::LevelBaseType::Default));
        } catch (const std::exception& e) {
            AppLog::Error(fmt::format("The session's level could not start, the menu opens: {0}", e.what()),
                          "OnSessionStarted");
            ChangeCurrentAppState(AppState::Menu);
        }
    };
    // The mark is cleared whichever way the session goes. With the first-session switch off,
    // control falls through to the checks below, so an available tutorial still opens a level.
    if (GlobalSaveData::IsFirstSession) {
        GlobalSaveData::IsFirstSession = false;
        if (RemoteConfigNS::RemoteConfig::FirstSessionDirectGameplay) return startLevel();
    }
    if (RemoteConfigNS::RemoteConfig::AllSessionsDirectGameplay ||
        RevovaZevuvi::TutorialSystem::TutorialManager::TutorialAvailable())
        return startLevel();
    ChangeCurrentAppState(AppState::Menu);
}

// Comes last in the start-up, so listeners that managers add during their passes are in place when
// the wrap-up is requested.
void AppManager::HandleUnsentFinishFailDataEvent() {
    if (GlobalSaveData::CurrentLevelFinishStatus() == LevelSystem::LevelFinishStatus::PreFailed)
        Signals::Get<::Common::RequestLevelWrapUp>().Dispatch();
}

// Not a pure query: it records whether the level runs on unlimited lives. With lives off, or when
// it refuses, that mark keeps its old value.
bool AppManager::CanStartGameplay() {
    if (!Items::PlayerHealthRemoteConfigs::IsPlayerHealthActive) return true;
    Items::PlayerHealth& lives = GlobalSaveData::Health.Ref();
    // Checked before the count, so 0 lives with unlimited time left still pass. A remainder below
    // 1 counts as run out.
    if (PlayerHealthManager::UnlimitedRemainingTime() >= 1) {
        lives.IsGameplayStartedWithUnlimitedHealth = true;
        return true;
    }
    if (lives.Amount() < 1) return false;
    lives.IsGameplayStartedWithUnlimitedHealth = false;
    return true;
}

void AppManager::OnRequestGameplayStartAction(std::shared_ptr<GameplayStartActionData> data) {
    if (!data) throw std::invalid_argument("A gameplay start request needs its action data");
    if (!CanStartGameplay()) {
        Signals::Get<::Common::PlayerNoHealth>().Dispatch();
        return;
    }
    // Read now because data is moved away when it is forwarded, and the type is needed after that.
    const Gameplay::GameplayStartType startType = data->StartType();
    if (startType == Gameplay::GameplayStartType::Next) Signals::Get<::Common::InstantRunRewards>().Dispatch();
    // Costs nothing while lives are off.
    if (startType == Gameplay::GameplayStartType::Retry) PlayerHealthManager::ConsumeSingleHealth(LevelFailedDiff());
    if (gameplayManager == nullptr) {
        AppLog::Error("Gameplay Manager could not be found!", "OnRequestGameplayStartAction");
        return;
    }
    gameplayManager->OnGameplayStartAction(std::move(data));
    // A continue resumes the level in the state it never left.
    if (startType == Gameplay::GameplayStartType::Continue) return;
    // Reached only once the gameplay manager has accepted the request. If it throws, the flag
    // keeps its value and the next run does not charge a life for a level that never began.
    GlobalSaveData::SetIsGameplayFinished(false);
    ChangeCurrentAppState(AppState::Gameplay);
}

// Leaves the application state in Gameplay; the menu comes with the home request.
void AppManager::OnRequestGameplayFinishAction(std::shared_ptr<Gameplay::GameplayFinishActionData> data) {
    GlobalSaveData::SetIsGameplayFinished(true);
    RequiredGameplayManager().OnGameplayFinishAction(std::move(data));
}

void AppManager::OnRequestGameplayHomeAction(std::shared_ptr<Gameplay::GameplayHomeActionData> data) {
    if (!data) throw std::invalid_argument("A gameplay home request needs its action data");
    // Read before data is moved into the gameplay manager, as the steps below depend on it.
    const bool isSuccess = data->IsSuccess();
    GlobalSaveData::SetIsGameplayFinished(true);
    Gameplay::GameplayManager& gameplay = RequiredGameplayManager();
    gameplay.OnGameplayHomeAction(std::move(data));
    if (isSuccess) Signals::Get<::Common::EnqueueRunRewards>().Dispatch();
    ChangeCurrentAppState(AppState::Menu);
    Signals::Get<::Common::ReturnToMainMenu>().Dispatch(isSuccess);
    // The level item counts from 1 and was already raised after a win: the level just played is the
    // 0-based index level - 2.
    const int32_t playedIndex = Engine::Numbers::SaturatingToInt32(GlobalSaveData::Level->Amount() - 2);
    // A win that leaves the level item at 5 gives index 3 and shows the previous level's
    // difficulty. Where the played index lies in the loop, and after a loss, the current level's
    // is shown.
    DispatchDifficultyVisual(isSuccess && !gameplay.IsLevelIndexLooped(playedIndex));
    if (isSuccess) Signals::Get<::Common::NotificationPermissionRequest>().Dispatch();
}

// After a win the menu may still show the previous level's difficulty; this brings it to the
// current level's.
void AppManager::OnCollectionInfoAnimationCompleted() { DispatchDifficultyVisual(false); }

void AppManager::DispatchDifficultyVisual(bool showPreviousLevel) {
    Gameplay::GameplayManager& gameplay = RequiredGameplayManager();
    const auto levelData = showPreviousLevel ? gameplay.GetPreviousLevelData() : gameplay.GetCurrentLevelData();
    if (!levelData) {
        AppLog::Error("No level data: the difficulty visuals stay as they are", "DifficultyVisualChanged");
        return;
    }
    Signals::Get<::UI::Common::DifficultyVisualChanged>().Dispatch(levelData->levelDifficulty);
}

// For the paths that cannot go on without the manager. The start request checks the reference
// itself and logs instead of throwing.
Gameplay::GameplayManager& AppManager::RequiredGameplayManager() const {
    if (gameplayManager == nullptr) throw std::logic_error("Gameplay Manager could not be found!");
    return *gameplayManager;
}

void AppManager::TakeActionIfGameIsClosedOrCrashedOnGameplay() {
    // False here means a level was started and neither finished nor left for the menu before the
    // last run ended.
    if (GlobalSaveData::IsGameplayFinished()) return;
    // The game stopped while a level ran: the level costs its life now (applied at once by the
    // economy's listener; nothing while lives are off).
    PlayerHealthManager::ConsumeSingleHealth(
        std::make_shared<Data::DiffInfo>(Enum::DiffReason::health, Enum::DiffReasonAction::in_game_quit));
    // Marks the interruption as paid for, so the following start does not take another life.
    GlobalSaveData::SetIsGameplayFinished(true);
    // The mark belonged to the interrupted level; with lives on, CanStartGameplay sets it afresh
    // for the next one that starts.
    GlobalSaveData::Health.Ref().IsGameplayStartedWithUnlimitedHealth = false;
}

void AppManager::ActivateHaptic(bool isOn) { ::Common::HapticHelper::SetHapticStatus(isOn); }

void AppManager::OnApplicationQuit() {
    // Covers a session that passes midnight: opened at 23:59 and quit at 00:01, it stores the new
    // day, so a start at 00:05 counts as that day's second session.
    GlobalSaveData::LastPlayedDay = Sdk::Utilities::TimeManager::GetSystemTime();
    // Nothing saves after a quit: the day would be lost without this write.
    Sdk::SaveSystem::SaveManager::SaveClass<GlobalSaveData>(false);
    // Must follow the save, which writes the values released here.
    GlobalSaveData::Destroy();
}

void AppManager::OnDestroy() {
    // Goes first, so a signal sent while the services below shut down reaches no listener of the
    // old scene.
    Signals::RemoveAll();
    SDKBinding::Analytics::PondmetricsEventHelper::Dispose();
    SDKBinding::Analytics::AnalyticsEventHelper::Dispose();
    ::Common::Localization::LocalizationHelper::Dispose();
    Common::GameResources::Dispose();
    PoolSystem::Pools::DisposeAll();
}

}  // namespace GameSystem::Managers
