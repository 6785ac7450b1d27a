#pragma once

#include <cstdint>
#include <string>

#include "sdk/binding/notification/ANotificationProvider.h"
#include "sdk/binding/notification/NotificationPriority.h"

namespace SDKBinding::Notification {

// A tournament open to join (and none running), once a day at its time of day.
class TournamentNotificationProvider final : public ANotificationProvider {
public:
    NotificationType Type() const override { return NotificationType::tournament_joinable; }
    int32_t Priority() const override { return static_cast<int32_t>(NotificationPriority::Tournament); }
    std::string MessageLocalizationKey() const override { return "TournamentJoinableNotificationText"; }
    void Generate() override;
};

}  // namespace SDKBinding::Notification
