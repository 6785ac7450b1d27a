/*
 * Ties the backend platform picked at construction to the purchase and push managers, and turns
 * the platform's events into the manager's own. Store info goes from the platform to iapManager_;
 * a push token goes from notificationManager_ to the platform, both when it arrives and again when
 * the platform finishes initialising. The lifecycle calls are passed straight to the platform,
 * which does the actual work.
 */
#include "sdk/core/backend/BackendServiceManager.h"

#include <utility>

#include "engine/log/Log.h"
#include "sdk/core/backend/DummyBackendServicePlatform.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/modules/PlatformChoice.h"
#include "sdk/core/notification/NotificationManager.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::BackendService {

// ChoosePlatform reads the inherited Settings rather than the argument, which std::move has
// already handed to the base. InitializeTime and InitializeDelay are assigned in the body because
// an initialiser list cannot name inherited members.
BackendServiceManager::BackendServiceManager(Engine::Component* monoHandler,
                                             std::shared_ptr<Core::Settings> settings,
                                             IAP::IAPManager* iapManager,
                                             Notification::NotificationManager* notificationManager)
    : ManagerBase(monoHandler, std::move(settings)),
      platform_(ChoosePlatform<BackendServicePlatformBase, DummyBackendServicePlatform>(
          ModuleType::BackendService, monoHandler, Settings)),
      iapManager_(iapManager),
      notificationManager_(notificationManager) {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = 0.0f;
    // The relays capture this and need no removal, since platform_ is owned here and dies with the
    // manager.
    platform_->OnUserDataUpdated.Add(this, "relay",
                                     [this](const UserData& data) { OnUserDataUpdated.Invoke(data); });
    platform_->OnConnected.Add(this, "relay", [this](const std::string& url, bool isNewUser, bool isAdmin) {
        OnConnected.Invoke(url, isNewUser, isAdmin);
    });
    platform_->OnSocialNetworkFriendsFed.Add(this, "relay", [this] { OnSocialNetworkFriendsFed.Invoke(); });
    platform_->OnInitializeFinished.Add(this, &BackendServiceManager::Platform_OnInitializeFinished);
    platform_->OnStoreInfoUpdated.Add(this, &BackendServiceManager::Platform_OnStoreInfoUpdated);
    if (notificationManager_ != nullptr)
        notificationManager_->OnTokenReceived.Add(this, &BackendServiceManager::Notification_OnTokenReceived);
    SDKLog::Info("Backend Service Manager created.", "BackendServiceManager");
}

// The notification manager is not owned and may live on, so the handler is taken off it; it must
// still exist at this point.
BackendServiceManager::~BackendServiceManager() {
    if (notificationManager_ != nullptr)
        notificationManager_->OnTokenReceived.Remove(this,
                                                     &BackendServiceManager::Notification_OnTokenReceived);
}

void BackendServiceManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                       Engine::DateTime) {
    SDKLog::Info("Initializing Backend Service Manager.", "Initialize");
    platform_->Initialize(consentStatus);
}

void BackendServiceManager::ForceInitialize() {
    SDKLog::Info("Forced Initializing Backend Service Manager.", "ForceInitialize");
    platform_->ForceInitialize();
}

// Asks for the current token because one received earlier raises no new event now. The same token
// may thus reach SetMessagingId twice, once on arrival and once here, and listeners of
// OnInitialized run before this second send.
void BackendServiceManager::Platform_OnInitializeFinished() {
    OnInitialized.Invoke();
    if (notificationManager_ != nullptr)
        Notification_OnTokenReceived(notificationManager_->RegistrationToken());
}

void BackendServiceManager::Platform_OnStoreInfoUpdated(const Engine::Json& storeInfo) {
    if (iapManager_ != nullptr)
        iapManager_->UpdateStoreInfo(storeInfo, std::string(), StoreInfoSource::KelmwickBackend);
}

// Both token paths end here, so this one test keeps an empty id from the platform; with no push
// module, finishing initialisation leads only to the warning.
void BackendServiceManager::Notification_OnTokenReceived(const std::string& token) {
    if (token.empty()) {
        Engine::Log::Warning("Failed to send messaging id because of registration token is empty!");
        return;
    }
    platform_->SetMessagingId(token);
}

void BackendServiceManager::OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    platform_->DataSharableChanged(consentStatus);
}

void BackendServiceManager::OnApplicationFocus(bool focused, bool) {
    platform_->OnApplicationFocus(focused);
}

void BackendServiceManager::OnNetworkReachabilityChanged(Engine::NetworkReachability oldValue,
                                                         Engine::NetworkReachability newValue) {
    platform_->OnNetworkReachabilityChanged(oldValue, newValue);
}

void BackendServiceManager::OnDestroy() {
    platform_->OnDestroy();
}

}  // namespace Kelmwick::DaduzidozURE::Core::BackendService
