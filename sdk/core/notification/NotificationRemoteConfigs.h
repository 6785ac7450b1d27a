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
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.Notification.NotificationRemoteConfigs";

    static inline Engine::StaticField<std::string> NotificationEndTime{Descriptor(), "NotificationEndTime",
                                                                       NotificationPeriodTime{}.endHour};
    static inline Engine::StaticField<std::string> NotificationStartTime{Descriptor(), "NotificationStartTime",
                                                                         NotificationPeriodTime{}.startHour};
    static inline Engine::StaticField<float> NotificationAddTime{Descriptor(), "NotificationAddTime",
                                                                 NotificationPeriodTime{}.addMaxHours};
    static inline Engine::StaticField<int32_t> MaxDelayedNotificationCount{Descriptor(), "MaxDelayedNotificationCount",
                                                                           NotificationPeriodTime{}.maxQueueCount};

    static void TakeDefaults(const NotificationPeriodTime& period) {
        NotificationEndTime = period.endHour;
        NotificationStartTime = period.startHour;
        NotificationAddTime = period.addMaxHours;
        MaxDelayedNotificationCount = period.maxQueueCount;
    }
};

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
