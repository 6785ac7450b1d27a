/*
 * Drives the loading sequence and its bar along two tracks that run side by side. A chain of tasks
 * loads the scenes and moves percentage_, while the WaitForCompletion routine polls flags set by
 * signal and SDK listeners and ends in LoadingCompleted. Update only displays percentage_ and
 * creeps it upwards once the game scene is loaded. The SDK scene has to be up before
 * DoDaduzidozUREOperations, which starts that routine.
 */
#include "composition/boot/LoadingScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "composition/boot/GameScenes.h"
#include "composition/managers/GameReloader.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/core/Resettables.h"
#include "engine/log/ExceptionLog.h"
#include "engine/numbers/NumberFormat.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "sdk/binding/analytics/AnalyticsEventHelper.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/datacollection/DataCollectionManager.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "ui/analytics/PondmetricsEventHelper.h"
#include "ui/framework/AdvancedImage.h"
#include "ui/signals/ScreenSignals.h"

namespace Startup {

namespace {

using ::Common::AppLog;
using Engine::SceneManager;
using Kelmwick::DaduzidozURE::Core::DaduzidozURE;
using Vantor::Utils::Signals;

}  // namespace

// These values are static and outlive each loader, so a reset has to put them back explicitly. The
// member exists so that its initialiser registers the callback.
const bool LoadingScene::registered_ = Engine::Resettables::Register("Startup.LoadingScene", [] {
    percentage_ = 0.0f;
    startTime_ = 0.0f;
});

void LoadingScene::Awake() {
    if (canvas != nullptr) canvas->SetEnabled(true);
    // Has to be in place before the game scene loads: if the signal were missed, isUIInstantiated_
    // would stay false and WaitForCompletion would never finish.
    Subscribe(Signals::Get<UI::Common::AllUIInstancesCreated>(), &LoadingScene::OnAllUIInstancesCreated);
}

void LoadingScene::Start() {
    try {
        // A count of 1 is the boot scene alone and takes the full start. From 2 on the SDK scene
        // is taken to be loaded, and RestartGame does not load it again.
        if (SceneManager::SceneCount() >= 2)
            RestartGame().Forget();
        else
            StartStartup().Forget();
    } catch (const std::exception&) {
        Engine::LogCurrentException();
    }
}

void LoadingScene::OnDestroy() { lifetime_.Cancel(); }

void LoadingScene::StartAnalyticsHelpers() {
    SDKBinding::Analytics::PondmetricsEventHelper::Initialize();
    SDKBinding::Analytics::AnalyticsEventHelper::Initialize();
}

Engine::Task<> LoadingScene::StartStartup() {
    percentage_ = 0.0f;
    co_await Engine::Tasks::Delay(100, Engine::DelayTime::Realtime, lifetime_.Token());
    percentage_ = 10.0f;
    co_await LoadScene(sdkSceneIndex, Engine::LoadSceneMode::Additive, true, 10.0f, 30.0f);
    StartAnalyticsHelpers();
    DoDaduzidozUREOperations();
    co_await LoadGameScene();
}

Engine::Task<> LoadingScene::RestartGame() {
    percentage_ = 10.0f;
    // The reset before a restart removed the helpers' listeners.
    StartAnalyticsHelpers();
    DoDaduzidozUREOperations();
    co_await LoadGameScene();
}

Engine::Task<> LoadingScene::ReloadGameScene() {
    // Both flags describe the scene about to be unloaded. Clearing them first also stops the
    // creeping bar until the new scene is in. This path starts no WaitForCompletion of its own.
    isGameSceneLoaded_ = false;
    isUIInstantiated_ = false;
    // Taken before the wait: the loader may be gone when it ends.
    const Engine::CancellationToken lifetime = lifetime_.Token();
    co_await Utils::GameReloader::UnloadGameScene();
    lifetime.ThrowIfCancellationRequested();
    Subscribe(Signals::Get<UI::Common::AllUIInstancesCreated>(), &LoadingScene::OnAllUIInstancesCreated);
    StartAnalyticsHelpers();
    SceneManager::SetActiveScene(SceneManager::GetSceneByBuildIndex(GameScenes::kBootSceneIndex));
    co_await LoadGameScene();
}

Engine::Task<> LoadingScene::LoadGameScene() {
    co_await Engine::Tasks::NextFrame(lifetime_.Token());
    co_await LoadScene(gameSceneIndex, Engine::LoadSceneMode::Additive, true, 30.0f, 90.0f);
    isGameSceneLoaded_ = true;
}

Engine::Task<> LoadingScene::LoadScene(int buildIndex, Engine::LoadSceneMode mode, bool activate,
                                       float startPercentage, float endPercentage) {
    const auto operation = SceneManager::LoadSceneAsync(buildIndex, mode);
    while (!operation->IsDone()) {
        // A progress of 0.9 already counts as the full range. For the game scene (30 to 90), a
        // progress of 0.45 gives 0.45 / 0.9 = 0.5 and so 30 + 0.5 * 60 = 60.
        percentage_ = startPercentage + std::clamp(operation->Progress() / 0.9f, 0.0f, 1.0f) * (endPercentage - startPercentage);
        co_await Engine::Tasks::NextFrame(lifetime_.Token());
    }
    if (activate) SceneManager::SetActiveScene(SceneManager::GetSceneByBuildIndex(buildIndex));
}

void LoadingScene::DoDaduzidozUREOperations() {
    auto* consent = DaduzidozURE::DataCollectionManager();
    auto* remote = DaduzidozURE::RemoteConfig();
    if (consent == nullptr || remote == nullptr)
        throw std::runtime_error("The SDK has not started: its consent and remote-configuration managers are missing");
    // The current state is read as well as the events, so a consent check or fetch that ended
    // before these listeners existed still counts.
    isConsentFinished_ = consent->IsConsentCheckFinished();
    isRemoteFetched_ = remote->IsRemoteFetched();
    remoteFetched_ = Subscribe(remote->OnRemoteFetched, &LoadingScene::RemoteConfig_OnRemoteFetched);
    consentFinished_ = Subscribe(consent->OnConsentCheckFinished, &LoadingScene::DataCollectionManager_OnConsentCheckFinished);
    // Started before the callers load the game scene, so the minimum time runs alongside that load
    // and not after it.
    StartRoutine(WaitForCompletion());
}

bool LoadingScene::RemoteFetched() const {
    return isRemoteFetched_ || (!DaduzidozURE::IsFirstSession() && !DaduzidozURE::IsConnectedToInternet());
}

// The extended timer adds up only in frames where consent and the game scene are both ready, and
// the remote values are checked from the first such frame. With the defaults, a first session
// without a network that is ready by 2 s ends at about 2 + 8 = 10 s. Without consent or the
// screens it waits on with no time limit.
Engine::Routine LoadingScene::WaitForCompletion() {
    co_await Engine::Wait::Seconds(loadingDuration);
    float extendedTimer = 0.0f;
    while (true) {
        if (isConsentFinished_ && IsGameSceneReady()) {
            extendedTimer += Engine::Time::DeltaTime();
            if (extendedTimer >= extendedDuration || RemoteFetched()) {
                LoadingCompleted();
                co_return;
            }
        }
        co_await Engine::Wait::NextFrame();
    }
}

// Neither argument is used: any report from the SDK ends the wait for remote values.
void LoadingScene::RemoteConfig_OnRemoteFetched(bool, float) {
    isRemoteFetched_ = true;
    AppLog::TestFlight(fmt::format("remote fetched, App Time: {0} seconds", Engine::Time::UnscaledTime() - startTime_),
                       "RemoteConfig_OnRemoteFetched");
}

void LoadingScene::DataCollectionManager_OnConsentCheckFinished() {
    isConsentFinished_ = true;
    AppLog::TestFlight(
        fmt::format("consent check finished, App Time: {0} seconds", Engine::Time::UnscaledTime() - startTime_),
        "DataCollectionManager_OnConsentCheckFinished");
}

void LoadingScene::LoadingCompleted() {
    try {
        percentage_ = 100.0f;
        // The boot scene goes before its next Update: show the full bar now.
        ShowPercentage();
        AppLog::Info(fmt::format("Loading finished, bar at {}", percentageText != nullptr ? percentageText->Text() : "100%"),
                     "LoadingCompleted");
        // Listeners run while the boot scene is still loaded. An exception that reaches this
        // method skips the steps below, so the boot scene stays, and Exception() returns the
        // error.
        Signals::Get<::Common::LoadingFinished>().Dispatch();
        Unsubscribe(remoteFetched_);
        Unsubscribe(consentFinished_);
        SceneManager::UnloadSceneAsync(GameScenes::kBootSceneIndex);
    } catch (const std::exception&) {
        exception_ = std::current_exception();
        Engine::LogException(exception_);
    }
}

void LoadingScene::Update() {
    // Shown before it creeps, so a creep step becomes visible in the next frame.
    ShowPercentage();
    CreepPercentage();
}

void LoadingScene::ShowPercentage() {
    const float percentage = percentage_;
    const int whole = static_cast<int>(percentage);
    if (whole != prevUpdatePercentage_ && percentageText != nullptr)
        percentageText->SetText(Engine::Numbers::Format(static_cast<double>(percentage), "0") + "%");
    prevUpdatePercentage_ = whole;
    if (filledImage != nullptr) filledImage->SetFillAmount(percentage / 100.0f);
}

// Keeps the bar moving while only the screens, the minimum time or the remote values are awaited.
// The first step comes after more than 1 s, and each later one after a newly drawn pause. The
// integer range leaves out its upper bound, so a step is 1 or 2.
void LoadingScene::CreepPercentage() {
    if (!isGameSceneLoaded_ || !isConsentFinished_ || percentage_ >= 99.0f) return;
    loaderTimer_ += Engine::Time::DeltaTime();
    if (loaderTimer_ <= loaderCooldown_) return;
    loaderCooldown_ = Engine::Random::Range(1.0f, 3.0f);
    loaderTimer_ = 0.0f;
    percentage_ += static_cast<float>(Engine::Random::Range(1, 3));
}

}  // namespace Startup
