/*
 * Answers the push platform's contract almost entirely with log lines. Beyond the log,
 * SetPlatformID replaces the id, OnIsEnabledChanged passes the switch to the base and Initialize
 * reports its end at once. Nothing here raises a token or message event, so the relays that
 * NotificationManager attaches get nothing from these methods.
 */
#include "sdk/core/notification/DummyRemoteNotificationPlatform.h"

#include <utility>

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

DummyRemoteNotificationPlatform::DummyRemoteNotificationPlatform(Engine::Component* monoHandler,
                                                                 std::shared_ptr<Core::Settings> settings,
                                                                 bool isEnabled)
    : RemoteNotificationPlatformBase(monoHandler, std::move(settings), isEnabled) {}

void DummyRemoteNotificationPlatform::SetPlatformID(const std::string& platformId) {
    DummyCallLog::Log("SetPlatformID", platformId);
    platformId_ = platformId;
}

void DummyRemoteNotificationPlatform::OnIsEnabledChanged(bool isEnabled) {
    DummyCallLog::Log("OnIsEnabledChanged", isEnabled);
    // The manager reads IsEnabled from the platform before it authorises it, so the base has to
    // hear of the change and not just the log.
    RemoteNotificationPlatformBase::OnIsEnabledChanged(isEnabled);
}

void DummyRemoteNotificationPlatform::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("Initialize", consentStatus);
    InitializeFinished();
}

void DummyRemoteNotificationPlatform::DataSharableChanged(
    const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("DataSharableChanged", consentStatus);
}

void DummyRemoteNotificationPlatform::OnDestroy() {
    DummyCallLog::Log("OnDestroy");
}

// Being authorised starts no registration here, so no token follows from it.
void DummyRemoteNotificationPlatform::OnAuthorized() {
    DummyCallLog::Log("OnAuthorized");
}

void DummyRemoteNotificationPlatform::OnUnauthorized() {
    DummyCallLog::Log("OnUnauthorized");
}

void DummyRemoteNotificationPlatform::SubscribeNotificationChannels(
    const std::vector<GameNotificationChannel>& channels) {
    // ChannelIds keeps the order of the list and any duplicates, so the line shows the ids just as
    // the caller passed them.
    DummyCallLog::Log("SubscribeNotificationChannels", ChannelIds(channels));
}

void DummyRemoteNotificationPlatform::UnsubscribeNotificationChannels(
    const std::vector<std::string>& channelIds) {
    DummyCallLog::Log("UnsubscribeNotificationChannels", channelIds);
}

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
