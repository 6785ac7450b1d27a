/*
 * Writes a running log of notification activity from two sources. The SDK's report and the
 * manager's signals push their events through Write, while the device's call log is polled by
 * count at the end of each frame. Write polls the device first, so device lines come before the
 * SDK line they led to. Both routes end in Line, which adds the prefix and frame number.
 */
#include "app/NotificationsLog.h"

#include <fmt/format.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/time/Time.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/TokenMask.h"
#include "sdk/core/notification/NotificationInfo.h"
#include "sdk/core/notification/NotificationManager.h"
#include "sdk/modules/localnotification/LocalNotificationReport.h"

namespace Game {

namespace {

namespace Sdk = Kelmwick::DaduzidozURE::Core;
using Kelmwick::DaduzidozURE::Modules::LocalNotification::LocalNotificationReport;
using Sdk::Notification::NotificationInfo;

// Absent values read "none", which keeps them apart from a real 0.
std::string Optional(const std::optional<int32_t>& value) {
    return value ? std::to_string(*value) : "none";
}

// A recorded call's arguments as the call writes them, without its name and brackets.
std::string ArgumentsOf(const Engine::ServiceCall& call) {
    const std::string text = call.ToText();
    // First opening and last closing bracket, so brackets inside the arguments survive: "Name(a
    // (b))" gives "a (b)". Text with no opening bracket comes back whole.
    const size_t open = text.find('(');
    const size_t close = text.rfind(')');
    return open != std::string::npos && close > open ? text.substr(open + 1, close - open - 1) : text;
}

}  // namespace

NotificationsLog::NotificationsLog() {
    LocalNotificationReport::SetObserver(
        {.onScheduled = [this](const NotificationInfo& info) { Write("scheduled " + Describe(info)); },
         .onRefused =
             [this](int32_t id, std::string_view reason) {
                 Write(fmt::format("refused id={} reason=\"{}\"", id, reason));
             },
         .onCanceledAll = [this] { Write("Canceled all notifications."); },
         .onOpened = [this](const NotificationInfo& info) { Write("opened " + Describe(info)); }});
    // The manager is looked up only once the SDK announces its managers; if it has no notification
    // manager then, nothing is followed.
    managersCreated_ = Sdk::DaduzidozURE::OnManagersCreated.Subscribe([this] {
        if (Sdk::Notification::NotificationManager* notifications = Sdk::DaduzidozURE::Notification())
            Follow(*notifications);
    });
    // Calls made before this log (none in a fresh launch) are not the run's.
    deviceCallsSeen_ = Engine::LocalNotificationService::Instance().CallLog().Count();
    deviceWatch_ =
        Engine::FrameLoop::AddCallback(Engine::FramePhase::EndOfFrame, [this] { ReadTheDevice(); });
}

NotificationsLog::~NotificationsLog() {
    // The frame callback and the observer both capture this object, so both are withdrawn before
    // it goes away.
    Engine::FrameLoop::RemoveCallback(deviceWatch_);
    LocalNotificationReport::SetObserver({});
}

std::string NotificationsLog::Describe(const NotificationInfo& info) {
    return fmt::format("id={} at={} data=\"{}\" priority={} badge={} delayed={} \"{} | {}\"",
                       Optional(info.Identifier), info.DeliveryTime.ToString("yyyy-MM-dd HH:mm:ss"),
                       info.Data, info.Priority, Optional(info.Badge), info.Delayed ? "yes" : "no",
                       info.Title, info.Text);
}

void NotificationsLog::Follow(Sdk::Notification::NotificationManager& notifications) {
    permissionChanged_ =
        notifications.OnPermissionChanged.Subscribe([this](Sdk::Notification::PermissionStatus status) {
            Write("permission " + Engine::ToString(status));
        });
    // The token only masked: the log is no place for it.
    tokenReceived_ = notifications.OnTokenReceived.Subscribe(
        [this](const std::string& token) { Write("token " + Sdk::MaskToken(token)); });
}

void NotificationsLog::ReadTheDevice() {
    const Engine::ServiceCallLog& calls = Engine::LocalNotificationService::Instance().CallLog();
    if (calls.Count() < deviceCallsSeen_) deviceCallsSeen_ = 0;  // the device was reset
    if (calls.Count() == deviceCallsSeen_) return;
    const auto& kept = calls.Calls();
    // Count is a running total, while the list may hold fewer calls. With 10 seen, a count of 15
    // and 8 kept, 5 are fresh and the loop starts at index 3; with only 3 kept, it reads those 3.
    const uint64_t fresh = std::min<uint64_t>(calls.Count() - deviceCallsSeen_, kept.size());
    // Moved on before the loop, so calls of other names also count as seen and are passed over
    // without a line.
    deviceCallsSeen_ = calls.Count();
    for (size_t i = kept.size() - static_cast<size_t>(fresh); i < kept.size(); ++i) {
        const Engine::ServiceCall& call = kept[i];
        if (call.name == "NotificationDelivered")
            Line("delivered " + ArgumentsOf(call));
        else if (call.name == "PermissionAnswered" && !call.arguments.empty())
            if (const auto* answer = std::get_if<std::string>(&call.arguments.front().second))
                Line("dialog " + *answer);
    }
}

void NotificationsLog::Write(std::string_view text) {
    // What the device did first: the SDK hears its answers in the same frame, before the frame's end.
    ReadTheDevice();
    Line(text);
}

void NotificationsLog::Line(std::string_view text) {
    Engine::Log::Info(fmt::format("{}frame {} {}", kPrefix, Engine::Time::FrameCount(), text));
}

}  // namespace Game
