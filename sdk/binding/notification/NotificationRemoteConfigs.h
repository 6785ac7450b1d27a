#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace SDKBinding::Notification {

// Which local notifications the game schedules and when. Times of day are local "HH:mm" texts; day
// counts are how many daily notifications are scheduled ahead.
struct NotificationRemoteConfigs
    : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<NotificationRemoteConfigs> {
    static constexpr std::string_view FullName = "SDKBinding.Notification.NotificationRemoteConfigs";

    // The lives notification is scheduled only at or below this many lives.
    ENGINE_FIELD(int32_t, MinLifeLocalNotification, 2, Engine::Member::Range(0, 100));
    ENGINE_FIELD(int32_t, ReminderNotificationDayCount, 14, Engine::Member::Range(0, 365));
    ENGINE_FIELD(std::string, ReminderNotificationTime, "19:00", Engine::Member::Length(5, 5));
    // Today's reminder is skipped when the game is left less than this many minutes before it.
    ENGINE_FIELD(int32_t, ReminderNotificationMinIdleDuration, 180, Engine::Member::Range(0, 1440));
    ENGINE_FIELD(bool, IsReminderNotificationActive, true);
    ENGINE_FIELD(int32_t, DailyRewardNotificationDayCount, 14, Engine::Member::Range(0, 365));
    ENGINE_FIELD(std::string, DailyRewardNotificationTime, "10:00", Engine::Member::Length(5, 5));
    ENGINE_FIELD(bool, IsDailyRewardNotificationActive, false);
    ENGINE_FIELD(bool, IsWheelNotificationActive, false);
    ENGINE_FIELD(int32_t, PiggyBankNotificationDayCount, 14, Engine::Member::Range(0, 365));
    ENGINE_FIELD(std::string, PiggyBankNotificationTime, "15:00", Engine::Member::Length(5, 5));
    ENGINE_FIELD(bool, IsPiggyBankNotificationActive, false);
    ENGINE_FIELD(int32_t, TournamentJoinableNotificationDayCount, 14, Engine::Member::Range(0, 365));
    ENGINE_FIELD(std::string, TournamentJoinableNotificationTime, "15:00", Engine::Member::Length(5, 5));
    ENGINE_FIELD(bool, IsTournamentJoinableNotificationActive, false);
    ENGINE_FIELD(bool, IsProgEventNotificationActive, false);
    ENGINE_FIELD(std::string, ProgEventNotificationTime, "12:00", Engine::Member::Length(5, 5));
    // Hours between two offers of the permission popup.
    ENGINE_FIELD(int32_t, NotificationPermissionRequestIntervalHours, 24, Engine::Member::Range(0, 8760));

    // Puts each time-of-day key that is not a valid "HH:mm" back to its default, with an error line:
    // the length check of the remote values lets "25:00" or "ab:cd" through.
    static void ResetInvalidTimesOfDay();
};

}  // namespace SDKBinding::Notification
