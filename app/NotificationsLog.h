#pragma once

#include <cstdint>
#include <string_view>

#include "engine/events/Subscription.h"
#include "engine/loop/FrameLoop.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {
class NotificationManager;
struct NotificationInfo;
}  // namespace Kelmwick::DaduzidozURE::Core::Notification

namespace Game {

// With --notifications-log: a line per local notification the SDK hands to the device at a focus loss
// (its id, local delivery time, data, priority, badge, whether it was moved out of the quiet hours,
// "title | body"), per one it refused (the reason), per cancel of all scheduled ones, per notification
// the device delivered and per one that opened the application; per answer of the device's permission
// dialog and per permission status the SDK reports; per push token, masked. Made before the first
// scene: it follows every notification manager the SDK creates. Every line starts with kPrefix and the
// frame.
class NotificationsLog {
public:
    static constexpr std::string_view kPrefix = "Notification: ";

    NotificationsLog();
    ~NotificationsLog();
    NotificationsLog(const NotificationsLog&) = delete;
    NotificationsLog& operator=(const NotificationsLog&) = delete;

    // The fields of a notification as the lines give them.
    static std::string Describe(const Kelmwick::DaduzidozURE::Core::Notification::NotificationInfo& info);

private:
    void Follow(Kelmwick::DaduzidozURE::Core::Notification::NotificationManager& notifications);
    // The device's deliveries and dialog answers recorded since the last look.
    void ReadTheDevice();
    // A line after those of the device.
    void Write(std::string_view text);
    static void Line(std::string_view text);

    Engine::Subscription managersCreated_;
    Engine::Subscription permissionChanged_;
    Engine::Subscription tokenReceived_;
    Engine::FrameLoop::CallbackId deviceWatch_ = 0;
    uint64_t deviceCallsSeen_ = 0;
};

}  // namespace Game
