#pragma once

#include <cstdint>
#include <string>

#include "sdk/binding/notification/ANotificationProvider.h"

namespace SDKBinding::Notification {

// A daily invitation back at the reminder time: today's only when the game is left long enough before it.
// Ranks with the lives notification (10), above its own NotificationPriority entry.
class ReminderNotificationProvider final : public ANotificationProvider {
public:
    NotificationType Type() const override { return NotificationType::daily_retention; }
    int32_t Priority() const override { return 10; }
    std::string MessageLocalizationKey() const override { return "ReminderNotificationText"; }
    void Generate() override;
};

}  // namespace SDKBinding::Notification
