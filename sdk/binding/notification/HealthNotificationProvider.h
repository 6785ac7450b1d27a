#pragma once

#include <cstdint>
#include <string>

#include "sdk/binding/notification/ANotificationProvider.h"
#include "sdk/binding/notification/NotificationPriority.h"

namespace SDKBinding::Notification {

// Lives full again: with the lives mode on and few lives left, one notification when the last one is back
// (none while unlimited lives outlast the wait).
class HealthNotificationProvider final : public ANotificationProvider {
public:
    NotificationType Type() const override { return NotificationType::max_health_refilled; }
    int32_t Priority() const override { return static_cast<int32_t>(NotificationPriority::Health); }
    std::string MessageLocalizationKey() const override { return "LifeLocalNotificationText"; }
    void Generate() override;
};

}  // namespace SDKBinding::Notification
