#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/notification/NotificationPeriodTime.h"
#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

// Remote override of the settings' quiet hours. The defaults are those of NotificationPeriodTime;
// TakeDefaults copies the settings' values in before the remote defaults are built.
struct NotificationRemoteConfigs : RemoteConfig::RemoteConfigClass<NotificationRemoteConfigs> {
    static constexpr std::string_view FullName =
        "Kelmwick.DaduzidozURE.Core.Notification.NotificationRemoteConfigs";

    ENGINE_FIELD(std::string, NotificationEndTime, NotificationPeriodTime{}.endHour,
                 Engine::Member::Length(4, 4));
    ENGINE_FIELD(std::string, NotificationStartTime, NotificationPeriodTime{}.startHour,
                 Engine::Member::Length(4, 4));
    // A negative delay is taken, for the manager to use none instead.
    ENGINE_FIELD(float, NotificationAddTime, NotificationPeriodTime{}.addMaxHours,
                 Engine::Member::Range(-168, 168));
    ENGINE_FIELD(int32_t, MaxDelayedNotificationCount, NotificationPeriodTime{}.maxQueueCount,
                 Engine::Member::Range(0, 1000));

    static void TakeDefaults(const NotificationPeriodTime& period) {
        NotificationEndTime = period.endHour;
        NotificationStartTime = period.startHour;
        NotificationAddTime = period.addMaxHours;
        MaxDelayedNotificationCount = period.maxQueueCount;
    }
};

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
