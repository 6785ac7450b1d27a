/*
 * Rebuilds the local notification schedule each time the game loses focus, and decides when the
 * permission popup may be offered. Awake hooks the permission request, which runs through
 * AskNotification and CanAskForPermission to the accepted signal. OnRemoteConfigLoaded hooks the
 * focus change, which runs through OnApplicationPreFocus to RescheduleNotifications and the
 * providers. The permission methods are static and read their state from the save data and the
 * SDK, so they need no instance.
 */
#include "sdk/binding/notification/NotificationManager.h"

#include <fmt/format.h>

#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/time/TimeSpan.h"
#include "sdk/binding/notification/DailyRewardNotificationProvider.h"
#include "sdk/binding/notification/HealthNotificationProvider.h"
#include "sdk/binding/notification/NotificationPermissionRequestSaveData.h"
#include "sdk/binding/notification/NotificationRemoteConfigs.h"
#include "sdk/binding/notification/NotificationUtils.h"
#include "sdk/binding/notification/PiggyBankNotificationProvider.h"
#include "sdk/binding/notification/ProgressiveEventNotificationProvider.h"
#include "sdk/binding/notification/ReminderNotificationProvider.h"
#include "sdk/binding/notification/TournamentNotificationProvider.h"
#include "sdk/binding/notification/WheelNotificationProvider.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/notification/NotificationManager.h"
#include "sdk/core/utilities/TimeManager.h"

namespace SDKBinding::Notification {

namespace {

using Kelmwick::DaduzidozURE::Core::Notification::PermissionStatus;
using Kelmwick::DaduzidozURE::Core::Utilities::TimeManager;
using Vantor::Utils::Signals;
using Sdk = Kelmwick::DaduzidozURE::Core::DaduzidozURE;

}  // namespace

// Generate is called in this order, so it also settles the order in which the scheduling calls
// reach the SDK.
NotificationManager::NotificationManager() {
    providers_.push_back(std::make_unique<HealthNotificationProvider>());
    providers_.push_back(std::make_unique<WheelNotificationProvider>());
    providers_.push_back(std::make_unique<ReminderNotificationProvider>());
    providers_.push_back(std::make_unique<DailyRewardNotificationProvider>());
    providers_.push_back(std::make_unique<PiggyBankNotificationProvider>());
    providers_.push_back(std::make_unique<TournamentNotificationProvider>());
    providers_.push_back(std::make_unique<ProgressiveEventNotificationProvider>());
}

void NotificationManager::Awake() {
    Subscribe(Signals::Get<::Common::NotificationPermissionRequest>(), [] { AskNotification(); });
}

void NotificationManager::OnRemoteConfigLoaded() {
    // Comes before the hook, so that no focus loss handled here schedules with a time of day that
    // has not been checked yet.
    NotificationRemoteConfigs::ResetInvalidTimesOfDay();
    // Kept with the component: destroying it removes the hook.
    Subscribe(Sdk::OnApplicationPreFocus, &NotificationManager::OnApplicationPreFocus);
}

bool NotificationManager::NotificationAsked() {
    return NotificationPermissionRequestSaveData::NotificationPermissionRequestAsked();
}

// A missing SDK notification manager counts as not authorised, so it does not by itself keep
// CanAskForPermission from returning true.
bool NotificationManager::IsNotificationAuthorized() {
    const auto* notifications = Sdk::Notification();
    return notifications != nullptr && notifications->PermissionStatus() == PermissionStatus::Authorized;
}

// The interval matters only while the player is neither authorised nor already asked. It is
// inclusive: with 24 hours configured, 23 hours since the last ask gives false and exactly 24
// gives true. A last ask at DateTime::MinValue lies so far back that any ordinary interval has
// passed.
bool NotificationManager::CanAskForPermission() {
    if (IsNotificationAuthorized() || NotificationAsked()) return false;
    const auto interval =
        Engine::TimeSpan::FromHours(NotificationRemoteConfigs::NotificationPermissionRequestIntervalHours);
    return TimeManager::GetSystemTime() - NotificationPermissionRequestSaveData::LastNotificationAskTime() >=
           interval;
}

// Only announces that the popup may open. The ask is recorded when the popup opens, so until then
// a further request dispatches the signal again.
void NotificationManager::AskNotification() {
    if (CanAskForPermission()) Signals::Get<::Common::NotificationPermissionRequestAccepted>().Dispatch();
}

void NotificationManager::ShowNativePopup() {
    // The editor is ruled out separately from the platform. On a phone without the SDK's
    // notification manager the method returns quietly, since the warning is meant for unsupported
    // platforms only.
    if ((Engine::Platform::IsAndroid() || Engine::Platform::IsIPhone()) && !Engine::Platform::IsEditor()) {
        if (auto* notifications = Sdk::Notification()) notifications->RequestPermission();
        return;
    }
    ::Common::AppLog::Warning(fmt::format("NotificationManager.ShowNativePopup() is not supported on "
                                          "this platform. - {}",
                                          Engine::Platform::RuntimePlatformName()),
                              "ShowNativePopup");
}

void NotificationManager::OnApplicationPreFocus(bool hasFocus) {
    // Gaining focus changes nothing; the schedule is rebuilt on the way out, from the state the
    // player leaves behind.
    if (hasFocus || !GameSystem::SaveSystem::GlobalSaveData::IsNotificationEnabled()) return;
    RescheduleNotifications();
}

void NotificationManager::RescheduleNotifications() {
    ::Common::AppLog::Debug(
        "****************** Arranging Notification On Game "
        "Paused ! ******************",
        "RescheduleNotifications");
    // The providers keep no record of what they scheduled before, so without this each focus loss
    // would add the same notifications again.
    if (auto* notifications = Sdk::Notification()) notifications->CancelAllScheduledNotifications();
    // One provider's failure must not end the rescheduling: the pre-focus event
    // would skip the managers' focus calls, and nothing would reach the device.
    for (const auto& provider : providers_) {
        try {
            provider->Generate();
        } catch (...) {
            // Called inside the handler, where the current exception can still be read. Whatever
            // the provider sent before it threw stays scheduled, and the loop goes on with the
            // next one.
            NotificationUtils::LogCurrentFailure(
                fmt::format("The {} notifications failed", Engine::ToString(provider->Type())),
                "RescheduleNotifications");
        }
    }
}

}  // namespace SDKBinding::Notification
