/*
 * Joins a local and a push platform behind one manager: scheduling, cancelling and permission go
 * to the local one, while initialisation, consent and channels go to both. The local platform's
 * permission status also governs the push side, which is authorised only when that status is
 * Authorized and the push platform is enabled. Platform events are passed on through the manager's
 * own events. The enabled switch and the last token are read from NotificationManagerSave, and
 * remote config values are checked before they change the shared settings.
 */
#include "sdk/core/notification/NotificationManager.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "sdk/core/ModuleType.h"
#include "sdk/core/modules/PlatformChoice.h"
#include "sdk/core/notification/DummyLocalNotificationPlatform.h"
#include "sdk/core/notification/DummyRemoteNotificationPlatform.h"
#include "sdk/core/notification/NotificationManagerSave.h"
#include "sdk/core/notification/NotificationPeriodTime.h"
#include "sdk/core/notification/NotificationRemoteConfigs.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

namespace {

constexpr const char* kRemoteConfigTag = "OnRemoteConfigLoaded";

// The remote hour when it is an "HHmm" text, else the current one kept with an error line.
void CopyHour(const std::string& remote, std::string_view key, std::string& hour) {
    // A remote "0830" replaces the stored hour, while a text that ParseHour rejects leaves it
    // untouched, so a bad config value cannot wipe out a usable setting.
    if (NotificationPeriodTime::ParseHour(remote)) {
        hour = remote;
        return;
    }
    SDKLog::Error(fmt::format("Remote {} \"{}\" is not an HHmm time; keeping \"{}\".", key, remote, hour),
                  kRemoteConfigTag);
}

}  // namespace

// Picks the platforms and delegates to the constructor below. settings is copied and not moved,
// because several arguments read it and their order of evaluation is not fixed; a move could leave
// another argument with a null pointer.
NotificationManager::NotificationManager(Engine::Component* monoHandler,
                                         std::shared_ptr<Core::Settings> settings)
    : NotificationManager(
          monoHandler, settings,
          ChoosePlatform<LocalNotificationPlatformBase, DummyLocalNotificationPlatform>(
              ModuleType::LocalNotification, monoHandler, settings, NotificationManagerSave::IsEnabled.Get()),
          ChoosePlatform<RemoteNotificationPlatformBase, DummyRemoteNotificationPlatform>(
              ModuleType::RemoteNotification, monoHandler, settings,
              NotificationManagerSave::IsEnabled.Get())) {}

// Takes ownership of both platforms. Neither may be null, as they are used from the constructor
// body onwards without a check.
NotificationManager::NotificationManager(Engine::Component* monoHandler,
                                         std::shared_ptr<Core::Settings> settings,
                                         std::unique_ptr<LocalNotificationPlatformBase> localPlatform,
                                         std::unique_ptr<RemoteNotificationPlatformBase> remotePlatform)
    : ManagerBase(monoHandler, std::move(settings)),
      isEnabled_(NotificationManagerSave::IsEnabled.Get()),
      localPlatform_(std::move(localPlatform)),
      remotePlatform_(std::move(remotePlatform)) {
    // Initialisation is tied to the consent result because Initialize hands the consent status to
    // both platforms.
    InitializeTime = ManagerInitializeTime::ConsentResult;
    InitializeDelay = 0.0f;
    localPlatform_->OnLocalNotificationDelivered.Add(
        this, "relay", [this](const NotificationInfo& info) { OnLocalNotificationDelivered.Invoke(info); });
    remotePlatform_->OnMessageReceived.Add(this, "relay", [this](const PushMessageData& data) {
        // Stored before the event is raised, so a listener that reads RemotePushData finds the
        // message it is being told about. The next message replaces it.
        RemotePushData = data;
        OnMessageReceived.Invoke(data);
    });
    remotePlatform_->OnTokenReceived.Add(this, "relay",
                                         [this](const std::string& token) { OnTokenReceived.Invoke(token); });
    SDKLog::Info("Notification Manager created.", "NotificationManager");
}

NotificationManager::~NotificationManager() {
    // The request runs on the facade's component, which may outlive this manager.
    if (auto* mono = MonoHandler.Get()) mono->StopRoutine(permissionRoutine_);
}

void NotificationManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                     Engine::DateTime) {
    SDKLog::Info("Initializing Notification Manager.", "Initialize");
    localPlatform_->Initialize(consentStatus);
    remotePlatform_->Initialize(consentStatus);
    // Only an undecided status leads to the automatic request. Calling RequestPermission with
    // Denied would open the settings screen at start-up.
    if (PermissionStatus() == Notification::PermissionStatus::NotDetermined && Settings &&
        Settings->isAutoRequestNotificationPermission)
        RequestPermission();
    // Covers a permission that was granted earlier, when no request is started. If a request has
    // just begun, PermissionRoutine makes the same check again once it has ended.
    AuthorizeRemoteWhenAllowed();
}

void NotificationManager::OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    // Each platform is judged on its own: one that has not finished initialising is skipped while
    // the other still gets the change.
    if (localPlatform_->IsInitialized) localPlatform_->DataSharableChanged(consentStatus);
    if (remotePlatform_->IsInitialized) remotePlatform_->DataSharableChanged(consentStatus);
}

void NotificationManager::OnRemoteConfigLoaded() {
    if (!Settings) return;
    using Remote = NotificationRemoteConfigs;
    // A reference into the shared settings object, so the assignments below are visible to
    // everyone who holds it.
    NotificationPeriodTime& period = Settings->notificationPeriodTime;
    CopyHour(Remote::NotificationEndTime, "NotificationEndTime", period.endHour);
    CopyHour(Remote::NotificationStartTime, "NotificationStartTime", period.startHour);
    float addHours = Remote::NotificationAddTime;
    // NaN compares false with every number, so the test for below 0 would let it through; isfinite
    // stops it, and infinity too. 1.5 is kept, while -2 and NaN become 0. Unlike a bad hour, a bad
    // number does not keep the earlier value.
    if (!std::isfinite(addHours) || addHours < 0) {
        SDKLog::Error(
            fmt::format("Remote NotificationAddTime {} is not a number of hours from 0; using 0.", addHours),
            kRemoteConfigTag);
        addHours = 0;
    }
    period.addMaxHours = addHours;
    int32_t maxCount = Remote::MaxDelayedNotificationCount;
    // -3 is logged and becomes 0, whereas a remote 0 is valid and passes without an error line.
    if (maxCount < 0) {
        SDKLog::Error(fmt::format("Remote MaxDelayedNotificationCount {} is below 0; using 0.", maxCount),
                      kRemoteConfigTag);
        maxCount = 0;
    }
    period.maxQueueCount = maxCount;
}

void NotificationManager::OnApplicationPause(bool paused, bool) {
    localPlatform_->OnApplicationPause(paused);
}

void NotificationManager::OnApplicationFocus(bool focused, bool) {
    localPlatform_->OnApplicationFocus(focused);
}

// Both platforms hear of the end, whereas pause and focus go to the local one alone.
void NotificationManager::OnDestroy() {
    localPlatform_->OnDestroy();
    remotePlatform_->OnDestroy();
}

bool NotificationManager::IsInitialized() const {
    // One finished platform is not enough; the two methods below answer for each side separately.
    return IsLocalInitialized() && IsRemoteInitialized();
}

bool NotificationManager::IsLocalInitialized() const {
    return localPlatform_->IsInitialized;
}

bool NotificationManager::IsRemoteInitialized() const {
    return remotePlatform_->IsInitialized;
}

std::string NotificationManager::RegistrationToken() const {
    // Reads the saved token and does not ask the push platform, so it can answer before a token
    // event has arrived.
    return NotificationManagerSave::LastRegistrationToken.Get();
}

// Asks the local platform on each call and keeps no copy. Within the class this name means the
// method, which is why comparisons spell the enum as Notification::PermissionStatus.
PermissionStatus NotificationManager::PermissionStatus() const {
    return localPlatform_->GetPermissionStatus();
}

void NotificationManager::SetIsEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    // The new value is stored and its save requested before either platform is told, so code they
    // trigger already reads the new switch.
    NotificationManagerSave::IsEnabled = isEnabled;
    SaveSystem::SaveManager::SaveClassMainThread<NotificationManagerSave>();
    localPlatform_->OnIsEnabledChanged(isEnabled);
    // The local platform hears of each call, the push platform only while the permission is
    // Authorized.
    if (PermissionStatus() == Notification::PermissionStatus::Authorized)
        remotePlatform_->OnIsEnabledChanged(isEnabled);
    // Raised on each call, even when the switch keeps its value, and with the saved token, so
    // listeners must expect a token they already know.
    OnTokenReceived.Invoke(RegistrationToken());
}

