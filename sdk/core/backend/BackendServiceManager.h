/*
 * Gives callers one object that owns the backend platform and passes state reads and requests
 * straight to it. The inline forwards neither check that initialisation has finished nor keep
 * results, so those rules rest with the platform. Answers come back in two ways: through the
 * callback given with a request, or through the manager's events, which the constructor hooks to
 * the platform's events. The two other managers are borrowed by pointer and take part only in
 * passing on store info and push tokens.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "sdk/core/ManagerBase.h"
#include "sdk/core/backend/BackendServicePlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {
// Forward declarations are enough here because the header holds only pointers to the two managers;
// the .cpp includes their full types.
class IAPManager;
}
namespace Kelmwick::DaduzidozURE::Core::Notification {
class NotificationManager;
}

namespace Kelmwick::DaduzidozURE::Core::BackendService {

// The maker's game backend: runs on the backend module's platform, or on the stand-by platform when
// none is installed. Hands the backend's store layout to the purchase manager and the push token to
// the backend. The game reads IsAdmin, listens to OnInitialized and OnConnected, and cancels queries
// on a restart.
class BackendServiceManager final : public ManagerBase {
public:
    // Either manager may be null, which switches off its hand-over. Neither is owned, and a
    // non-null notification manager must outlive this object, whose destructor removes a handler
    // from it.
    BackendServiceManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                          IAP::IAPManager* iapManager,
                          Notification::NotificationManager* notificationManager);
    ~BackendServiceManager() override;

    // Carries no success flag and is raised when the platform reports that it has finished. That
    // can happen inside Initialize, so listeners belong here before the call.
    Engine::Event<> OnInitialized;
    Engine::Event<const UserData&> OnUserDataUpdated;
    // (server url, is new user, is admin)
    Engine::Event<const std::string&, bool, bool> OnConnected;
    Engine::Event<> OnSocialNetworkFriendsFed;

    bool IsInitialized() const { return platform_->IsInitialized; }
    // Returns a reference into the platform, so later changes show through it and it must not be
    // kept beyond the manager's life.
    const UserData& UserDataDictionary() const { return platform_->UserDataDictionary; }
    const UserData& BackendDataDictionary() const { return platform_->BackendDataDictionary; }
    bool IsAdmin() const { return platform_->IsAdmin(); }
    std::string AuthorizationToken() const { return platform_->AuthorizationToken(); }
    std::string Region() const { return platform_->Region(); }

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void ForceInitialize();
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnRemoteConfigLoaded() override {}
    // hasPauseReason stops here; the platform is told only whether the application has the focus.
    void OnApplicationFocus(bool focused, bool hasPauseReason) override;
    void OnNetworkReachabilityChanged(Engine::NetworkReachability oldValue,
                                      Engine::NetworkReachability newValue) override;
    void OnDestroy() override;

    // The game's restart calls it.
    void CancelAllQueries() { platform_->CancelAllQueries(); }

    void RequestIAPInfoUpdate() { platform_->RequestIAPInfoUpdate(); }
    void RequestAppendToBackendLogFile(const std::string& line) {
        platform_->RequestAppendToBackendLogFile(line);
    }
    void SetIsValidCachedEvents(bool isValid) { platform_->SetIsValidCachedEvents(isValid); }
    void SetSyncDataKeyToUserDataKeyMap(const std::map<std::string, std::string>& keyMap) {
        platform_->SetSyncDataKeyToUserDataKeyMap(keyMap);
    }
    void SyncData(const UserData& data) { platform_->SyncData(data); }
    std::string GetCachedEventsLog() const { return platform_->GetCachedEventsLog(); }
    std::string GetAllCachedEventsLog() const { return platform_->GetAllCachedEventsLog(); }
    void SyncCachedData() { platform_->SyncCachedData(); }
    // Without onResult the platform gets an empty std::function, which throws
    // std::bad_function_call if invoked, so a platform has to test it first. The same holds for
    // SendAction and ConnectSocialNetworkAccount.
    void SetUsername(const std::string& username,
                     const BackendServicePlatformBase::TextCallback& onResult = {}) {
        platform_->SetUsername(username, onResult);
    }
    void GetUserDataRequestWithAllKeys(const BackendServicePlatformBase::UserDataCallback& onResult) {
        platform_->GetUserDataRequestWithAllKeys(onResult);
    }
    void GetUserDataRequestWithSpecificKeys(const std::vector<std::string>& keys,
                                            const BackendServicePlatformBase::UserDataCallback& onResult) {
        platform_->GetUserDataRequestWithSpecificKeys(keys, onResult);
    }
    void GetEventData(const std::string& eventId, const BackendServicePlatformBase::JsonCallback& onResult) {
        platform_->GetEventData(eventId, onResult);
    }
    void GetBundleData(const std::string& bundleId,
                       const BackendServicePlatformBase::JsonCallback& onResult) {
        platform_->GetBundleData(bundleId, onResult);
    }
    void GetFriendsLeaderboardData(const std::string& leaderboardId,
                                   const BackendServicePlatformBase::JsonCallback& onResult) {
        platform_->GetFriendsLeaderboardData(leaderboardId, onResult);
    }
    void SendAction(const std::string& action, const Engine::Json& parameters,
                    const BackendServicePlatformBase::JsonCallback& onResult = {}) {
        platform_->SendAction(action, parameters, onResult);
    }
    // The answer may arrive before this call returns, as it does on the stand-by platform, so
    // anything the callback uses must be ready beforehand.
    void SendQuery(const std::string& query, const Engine::Json& parameters,
                   const BackendServicePlatformBase::JsonCallback& onResult) {
        platform_->SendQuery(query, parameters, onResult);
    }
    void SendQueryForJson(const std::string& query, const Engine::Json& parameters,
                          const BackendServicePlatformBase::TextCallback& onResult) {
        platform_->SendQueryForJson(query, parameters, onResult);
    }
    void ConnectSocialNetworkAccount(const std::string& accessToken,
                                     const std::function<void(bool)>& onResult = {}) {
        platform_->ConnectSocialNetworkAccount(accessToken, onResult);
    }
    void FeedSocialNetworkFriends(const std::vector<std::string>& friendIds) {
        platform_->FeedSocialNetworkFriends(friendIds);
    }

private:
    void Platform_OnInitializeFinished();
    void Platform_OnStoreInfoUpdated(const Engine::Json& storeInfo);
    void Notification_OnTokenReceived(const std::string& token);

    // Set in the constructor and never reset, because the forwards dereference it unchecked. Being
    // declared after the events, it is destroyed before them, so a relay raised during the
    // platform's destruction still finds them alive.
    std::unique_ptr<BackendServicePlatformBase> platform_;
    IAP::IAPManager* iapManager_;
    Notification::NotificationManager* notificationManager_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::BackendService
