/*
 * Sets out what a backend platform must offer so that BackendServiceManager can run on any of
 * them. Calls go in through the virtual methods; answers to a single request come back through its
 * callback, and news that concerns the whole game comes back through the events. Initialisation,
 * its finished event and the consent update come from PlatformBase, and the manager subscribes to
 * the events in its constructor, before it starts the platform.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/json/Json.h"
#include "engine/platform/NetworkReachability.h"
#include "sdk/core/PlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::BackendService {

using UserData = std::map<std::string, std::string>;

// The contract of the maker's game backend: the player's user data, events, bundles, leaderboards,
// name and messaging id, actions and queries. Answers arrive through the callbacks.
class BackendServicePlatformBase : public PlatformBase {
public:
    using JsonCallback = std::function<void(const Engine::Json& result)>;
    using TextCallback = std::function<void(const std::string& result)>;
    using UserDataCallback = std::function<void(const UserData& result)>;

    // Public state that the manager hands out by const reference, so a platform should change
    // these maps in place and expect readers to see the change.
    UserData UserDataDictionary;
    UserData BackendDataDictionary;

    // The only reply to SyncData, which has no callback of its own.
    Engine::Event<const UserData&> OnUserDataUpdated;
    // (server url, is new user, is admin)
    Engine::Event<const std::string&, bool, bool> OnConnected;
    // The store layout the backend serves.
    Engine::Event<const Engine::Json&> OnStoreInfoUpdated;
    // Reports on FeedSocialNetworkFriends, which has no callback either.
    Engine::Event<> OnSocialNetworkFriendsFed;

    virtual bool IsAdmin() const = 0;
    virtual std::string AuthorizationToken() const = 0;
    virtual std::string Region() const = 0;

    // Starts the platform with no consent status given, unlike Initialize.
    virtual void ForceInitialize() = 0;
    virtual void OnApplicationFocus(bool focused) = 0;
    virtual void OnNetworkReachabilityChanged(Engine::NetworkReachability oldValue,
                                              Engine::NetworkReachability newValue) = 0;
    // Called from the manager's own OnDestroy and separate from the destructor, so the object
    // still exists afterwards.
    virtual void OnDestroy() = 0;
    // Can arrive before initialisation and more than once with the same id, because the manager
    // sends the token as it arrives and again when initialisation finishes. The manager filters
    // out empty ids.
    virtual void SetMessagingId(const std::string& messagingId) = 0;
    virtual void CancelAllQueries() = 0;
    virtual void RequestIAPInfoUpdate() = 0;
    virtual void RequestAppendToBackendLogFile(const std::string& line) = 0;
    virtual void SetIsValidCachedEvents(bool isValid) = 0;
    virtual void SetSyncDataKeyToUserDataKeyMap(const std::map<std::string, std::string>& keyMap) = 0;
    virtual void SyncData(const UserData& data) = 0;
    virtual std::string GetCachedEventsLog() const = 0;
    virtual std::string GetAllCachedEventsLog() const = 0;
    virtual void SyncCachedData() = 0;
    // An implementation must test onResult before calling it: the manager passes an empty
    // std::function when the caller gave none, and calling that throws std::bad_function_call.
    virtual void SetUsername(const std::string& username, const TextCallback& onResult) = 0;
    virtual void GetUserDataRequestWithAllKeys(const UserDataCallback& onResult) = 0;
    virtual void GetUserDataRequestWithSpecificKeys(const std::vector<std::string>& keys,
                                                    const UserDataCallback& onResult) = 0;
    virtual void GetEventData(const std::string& eventId, const JsonCallback& onResult) = 0;
    virtual void GetBundleData(const std::string& bundleId, const JsonCallback& onResult) = 0;
    virtual void GetFriendsLeaderboardData(const std::string& leaderboardId,
                                           const JsonCallback& onResult) = 0;
    virtual void SendAction(const std::string& action, const Engine::Json& parameters,
                            const JsonCallback& onResult) = 0;
    virtual void SendQuery(const std::string& query, const Engine::Json& parameters,
                           const JsonCallback& onResult) = 0;
    // Differs from SendQuery only in the form of the answer, which is text here and a Json value
    // there.
    virtual void SendQueryForJson(const std::string& query, const Engine::Json& parameters,
                                  const TextCallback& onResult) = 0;
    // Links the player's social-network account (by its access token) to the backend user.
    virtual void ConnectSocialNetworkAccount(const std::string& accessToken,
                                             const std::function<void(bool success)>& onResult) = 0;
    virtual void FeedSocialNetworkFriends(const std::vector<std::string>& friendIds) = 0;

protected:
    using PlatformBase::PlatformBase;
};

}  // namespace Kelmwick::DaduzidozURE::Core::BackendService