void NotificationManager::RequestPermission() {
    // A refused permission leads to the settings screen and starts no routine, so
    // OnPermissionChanged is not raised on this path.
    if (PermissionStatus() == Notification::PermissionStatus::Denied) {
        OpenNotificationSettings();
        return;
    }
    // One request at a time: a second start would overwrite the handle, and the destructor could
    // then no longer stop the first routine.
    if (permissionRoutine_.IsRunning()) {
        SDKLog::Info("Notification permission request is already running.", "RequestPermission");
        return;
    }
    auto* mono = MonoHandler.Get();
    if (mono == nullptr) {
        SDKLog::Error("Notification permission cannot be requested without the SDK component.",
                      "RequestPermission");
        return;
    }
    // The handle serves the running check above and lets the destructor stop a request that is
    // still waiting.
    permissionRoutine_ = mono->StartRoutine(PermissionRoutine());
}

Engine::Routine NotificationManager::PermissionRoutine() {
    // The system dialog takes the focus.
    SendPauseReason();
    co_await localPlatform_->RequestPermission();
    // Runs after the wait, so it reads the status that the request left behind. The push side is
    // authorised before the event below, which is raised whatever the answer was, even if the
    // status stayed the same.
    AuthorizeRemoteWhenAllowed();
    OnPermissionChanged.Invoke(PermissionStatus());
}

void NotificationManager::AuthorizeRemoteWhenAllowed() {
    // Can pass more than once in a run: Initialize checks it, and so does each finished permission
    // request.
    if (PermissionStatus() == Notification::PermissionStatus::Authorized && remotePlatform_->IsEnabled)
        remotePlatform_->Authorized();
}

int32_t NotificationManager::SendNotification(const std::string& title, const std::string& body,
                                              double seconds, bool isRepeated, int32_t priority,
                                              const std::string& data, const std::string& channelId,
                                              bool showInForeground) {
    // The manager's switch is not consulted here; the platform got it at construction and through
    // OnIsEnabledChanged, and decides on the answer.
    return localPlatform_->SendNotification(title, body, seconds, isRepeated, priority, data, channelId,
                                            showInForeground);
}

int32_t NotificationManager::SendNotification(const std::string& title, const std::string& body,
                                              Engine::DateTime deliveryTime, bool isDailyRepeated,
                                              const std::string& data, int32_t priority,
                                              const std::string& channelId, bool showInForeground) {
    // Priority and data change places: this method takes data first, the platform's overload takes
    // priority first.
    return localPlatform_->SendNotification(title, body, deliveryTime, isDailyRepeated, priority, data,
                                            channelId, showInForeground);
}

void NotificationManager::CancelScheduledNotification(int32_t id) {
    localPlatform_->CancelScheduledNotification(id);
}

void NotificationManager::CancelAllScheduledNotifications() {
    localPlatform_->CancelAllScheduledNotifications();
}

void NotificationManager::CancelDeliveredNotification(int32_t id) {
    localPlatform_->CancelDeliveredNotification(id);
}

void NotificationManager::CancelAllDeliveredNotifications() {
    localPlatform_->CancelAllDeliveredNotifications();
}

void NotificationManager::OpenNotificationSettings() {
    localPlatform_->OpenNotificationSettings();
}

std::optional<NotificationInfo> NotificationManager::GetLastNotificationInfo() const {
    return localPlatform_->GetLastNotificationInfo();
}

std::optional<std::string> NotificationManager::GetOpenedNotificationData() const {
    return localPlatform_->GetOpenedNotificationData();
}

bool NotificationManager::IsAppOpenedUsingNotification() const {
    // Tests whether data is present, not what it holds. With the base's GetOpenedNotificationData,
    // a notification whose Data is an empty text still counts as having opened the application.
    return GetOpenedNotificationData().has_value();
}

void NotificationManager::SubscribeNotificationChannels(
    const std::vector<GameNotificationChannel>& channels) {
    // Both sides get the full list, since a channel is registered with the device and also serves
    // as a push topic.
    localPlatform_->SubscribeNotificationChannels(channels);
    remotePlatform_->SubscribeNotificationChannels(channels);
}

void NotificationManager::UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) {
    localPlatform_->UnsubscribeNotificationChannels(channelIds);
    remotePlatform_->UnsubscribeNotificationChannels(channelIds);
}

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
