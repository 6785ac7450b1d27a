#pragma once

#include <cstdint>
#include <string>

#include "sdk/binding/notification/ANotificationProvider.h"
#include "sdk/binding/notification/NotificationPriority.h"

namespace SDKBinding::Notification {

// Each day's reward of the unlocked weekly daily reward, at its time of day.
class DailyRewardNotificationProvider final : public ANotificationProvider {
public:
    NotificationType Type() const override { return NotificationType::daily_reward; }
    int32_t Priority() const override { return static_cast<int32_t>(NotificationPriority::DailyReward); }
    std::string MessageLocalizationKey() const override { return "DailyRewardNotificationText"; }
    void Generate() override;
};

}  // namespace SDKBinding::Notification
