/*
 * Puts one chosen platform behind the remote-configuration calls and passes its events on to the
 * rest of the SDK. The constructor picks the platform and attaches the handlers; later calls go
 * down to the platform, and its fetched, A/B data and store events come back up through the
 * Platform_ handlers. SetLoadingCompleted marks the end of loading once, on this manager and on
 * the platform. A delayed routine warns if that has not happened in time.
 */
#include "sdk/core/remoteconfig/RemoteConfigManager.h"

#include <utility>

#include "sdk/core/ModuleType.h"
#include "sdk/core/modules/PlatformChoice.h"
#include "sdk/core/notification/NotificationRemoteConfigs.h"
#include "sdk/core/remoteconfig/DummyRemoteConfigPlatform.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

RemoteConfigManager::RemoteConfigManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                                         StoreInfoReceiver purchaseManagerUpdateStoreInfo)
    : ManagerBase(monoHandler, std::move(settings)),
      purchaseManagerUpdateStoreInfo_(std::move(purchaseManagerUpdateStoreInfo)) {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = 0.0f;
    // The quiet-hour keys default to the settings' values.
    if (Settings) Notification::NotificationRemoteConfigs::TakeDefaults(Settings->notificationPeriodTime);

    // The parameter `settings` was moved into the base, so the member Settings is what is passed
    // here.
    platform_ = ChoosePlatform<RemoteConfigPlatformBase, DummyRemoteConfigPlatform>(ModuleType::RemoteConfig,
                                                                                   monoHandler, Settings);
    // Attached before Initialize can run, because a platform may report its fetch from inside that
    // call. The stand-by platform does so when it is already ready to fetch.
    platform_->OnRemoteFetched.Add(this, &RemoteConfigManager::Platform_OnRemoteFetched);
    platform_->OnUserABDataUpdated.Add(this, &RemoteConfigManager::Platform_OnUserABDataUpdated);
    platform_->OnStoreInfoUpdated.Add(this, &RemoteConfigManager::Platform_OnStoreInfoUpdated);
    SDKLog::Info("Remote Config Manager created.", "RemoteConfigManager");
    // The handle is kept so that the destructor can stop the routine.
    if (auto* mono = MonoHandler.Get()) loadingCompletedCheck_ = mono->StartRoutine(LoadingCompletedCheck());
}

RemoteConfigManager::~RemoteConfigManager() {
    // The check runs on the facade's component, which may outlive this manager.
    if (auto* mono = MonoHandler.Get()) mono->StopRoutine(loadingCompletedCheck_);
}

// Reads this manager's members after the wait, so it must not resume once the manager is gone; the
// destructor stops it for that reason.
Engine::Routine RemoteConfigManager::LoadingCompletedCheck() {
    co_await Engine::Wait::Seconds(kLoadingCompletedCheckSeconds);
    if (!IsLoadingCompleted) SDKLog::Warning("Loading completed flag not set for Remote Config Manager!", "LoadingCompletedCheck");
}

void RemoteConfigManager::SetLoadingCompleted() {
    if (IsLoadingCompleted) {
        // The freeze happens once; a second call must not run the loaded handlers again.
        SDKLog::Warning("Loading was already completed for Remote Config Manager.", "SetLoadingCompleted");
        return;
    }
    // Both flags are set before the handlers run. A handler therefore finds loading completed on
    // the manager and the platform alike, and one that calls SetLoadingCompleted again ends in the
    // branch above instead of recursing.
    IsLoadingCompleted = true;
    platform_->IsLoadingCompleted = true;
    OnLoadingCompleted.Invoke();
}

void RemoteConfigManager::SetUserProperties(bool isFirstSession, int64_t firstSessionTime,
                                            const std::string& lastExperimentID) {
    // The first-session facts reach the platform by this route; Initialize leaves its own
    // first-session arguments unused.
    platform_->SetUserProperties(isFirstSession, firstSessionTime, lastExperimentID);
}

void RemoteConfigManager::SetIsReadyToFetch(std::string_view conversionDataKey) {
    platform_->SetIsReadyToFetch(conversionDataKey);
}

void RemoteConfigManager::RefetchRemoteConfig(std::function<void(bool)> onComplete) {
    // The check reads the platform's own flag, so a refetch is passed on only after a first fetch
    // has been recorded there.
    if (!platform_->IsRemoteFetched) {
        SDKLog::Error("To make refetch remote config, remote config must be fetched.", "RefetchRemoteConfig");
        return;
    }
    platform_->RefetchRemoteConfig(std::move(onComplete));
}

void RemoteConfigManager::TrySetValueFromRemote(const std::string& key) { platform_->TrySetValueFromRemote(key); }

void RemoteConfigManager::TrySetValue(const std::string& key, const Engine::Json& value) {
    platform_->TrySetValue(key, value);
}

bool RemoteConfigManager::TryGetValue(const std::string& key, const Engine::Json& defaultValue, Engine::Json& value) {
    return platform_->TryGetValue(key, defaultValue, value);
}

// Hands on the consent status alone. The platform may report a fetch before this returns, so
// listeners of OnRemoteFetched should be attached beforehand.
void RemoteConfigManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool, Engine::DateTime) {
    SDKLog::Info("Initializing Remote Config Manager.", "Initialize");
    platform_->Initialize(consentStatus);
}

void RemoteConfigManager::OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    platform_->DataSharableChanged(consentStatus);
}

void RemoteConfigManager::OnDestroy() { platform_->OnDestroy(); }

void RemoteConfigManager::Platform_OnRemoteFetched(bool isInLoading, float fetchTime) {
    // A mismatch is logged but does not stop the event, so listeners waiting for the fetch still
    // hear of it.
    if (!platform_->IsRemoteFetched) {
        SDKLog::Error("IsRemoteFecthed must be true after OnRemoteFetched event.", "RemoteConfigPlatform_OnRemoteFetched");
    }
    SDKLog::Info("Remote config fetched.", "RemoteConfigPlatform_OnRemoteFetched");
    OnRemoteFetched.Invoke(isInLoading, fetchTime);
}

void RemoteConfigManager::Platform_OnUserABDataUpdated() {
    SDKLog::Info("Updated UserABData at RemoteConfigManager from remote config platform!",
                 "RemoteConfigPlatform_OnUserABDataUpdated");
    OnUserABDataUpdated.Invoke();
}

void RemoteConfigManager::Platform_OnStoreInfoUpdated(const Engine::Json& layout, const std::string& keys,
                                                      StoreInfoSource source) {
    // The receiver is optional, and calling an empty std::function would throw. The layout, keys
    // and source are passed on unchanged.
    if (purchaseManagerUpdateStoreInfo_) purchaseManagerUpdateStoreInfo_(layout, keys, source);
}

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
