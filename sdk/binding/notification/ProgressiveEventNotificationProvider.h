#pragma once

#include <cstdint>
#include <string>

#include "sdk/binding/notification/ANotificationProvider.h"
#include "sdk/binding/notification/NotificationPriority.h"

namespace SDKBinding::Notification {

// The running progressive event: one a day while more than a day is left, then the last day's own
// notification. A failing part is logged and ends that part only.
class ProgressiveEventNotificationProvider final : public ANotificationProvider {
public:
    NotificationType Type() const override { return NotificationType::progressive_event; }
    int32_t Priority() const override { return static_cast<int32_t>(NotificationPriority::ProgressiveEvent); }
    std::string MessageLocalizationKey() const override { return "ProgEventNotificationText"; }
    void Generate() override;
};

}  // namespace SDKBinding::Notification
