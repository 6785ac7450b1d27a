/*
 * Declares the platform the manager falls back on, so that platform_ can be used without a null
 * check. The fixed state answers are given inline, while the requests are defined in the source
 * file, where they log and reply.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sdk/core/backend/BackendServicePlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::BackendService {

// No backend module: initialisation finishes at once, the player is no admin, there is no token or
// region, and every request answers with an empty result. It never connects.
class DummyBackendServicePlatform final : public BackendServicePlatformBase {
public:
    // Takes the handler and settings in the form ChoosePlatform is given them, and passes both to
    // the base. It starts nothing; initialisation waits for Initialize or ForceInitialize.
    DummyBackendServicePlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : BackendServicePlatformBase(monoHandler, std::move(settings)) {}

    std::string PlatformID() const override { return "Dummy"; }
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;

    // The three getters here return constants and write nothing to the log, so they can be polled
    // without flooding it.
    bool IsAdmin() const override { return false; }
    std::string AuthorizationToken() const override { return {}; }
    std::string Region() const override { return {}; }

    // Finishes initialisation within the call, as Initialize does, and needs no consent status.
    void ForceInitialize() override;
    void OnApplicationFocus(bool focused) override;
    void OnNetworkReachabilityChanged(Engine::NetworkReachability oldValue,
                                      Engine::NetworkReachability newValue) override;
    void OnDestroy() override;
    // Logs a masked form of the id and keeps nothing, so it can be called repeatedly and before
    // initialisation.
    void SetMessagingId(const std::string& messagingId) override;
    void CancelAllQueries() override;
    void RequestIAPInfoUpdate() override;
    void RequestAppendToBackendLogFile(const std::string& line) override;
    void SetIsValidCachedEvents(bool isValid) override;
    void SetSyncDataKeyToUserDataKeyMap(const std::map<std::string, std::string>& keyMap) override;
    // Raises OnUserDataUpdated with an empty map before it returns, so a listener that calls
    // SyncData again from its handler would recurse.
    void SyncData(const UserData& data) override;
    std::string GetCachedEventsLog() const override;
    std::string GetAllCachedEventsLog() const override;
    void SyncCachedData() override;
    // From here on, a method that takes onResult calls it once, before returning, or skips it when
    // it is empty.
    void SetUsername(const std::string& username, const TextCallback& onResult) override;
    void GetUserDataRequestWithAllKeys(const UserDataCallback& onResult) override;
    void GetUserDataRequestWithSpecificKeys(const std::vector<std::string>& keys,
                                            const UserDataCallback& onResult) override;
    void GetEventData(const std::string& eventId, const JsonCallback& onResult) override;
    void GetBundleData(const std::string& bundleId, const JsonCallback& onResult) override;
    void GetFriendsLeaderboardData(const std::string& leaderboardId, const JsonCallback& onResult) override;
    void SendAction(const std::string& action, const Engine::Json& parameters,
                    const JsonCallback& onResult) override;
    void SendQuery(const std::string& query, const Engine::Json& parameters,
                   const JsonCallback& onResult) override;
    void SendQueryForJson(const std::string& query, const Engine::Json& parameters,
                          const TextCallback& onResult) override;
    // Reports failure, since there is no backend user to link the account to.
    void ConnectSocialNetworkAccount(const std::string& accessToken,
                                     const std::function<void(bool success)>& onResult) override;
    // Only logs the ids; neither a callback nor an event follows.
    void FeedSocialNetworkFriends(const std::vector<std::string>& friendIds) override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::BackendService
