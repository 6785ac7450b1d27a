#pragma once

#include <cstdint>
#include <string>

#include "sdk/binding/notification/ANotificationProvider.h"
#include "sdk/binding/notification/NotificationPriority.h"

namespace SDKBinding::Notification {

// A full piggy bank waiting to be bought, once a day at its time of day.
class PiggyBankNotificationProvider final : public ANotificationProvider {
public:
    NotificationType Type() const override { return NotificationType::piggy_bank; }
    int32_t Priority() const override { return static_cast<int32_t>(NotificationPriority::PiggyBank); }
    std::string MessageLocalizationKey() const override { return "PiggyBankNotificationText"; }
    void Generate() override;
};

}  // namespace SDKBinding::Notification
