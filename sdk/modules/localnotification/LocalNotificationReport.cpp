/*
 * Holds one process-wide observer and passes each report to its matching callback, or drops the
 * report when that callback is unset.
 */
#include "sdk/modules/localnotification/LocalNotificationReport.h"

#include <utility>

namespace Kelmwick::DaduzidozURE::Modules::LocalNotification {

namespace {

// Built at its first use, so it exists for any report or SetObserver call, whatever the order of
// static initialisation.
LocalNotificationReport::Observer& TheObserver() {
    static LocalNotificationReport::Observer observer;
    return observer;
}

}  // namespace

void LocalNotificationReport::SetObserver(Observer observer) {
    TheObserver() = std::move(observer);
}

void LocalNotificationReport::Scheduled(const Core::Notification::NotificationInfo& info) {
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (const auto& report = TheObserver().onScheduled) report(info);
}

void LocalNotificationReport::Refused(int32_t id, std::string_view reason) {
    if (const auto& report = TheObserver().onRefused) report(id, reason);
}

void LocalNotificationReport::CanceledAll() {
    if (const auto& report = TheObserver().onCanceledAll) report();
}

void LocalNotificationReport::Opened(const Core::Notification::NotificationInfo& info) {
    if (const auto& report = TheObserver().onOpened) report(info);
}

}  // namespace Kelmwick::DaduzidozURE::Modules::LocalNotification
