/*
 * Plays the part of a backend with no server behind it. Each method logs its call through
 * DummyCallLog, and those that owe an answer then give a fixed, empty one. The answers and events
 * are delivered before the method returns, so a caller must have its state ready before it makes
 * the request. Tokens pass through MaskToken first, since the log line would otherwise show them
 * in full.
 */
#include "sdk/core/backend/DummyBackendServicePlatform.h"

#include "sdk/core/DummyCallLog.h"
#include "sdk/core/TokenMask.h"

namespace Kelmwick::DaduzidozURE::Core::BackendService {

namespace {

// One shared object, built on first use, so callbacks can be given a reference that stays valid
// after they return. It is an empty JSON object rather than null, so a receiver can look up keys
// in it without a null check first.
const Engine::Json& EmptyResult() {
    static const Engine::Json empty = Engine::Json::object();
    return empty;
}

}  // namespace

// Finishing here, within the call, sets off the manager's Platform_OnInitializeFinished before
// Initialize returns. That is why handlers must be in place beforehand.
void DummyBackendServicePlatform::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("Initialize", consentStatus);
    InitializeFinished();
}

void DummyBackendServicePlatform::DataSharableChanged(
    const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("DataSharableChanged", consentStatus);
}

// Ends in the same way as Initialize, so code that waits for the finished event works on either
// path.
void DummyBackendServicePlatform::ForceInitialize() {
    DummyCallLog::Log("ForceInitialize");
    InitializeFinished();
}

void DummyBackendServicePlatform::OnApplicationFocus(bool focused) {
    DummyCallLog::Log("OnApplicationFocus", focused);
}

// The enum values are turned into text so that the log shows them in readable form.
void DummyBackendServicePlatform::OnNetworkReachabilityChanged(Engine::NetworkReachability oldValue,
                                                               Engine::NetworkReachability newValue) {
    DummyCallLog::Log("OnNetworkReachabilityChanged", std::string(Engine::ToString(oldValue)),
                      std::string(Engine::ToString(newValue)));
}

void DummyBackendServicePlatform::OnDestroy() {
    DummyCallLog::Log("OnDestroy");
}

void DummyBackendServicePlatform::SetMessagingId(const std::string& messagingId) {
    // The push token is a secret: only its tail reaches the log.
    DummyCallLog::Log("SetMessagingId", MaskToken(messagingId));
}

// There is nothing to cancel: each query has already been answered by the time its method
// returned.
void DummyBackendServicePlatform::CancelAllQueries() {
    DummyCallLog::Log("CancelAllQueries");
}

void DummyBackendServicePlatform::RequestIAPInfoUpdate() {
    DummyCallLog::Log("RequestIAPInfoUpdate");
}

void DummyBackendServicePlatform::RequestAppendToBackendLogFile(const std::string& line) {
    DummyCallLog::Log("RequestAppendToBackendLogFile", line);
}

void DummyBackendServicePlatform::SetIsValidCachedEvents(bool isValid) {
    DummyCallLog::Log("SetIsValidCachedEvents", isValid);
}

// The map is converted to Json first, so the log gets the key pairs as one object.
void DummyBackendServicePlatform::SetSyncDataKeyToUserDataKeyMap(
    const std::map<std::string, std::string>& keyMap) {
    DummyCallLog::Log("SetSyncDataKeyToUserDataKeyMap", Engine::Json(keyMap));
}

// The event carries a new empty map, not the data passed in: after SyncData with level set to 12,
// listeners receive no entries. UserDataDictionary is left as it was.
void DummyBackendServicePlatform::SyncData(const UserData& data) {
    DummyCallLog::Log("SyncData", Engine::Json(data));
    OnUserDataUpdated.Invoke(UserData{});
}

// Keeps no events, so the text is empty even after SyncData or SendAction.
std::string DummyBackendServicePlatform::GetCachedEventsLog() const {
    DummyCallLog::Log("GetCachedEventsLog");
    return {};
}

std::string DummyBackendServicePlatform::GetAllCachedEventsLog() const {
    DummyCallLog::Log("GetAllCachedEventsLog");
    return {};
}

void DummyBackendServicePlatform::SyncCachedData() {
    DummyCallLog::Log("SyncCachedData");
}

// The test of onResult matters because callers may leave the callback out, and calling an empty
// std::function throws. The other methods with a callback guard it in the same way.
void DummyBackendServicePlatform::SetUsername(const std::string& username, const TextCallback& onResult) {
    DummyCallLog::Log("SetUsername", username);
    if (onResult) onResult(std::string());
}

void DummyBackendServicePlatform::GetUserDataRequestWithAllKeys(const UserDataCallback& onResult) {
    DummyCallLog::Log("GetUserDataRequestWithAllKeys");
    if (onResult) onResult(UserData{});
}

// The requested keys are only logged. The answer has no entries for them, so a caller must look
// keys up rather than assume that the ones it asked for are present.
void DummyBackendServicePlatform::GetUserDataRequestWithSpecificKeys(const std::vector<std::string>& keys,
                                                                     const UserDataCallback& onResult) {
    DummyCallLog::Log("GetUserDataRequestWithSpecificKeys", keys);
    if (onResult) onResult(UserData{});
}

void DummyBackendServicePlatform::GetEventData(const std::string& eventId, const JsonCallback& onResult) {
    DummyCallLog::Log("GetEventData", eventId);
    if (onResult) onResult(EmptyResult());
}

void DummyBackendServicePlatform::GetBundleData(const std::string& bundleId, const JsonCallback& onResult) {
    DummyCallLog::Log("GetBundleData", bundleId);
    if (onResult) onResult(EmptyResult());
}

// No leaderboard is made up: the caller gets the shared empty object, without rows or an error.
void DummyBackendServicePlatform::GetFriendsLeaderboardData(const std::string& leaderboardId,
                                                            const JsonCallback& onResult) {
    DummyCallLog::Log("GetFriendsLeaderboardData", leaderboardId);
    if (onResult) onResult(EmptyResult());
}

// Answers like a query, so a caller cannot tell from the result that the action was not carried
// out.
void DummyBackendServicePlatform::SendAction(const std::string& action, const Engine::Json& parameters,
                                             const JsonCallback& onResult) {
    DummyCallLog::Log("SendAction", action, parameters);
    if (onResult) onResult(EmptyResult());
}

void DummyBackendServicePlatform::SendQuery(const std::string& query, const Engine::Json& parameters,
                                            const JsonCallback& onResult) {
    DummyCallLog::Log("SendQuery", query, parameters);
    if (onResult) onResult(EmptyResult());
}

// Answers with an empty text, not with the text of an empty object, so a caller that parses it
// must allow for that.
void DummyBackendServicePlatform::SendQueryForJson(const std::string& query, const Engine::Json& parameters,
                                                   const TextCallback& onResult) {
    DummyCallLog::Log("SendQueryForJson", query, parameters);
    if (onResult) onResult(std::string());
}

// Answers false, so callers take the path for an account that was not linked.
void DummyBackendServicePlatform::ConnectSocialNetworkAccount(
    const std::string& accessToken, const std::function<void(bool success)>& onResult) {
    DummyCallLog::Log("ConnectSocialNetworkAccount", MaskToken(accessToken));
    if (onResult) onResult(false);
}

// Does not raise OnSocialNetworkFriendsFed, so code that waits for that event gets no signal on
// this platform.
void DummyBackendServicePlatform::FeedSocialNetworkFriends(const std::vector<std::string>& friendIds) {
    DummyCallLog::Log("FeedSocialNetworkFriends", friendIds);
}

}  // namespace Kelmwick::DaduzidozURE::Core::BackendService
