/*
 * Answers the local-notification contract without touching the device: apart from the constructor,
 * each method here logs its name and arguments, then returns a fixed answer or nothing. Only the
 * platform id, the base's enabled flag and the end of initialisation go beyond the log. The fixed
 * answers steer NotificationManager down its plain paths: permission is there, no notification
 * gets an id, and none opened the application.
 */
#include "sdk/core/notification/DummyLocalNotificationPlatform.h"

#include <utility>

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

DummyLocalNotificationPlatform::DummyLocalNotificationPlatform(Engine::Component* monoHandler,
                                                               std::shared_ptr<Core::Settings> settings,
                                                               bool isEnabled)
    : LocalNotificationPlatformBase(monoHandler, std::move(settings), isEnabled) {}

void DummyLocalNotificationPlatform::SetPlatformID(const std::string& platformId) {
    DummyCallLog::Log("SetPlatformID", platformId);
    // PlatformID answers with this text from now on; the default is not kept anywhere in the
    // object.
    platformId_ = platformId;
}

void DummyLocalNotificationPlatform::OnIsEnabledChanged(bool isEnabled) {
    DummyCallLog::Log("OnIsEnabledChanged", isEnabled);
    // The base version stores the value in IsEnabled. Without this call the flag would keep the
    // value given to the constructor.
    LocalNotificationPlatformBase::OnIsEnabledChanged(isEnabled);
}

void DummyLocalNotificationPlatform::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("Initialize", consentStatus);
    // Called before Initialize returns, so whatever the manager does next already comes after the
    // end of this platform's initialisation.
    InitializeFinished();
}

void DummyLocalNotificationPlatform::DataSharableChanged(
    const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("DataSharableChanged", consentStatus);
}

void DummyLocalNotificationPlatform::OnApplicationFocus(bool hasFocus) {
    DummyCallLog::Log("OnApplicationFocus", hasFocus);
}

void DummyLocalNotificationPlatform::OnApplicationPause(bool paused) {
    DummyCallLog::Log("OnApplicationPause", paused);
}

void DummyLocalNotificationPlatform::OnDestroy() {
    DummyCallLog::Log("OnDestroy");
}

// The co_return makes this a coroutine although it waits for nothing. A caller that awaits it,
// such as NotificationManager::PermissionRoutine, goes straight on to its next steps and still
// raises its permission event.
Engine::Routine DummyLocalNotificationPlatform::RequestPermission() {
    DummyCallLog::Log("RequestPermission");
    co_return;
}

PermissionStatus DummyLocalNotificationPlatform::GetPermissionStatus() const {
    DummyCallLog::Log("GetPermissionStatus");
    // With this answer the manager neither starts its automatic request, which needs
    // NotDetermined, nor turns a request into opening the settings, which needs Denied. It also
    // lets the manager authorise an enabled push platform.
    return PermissionStatus::Authorized;
}

void DummyLocalNotificationPlatform::SubscribeNotificationChannels(
    const std::vector<GameNotificationChannel>& channels) {
    // Only the ids reach the log, in the order of the list; names, styles and the other channel
    // fields are left out.
    DummyCallLog::Log("SubscribeNotificationChannels", ChannelIds(channels));
}

void DummyLocalNotificationPlatform::UnsubscribeNotificationChannels(
    const std::vector<std::string>& channelIds) {
    DummyCallLog::Log("UnsubscribeNotificationChannels", channelIds);
}

int32_t DummyLocalNotificationPlatform::SendNotification(const std::string& title, const std::string& body,
                                                         double seconds, bool isRepeated, int32_t priority,
                                                         const std::string& data,
                                                         const std::string& channelId,
                                                         bool showInForeground) {
    DummyCallLog::Log("SendNotification", title, body, seconds, isRepeated, priority, data, channelId,
                      showInForeground);
    // The contract's value for a refused notification, so a caller that checks for it knows there
    // is no id to cancel later.
    return -1;
}

int32_t DummyLocalNotificationPlatform::SendNotification(const std::string& title, const std::string& body,
                                                         Engine::DateTime deliveryTime, bool isDailyRepeated,
                                                         int32_t priority, const std::string& data,
                                                         const std::string& channelId,
                                                         bool showInForeground) {
    // The delivery time is logged as text, where the other overload logs a plain number of
    // seconds.
    DummyCallLog::Log("SendNotification", title, body, deliveryTime.ToString(), isDailyRepeated, priority,
                      data, channelId, showInForeground);
    return -1;
}

void DummyLocalNotificationPlatform::CancelScheduledNotification(int32_t id) {
    DummyCallLog::Log("CancelScheduledNotification", id);
}

void DummyLocalNotificationPlatform::CancelAllScheduledNotifications() {
    DummyCallLog::Log("CancelAllScheduledNotifications");
}

void DummyLocalNotificationPlatform::CancelDeliveredNotification(int32_t id) {
    DummyCallLog::Log("CancelDeliveredNotification", id);
}

void DummyLocalNotificationPlatform::CancelAllDeliveredNotifications() {
    DummyCallLog::Log("CancelAllDeliveredNotifications");
}

void DummyLocalNotificationPlatform::OpenNotificationSettings() {
    DummyCallLog::Log("OpenNotificationSettings");
}

std::optional<NotificationInfo> DummyLocalNotificationPlatform::GetLastNotificationInfo() const {
    DummyCallLog::Log("GetLastNotificationInfo");
    return std::nullopt;
}

// The base version would reach the same empty answer through GetLastNotificationInfo, but the log
// would then show that method's name. The override gives this call a line of its own, and the
// manager's IsAppOpenedUsingNotification is false as a result.
std::optional<std::string> DummyLocalNotificationPlatform::GetOpenedNotificationData() const {
    DummyCallLog::Log("GetOpenedNotificationData");
    return std::nullopt;
}

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
