#pragma once

#include <string_view>

#include "core/save/AAutoSaveData.h"
#include "core/save/SavedMembers.h"
#include "engine/time/DateTime.h"
#include "sdk/core/DaduzidozURESave.h"

namespace SDKBinding::Notification {

// When the permission popup was last offered, and whether it ever was (then it is not offered again).
struct NotificationPermissionRequestSaveData
    : GameSystem::SaveSystem::AAutoSaveData<NotificationPermissionRequestSaveData> {
    static constexpr std::string_view FullName =
        "SDKBinding.Notification.NotificationPermissionRequestSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info);

    // Device local time; MinValue before the first offer.
    static Engine::DateTime LastNotificationAskTime() { return lastNotificationAskTime; }
    static void SetLastNotificationAskTime(Engine::DateTime time);
    static bool NotificationPermissionRequestAsked() { return notificationPermissionRequestAsked; }
    static void SetNotificationPermissionRequestAsked(bool asked);

private:
    ENGINE_CONVERTED_FIELD(Engine::DateTime, Kelmwick::DaduzidozURE::Core::IsoDateTimeConverter,
                           lastNotificationAskTime, Engine::DateTime::MinValue,
                           GameSystem::SaveSystem::SavedMembers::NonPublic());
    ENGINE_FIELD(bool, notificationPermissionRequestAsked, false,
                 GameSystem::SaveSystem::SavedMembers::NonPublic());
};

}  // namespace SDKBinding::Notification
