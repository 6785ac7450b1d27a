#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "sdk/core/ManagerBase.h"
#include "sdk/core/notification/GameNotificationChannel.h"
#include "sdk/core/notification/LocalNotificationPlatformBase.h"
#include "sdk/core/notification/NotificationInfo.h"
#include "sdk/core/notification/RemoteNotificationPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

// The SDK's notifications: it forwards the game's scheduling and cancel requests to the local
// platform, runs the permission request, keeps the notifications switch and the last push token,
// and tells which notification opened the application. The platforms are the installed modules'
// classes (LocalNotification, RemoteNotification; each built with the host component, the settings
// and the switch), else the dummies. Started at the consent result.
class NotificationManager final : public ManagerBase {
public:
    // The platforms of the installed modules, else the dummies.
    NotificationManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);
    // Runs on the given platforms.
    NotificationManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                        std::unique_ptr<LocalNotificationPlatformBase> localPlatform,
                        std::unique_ptr<RemoteNotificationPlatformBase> remotePlatform);
    ~NotificationManager() override;

    // The data of the last push message.
    PushMessageData RemotePushData;

    Engine::Event<const NotificationInfo&> OnLocalNotificationDelivered;
    Engine::Event<Notification::PermissionStatus> OnPermissionChanged;
    Engine::Event<const std::string&> OnTokenReceived;
    Engine::Event<const PushMessageData&> OnMessageReceived;

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    // Copies the remote quiet hours into the settings' notificationPeriodTime.
    void OnRemoteConfigLoaded() override;
    void OnApplicationPause(bool paused, bool hasPauseReason) override;
    void OnApplicationFocus(bool focused, bool hasPauseReason) override;
    void OnDestroy() override;

    // Both platforms initialised.
    bool IsInitialized() const;
    bool IsLocalInitialized() const;
    bool IsRemoteInitialized() const;
    // The last push token saved.
    std::string RegistrationToken() const;
    Notification::PermissionStatus PermissionStatus() const;

    bool IsEnabled() const { return isEnabled_; }
    // Saves the switch and passes it to the local platform, and to the push platform when the
    // permission is granted; then raises OnTokenReceived with the saved token.
    void SetIsEnabled(bool isEnabled);

    // When the permission was denied, opens the application's notification settings page; otherwise
    // asks for the permission (the system dialog), then raises OnPermissionChanged.
    void RequestPermission();

    // Each answers the notification's id, or -1 when it was refused.
    int32_t SendNotification(const std::string& title, const std::string& body, double seconds,
                             bool isRepeated, int32_t priority, const std::string& data,
                             const std::string& channelId = "", bool showInForeground = false);
    int32_t SendNotification(const std::string& title, const std::string& body, Engine::DateTime deliveryTime,
                             bool isDailyRepeated, const std::string& data, int32_t priority,
                             const std::string& channelId = "", bool showInForeground = false);
    void CancelScheduledNotification(int32_t id);
    void CancelAllScheduledNotifications();
    void CancelDeliveredNotification(int32_t id);
    void CancelAllDeliveredNotifications();
    void OpenNotificationSettings();

    // The notification that opened the application last, and its data; none without one.
    std::optional<NotificationInfo> GetLastNotificationInfo() const;
    std::optional<std::string> GetOpenedNotificationData() const;
    bool IsAppOpenedUsingNotification() const;

    // The local platform first, then the push platform.
    void SubscribeNotificationChannels(const std::vector<GameNotificationChannel>& channels);
    void UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds);

    const LocalNotificationPlatformBase& LocalPlatform() const { return *localPlatform_; }
    const RemoteNotificationPlatformBase& RemotePlatform() const { return *remotePlatform_; }

private:
    Engine::Routine PermissionRoutine();
    // Authorises the push platform when the permission is granted and the platform is switched on.
    void AuthorizeRemoteWhenAllowed();

    bool isEnabled_ = true;
    std::unique_ptr<LocalNotificationPlatformBase> localPlatform_;
    std::unique_ptr<RemoteNotificationPlatformBase> remotePlatform_;
    Engine::RoutineHandle permissionRoutine_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
