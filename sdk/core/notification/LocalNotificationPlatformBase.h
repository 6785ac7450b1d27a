#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "sdk/core/PlatformBase.h"
#include "sdk/core/notification/GameNotificationChannel.h"
#include "sdk/core/notification/NotificationInfo.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

// The contract of the device's local notifications. The notification manager owns one and forwards
// the game's scheduling, cancel and permission calls to it.
class LocalNotificationPlatformBase : public PlatformBase {
public:
    bool IsEnabled = false;

    // A notification delivered while the game runs.
    Engine::Event<const NotificationInfo&> OnLocalNotificationDelivered;

    std::string PlatformID() const override = 0;
    virtual void SetPlatformID(const std::string& platformId) = 0;

    virtual void OnIsEnabledChanged(bool isEnabled) { IsEnabled = isEnabled; }
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDestroy() {}

    // Runs until the device's permission request has ended.
    virtual Engine::Routine RequestPermission() = 0;
    virtual PermissionStatus GetPermissionStatus() const = 0;
    virtual void SubscribeNotificationChannels(const std::vector<GameNotificationChannel>& channels) = 0;
    virtual void UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) = 0;

    // Each answers the notification's id, or -1 when it was refused.
    virtual int32_t SendNotification(const std::string& title, const std::string& body, double seconds,
                                     bool isRepeated, int32_t priority, const std::string& data,
                                     const std::string& channelId, bool showInForeground) = 0;
    virtual int32_t SendNotification(const std::string& title, const std::string& body,
                                     Engine::DateTime deliveryTime, bool isDailyRepeated, int32_t priority,
                                     const std::string& data, const std::string& channelId,
                                     bool showInForeground) = 0;

    virtual void CancelScheduledNotification(int32_t id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelDeliveredNotification(int32_t id) = 0;
    virtual void CancelAllDeliveredNotifications() = 0;
    virtual void OpenNotificationSettings() = 0;

    // The notification that opened the application last; none when it was opened normally.
    virtual std::optional<NotificationInfo> GetLastNotificationInfo() const = 0;
    // The Data of that notification.
    virtual std::optional<std::string> GetOpenedNotificationData() const {
        const auto info = GetLastNotificationInfo();
        if (!info) return std::nullopt;
        return info->Data;
    }

protected:
    LocalNotificationPlatformBase(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                                  bool isEnabled)
        : PlatformBase(monoHandler, std::move(settings)), IsEnabled(isEnabled) {}
};

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
