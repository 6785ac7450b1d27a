#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "sdk/core/notification/NotificationInfo.h"

namespace Kelmwick::DaduzidozURE::Modules::LocalNotification {

// What the local-notification platform does with the game's notifications, for one process-wide
// observer (the runner's notifications log): each notification handed to the device at a focus loss,
// each one refused at collection (its id and the reason text), each cancel of all scheduled ones, and
// the notification found to have opened the application. The firings and the permission answers are
// the device's: its service call log records them. Main thread only.
class LocalNotificationReport {
public:
    struct Observer {
        std::function<void(const Core::Notification::NotificationInfo&)> onScheduled;
        std::function<void(int32_t id, std::string_view reason)> onRefused;
        std::function<void()> onCanceledAll;
        std::function<void(const Core::Notification::NotificationInfo&)> onOpened;
    };

    // Replaces the observer; a default Observer removes it.
    static void SetObserver(Observer observer);

    static void Scheduled(const Core::Notification::NotificationInfo& info);
    static void Refused(int32_t id, std::string_view reason);
    static void CanceledAll();
    static void Opened(const Core::Notification::NotificationInfo& info);
};

}  // namespace Kelmwick::DaduzidozURE::Modules::LocalNotification
