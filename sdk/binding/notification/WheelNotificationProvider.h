#pragma once

#include <cstdint>
#include <string>

#include "sdk/binding/notification/ANotificationProvider.h"
#include "sdk/binding/notification/NotificationPriority.h"

namespace SDKBinding::Notification {

// The next free spin of the unlocked wheel, when it lies ahead.
class WheelNotificationProvider final : public ANotificationProvider {
public:
    NotificationType Type() const override { return NotificationType::wheel; }
    int32_t Priority() const override { return static_cast<int32_t>(NotificationPriority::Wheel); }
    std::string MessageLocalizationKey() const override { return "WheelNotificationText"; }
    void Generate() override;
};

}  // namespace SDKBinding::Notification
