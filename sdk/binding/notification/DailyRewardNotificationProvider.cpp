/*
 * Schedules the daily reward reminders through SendDaily, provided the remote config allows them
 * and the reward's manager exists and is unlocked.
 */
#include "sdk/binding/notification/DailyRewardNotificationProvider.h"

#include "core/managers/AppManagerBase.h"
#include "features/daily_reward/WeeklyDailyRewardManager.h"
#include "sdk/binding/notification/NotificationRemoteConfigs.h"

namespace SDKBinding::Notification {

void DailyRewardNotificationProvider::Generate() {
    if (!NotificationRemoteConfigs::IsDailyRewardNotificationActive) return;
    const auto* dailyReward = GameSystem::Managers::AppManagerBase::TryGetManager<
        GameSystem::Modules::DailyReward::WeeklyDailyRewardManager>();
    // The manager may be absent, so the null test has to come before Locked.
    if (dailyReward == nullptr || dailyReward->Locked()) return;
    SendDaily(NotificationRemoteConfigs::DailyRewardNotificationTime.Get(),
              NotificationRemoteConfigs::DailyRewardNotificationDayCount, "DailyRewardNotification");
}

}  // namespace SDKBinding::Notification
