/*
 * Collects the game's notifications in pending_ and gives them to the device only when the
 * application loses focus. A send builds a record, checks it against the restricted period, which
 * may move or refuse it, and appends it to the list. Focus loss drops entries that are due too
 * soon, numbers the badges and schedules the rest; focus gain cancels everything, on the device
 * and in the list. Apart from this, the notification that opened the application is saved, so the
 * game can read it later. Cancelling needs Initialize first, while collecting does not check for
 * it.
 */
#include "sdk/modules/localnotification/NativeLocalNotificationPlatform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/time/Clock.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/notification/NotificationPeriodTime.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/modules/localnotification/LocalNotificationReport.h"
#include "sdk/modules/localnotification/NativeLocalNotificationPlatformSave.h"
#include "sdk/modules/localnotification/NotificationInfoJson.h"

namespace Kelmwick::DaduzidozURE::Modules::LocalNotification {

namespace {

using Core::SDKLog;
using Core::Notification::GameNotificationChannel;
using Core::Notification::NotificationInfo;
using Core::Notification::NotificationStyle;
using Core::Notification::PermissionStatus;
using Core::Notification::PrivacyMode;
using Engine::DateTime;
using Engine::LocalNotificationRecord;
using Engine::LocalNotificationTrigger;
using Engine::TimeSpan;

constexpr const char* kMustInitializeLine = "Must call Initialize() first.";

// The switch has no default branch, and the return after it catches values outside the named
// styles, which become Default.
Engine::LocalNotificationImportance ImportanceOf(NotificationStyle style) {
    switch (style) {
        case NotificationStyle::None:
            return Engine::LocalNotificationImportance::None;
        case NotificationStyle::NoSound:
            return Engine::LocalNotificationImportance::Low;
        case NotificationStyle::Default:
            return Engine::LocalNotificationImportance::Default;
        case NotificationStyle::Popup:
            return Engine::LocalNotificationImportance::High;
    }
    return Engine::LocalNotificationImportance::Default;
}

// A value outside the named modes falls back to Private, not Public.
Engine::LocalNotificationVisibility VisibilityOf(PrivacyMode privacy) {
    switch (privacy) {
        case PrivacyMode::Secret:
            return Engine::LocalNotificationVisibility::Secret;
        case PrivacyMode::Private:
            return Engine::LocalNotificationVisibility::Private;
        case PrivacyMode::Public:
            return Engine::LocalNotificationVisibility::Public;
    }
    return Engine::LocalNotificationVisibility::Private;
}

// The game's view of a device record, priority 0.
NotificationInfo InfoOf(const LocalNotificationRecord& record, DateTime deliveryTime) {
    // The record has no delivery time, so each caller supplies one: the computed time, the time it
    // was shown, or now. The channel in record.group and the showInForeground flag are not carried
    // over.
    NotificationInfo info;
    info.Identifier = record.id;
    info.Title = record.title;
    info.Text = record.body;
    info.Data = record.data;
    info.Badge = record.badge;
    info.DeliveryTime = deliveryTime;
    return info;
}

}  // namespace

// The types after the class names are the constructor's parameters and must match its signature.
void NativeLocalNotificationPlatform::RegisterModule() {
    Core::ModuleRegistry::Register<LocalNotificationPlatformBase, NativeLocalNotificationPlatform,
                                   Engine::Component*, std::shared_ptr<Core::Settings>, bool>(
        Core::ModuleType::LocalNotification, PackageBundle, FullTypeName);
}

NativeLocalNotificationPlatform::NativeLocalNotificationPlatform(Engine::Component* monoHandler,
                                                                 std::shared_ptr<Core::Settings> settings,
                                                                 bool isEnabled)
    : LocalNotificationPlatformBase(monoHandler, std::move(settings), isEnabled) {}

// ---- start ----

void NativeLocalNotificationPlatform::Initialize(const Core::DataCollection::UnifiedConsentStatus&) {
    // Without settings the device is initialised with a default channel and presentation 0.
    Engine::LocalNotificationChannel channel;
    int32_t presentation = 0;
    if (Settings) {
        presentation = Engine::ToUnderlying(Settings->notificationPresentation);
        channel.id = Settings->defaultNotificationChannelId;
        channel.name = Settings->defaultNotificationChannelName;
        channel.description = Settings->defaultNotificationChannelDescription;
    }
    Service().Initialize(presentation, channel);
    // OnDestroy takes this listener back by setting an empty one.
    Service().SetReceivedListener(
        guard_.Wrap([this](const LocalNotificationRecord& record) { OnNotificationReceived(record); }));
    InitializeFinished();

    // The check at every focus gain waits for the remote configuration to finish loading.
    if (auto* remote = Core::DaduzidozURE::RemoteConfig(); remote != nullptr) {
        // If loading has already finished, the event lies in the past and a subscription would
        // wait for nothing, so the handler is called directly. Without a remote configuration
        // neither happens, and the check below is the only one.
        if (remote->IsLoadingCompleted)
            OnRemoteConfigLoadingCompleted();
        else
            loadingCompleted_ = remote->OnLoadingCompleted.Subscribe(
                this, &NativeLocalNotificationPlatform::OnRemoteConfigLoadingCompleted);
    }
    // The launch itself is checked at once, without waiting for the remote configuration.
    CheckOpenedByNotification();
    SDKLog::Info("Native local notification platform initialized.", "Initialize");
}

// Reached either straight from Initialize or through the event. Dropping the event's subscription
// first keeps a second loading event from running this again.
void NativeLocalNotificationPlatform::OnRemoteConfigLoadingCompleted() {
    loadingCompleted_.Reset();
    preFocus_ = Core::DaduzidozURE::OnApplicationPreFocus.Subscribe(
        this, &NativeLocalNotificationPlatform::OnApplicationPreFocus);
}

void NativeLocalNotificationPlatform::OnApplicationPreFocus(bool hasFocus) {
    if (hasFocus) CheckOpenedByNotification();
}

// The answer arrives through a callback, so the saved value may change after this returns. A
// normal launch leaves the value saved earlier untouched.
void NativeLocalNotificationPlatform::CheckOpenedByNotification() {
    Service().RequestLastRespondedNotification(
        guard_.Wrap([](const std::optional<Engine::LocalNotificationShown>& responded) {
            if (!responded) {
                SDKLog::Debug("App launched normally, not via notification", "CheckOpenedByNotification");
                return;
            }
            // The device reports the time in UTC, while the game's delivery times are local.
            const NotificationInfo info = InfoOf(responded->record, responded->shownUtc.ToLocalTime());
            const std::string json = NotificationInfoToJson(info);
            // The field must be set before the save call, which writes the class out.
            NativeLocalNotificationPlatformSave::LastNotification = json;
            Core::SaveSystem::SaveManager::SaveClassMainThread<NativeLocalNotificationPlatformSave>();
            SDKLog::Info("Saved last notification. Notification info : " + json, "CheckOpenedByNotification");
            LocalNotificationReport::Opened(info);
        }));
}

// ---- switch, focus, destruction ----

void NativeLocalNotificationPlatform::OnIsEnabledChanged(bool isEnabled) {
    // Set before anything else because OnBackgrounding reads it to decide whether to schedule.
    // Before initialisation, storing the flag is all that happens to the notifications.
    IsEnabled = isEnabled;
    if (IsInitialized) {
        if (isEnabled) {
            OnBackgrounding();
            OnForegrounding();
        } else {
            CancelAllNotifications();
            SDKLog::Info(
                "Canceled scheduled and dismissed displayed notifications because notification is disabled.",
                "OnIsEnabledChanged");
        }
    }
    SDKLog::Info(fmt::format("Notification enabled changed to {0}.", isEnabled ? "True" : "False"),
                 "OnIsEnabledChanged");
}

// Handles changes of focus only. A second report of the same state is logged and dropped,
// otherwise a repeated focus loss would schedule the whole list again.
void NativeLocalNotificationPlatform::OnApplicationFocus(bool hasFocus) {
    if (hasFocus == inForeground_) {
        SDKLog::Warning(
            fmt::format("Application focus {0} was already handled.", hasFocus ? "True" : "False"),
            "OnApplicationFocus");
        return;
    }
    // Recorded even before initialisation, so that the next report is compared with the real
    // state.
    inForeground_ = hasFocus;
    if (!IsInitialized) return;
    if (hasFocus)
        OnForegrounding();
    else
        OnBackgrounding();
}

// Works in three steps: drop what is due too soon, number the badges, hand over. The list is kept
// afterwards; the next focus gain clears it.
void NativeLocalNotificationPlatform::OnBackgrounding() {
    const DateTime now = Engine::Clock::Now();
    // Runs from the end so that an erase does not shift entries still to be visited. The test
    // comes before the decrement, which suits an unsigned index: three entries give 2, 1, 0 and an
    // empty list gives no pass.
    for (size_t i = pending_.size(); i-- > 0;) {
        // The difference is negative for a time already past, so such entries go too. One exactly
        // at the minimum stays.
        if (pending_[i].info.DeliveryTime - now >= MinimumNotificationTime) continue;
        SDKLog::Info(
            fmt::format("Removed notification {0} from PendingNotifications because it is in the past.",
                        pending_[i].record.id),
            "OnBackgrounding");
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // A single entry with its own badge switches automatic numbering off for the whole list, so
    // given and generated numbers are not mixed.
    const bool anyBadge = std::any_of(pending_.begin(), pending_.end(),
                                      [](const auto& pending) { return pending.info.Badge.has_value(); });
    if (!anyBadge && Settings && Settings->autoBadging) {
        // Sorted by delivery time so that the badge grows as notifications arrive: entries for
        // 9:00, 8:00 and 10:00 become 8:00, 9:00, 10:00 with badges 1, 2, 3. The stable sort keeps
        // equal times in their list order.
        std::stable_sort(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) {
            return a.info.DeliveryTime < b.info.DeliveryTime;
        });
        for (size_t i = 0; i < pending_.size(); ++i) {
            const auto badge = static_cast<int32_t>(i + 1);
            // Both copies need the number: the record goes to the device, the info to the
            // observer.
            pending_[i].info.SetBadge(badge);
            pending_[i].record.badge = badge;
        }
    }

    // While disabled, the list is still trimmed and numbered but nothing reaches the device.
    if (!IsEnabled) return;
    Service().Batch([this] {
        for (size_t i = pending_.size(); i-- > 0;) {
            const PendingNotification& pending = pending_[i];
            // The device works from the record and the schedule; the info serves the log and the
            // observer. A delay must therefore already be part of the schedule, as
            // CheckAndCacheNotification makes it.
            Service().Schedule(pending.record, pending.schedule);
            SDKLog::Debug(
                fmt::format("Scheduled notification {0} for {1}, delayed: {2}.", pending.record.id,
                            pending.info.DeliveryTime.ToString(), pending.info.Delayed ? "True" : "False"),
                "OnBackgrounding");
            LocalNotificationReport::Scheduled(pending.info);
        }
    });
}

// Also empties pending_, so the game must send again whatever it wants delivered after the next
// focus loss. The count is logged first because the cancel clears it.
void NativeLocalNotificationPlatform::OnForegrounding() {
    SDKLog::Info(fmt::format("OnForegrounding PendingNotification Count: {0}", pending_.size()),
                 "OnForegrounding");
    CancelAllNotifications();
    SDKLog::Info("Canceled all scheduled notifications.", "OnForegrounding");
}

// Both calls check for initialisation themselves, so an early call changes nothing and logs the
// warning twice.
void NativeLocalNotificationPlatform::CancelAllNotifications() {
    Service().Batch([this] {
        CancelAllScheduledNotifications();
        CancelAllDeliveredNotifications();
    });
}

// Cancels nothing: notifications already handed to the device stay scheduled after the platform is
// gone.
void NativeLocalNotificationPlatform::OnDestroy() {
    Service().SetReceivedListener({});
    loadingCompleted_.Reset();
    preFocus_.Reset();
    inForeground_ = false;
}

void NativeLocalNotificationPlatform::OnNotificationReceived(const LocalNotificationRecord& record) {
    SDKLog::Info(fmt::format("Notification {0} received.", record.id), "OnNotificationReceived");
    // The record does not say when it fired, so the moment of this call is used as the delivery
    // time.
    OnLocalNotificationDelivered.Invoke(InfoOf(record, Engine::Clock::Now()));
}

// ---- permission and channels ----

Engine::Routine NativeLocalNotificationPlatform::RequestPermission() {
    SDKLog::Info("Notification permission requesting...", "RequestPermission");
    // Only trivially destructible captures in the awaited temporary: the compiler may destroy it twice.
    const uint64_t request = ++permissionRequests_;
    // The answer itself is ignored here; the caller reads it from GetPermissionStatus once the
    // routine has ended.
    Service().RequestPermission(guard_.Wrap([this, request](Engine::LocalNotificationPermission) {
        // The maximum keeps the counter from going back when answers arrive out of order. If
        // request 2 is answered before request 1, the counter becomes 2 and stays 2 after the late
        // answer.
        permissionAnswers_ = std::max(permissionAnswers_, request);
    }));
    // Waits for its own number or a higher one, so the answer to a later request also releases the
    // earlier ones.
    co_await Engine::Wait::Until([this, request] { return permissionAnswers_ >= request; });
    SDKLog::Info("Notification permission requested.", "RequestPermission");
}

// Both kinds of denial become Denied, so the game cannot tell from this whether asking again would
// help. A value outside the named ones is reported as NotDetermined.
PermissionStatus NativeLocalNotificationPlatform::GetPermissionStatus() const {
    switch (Service().Permission()) {
        case Engine::LocalNotificationPermission::Allowed:
            return PermissionStatus::Authorized;
        case Engine::LocalNotificationPermission::Denied:
        case Engine::LocalNotificationPermission::DeniedForGood:
            return PermissionStatus::Denied;
        case Engine::LocalNotificationPermission::RequestPending:
            return PermissionStatus::RequestPending;
        case Engine::LocalNotificationPermission::NotDetermined:
            break;
    }
    return PermissionStatus::NotDetermined;
}

// Registers the channels one by one and, unlike the cancel methods, does not check for
// initialisation. An empty list does nothing.
void NativeLocalNotificationPlatform::SubscribeNotificationChannels(
    const std::vector<GameNotificationChannel>& channels) {
    for (const auto& channel : channels) {
        Engine::LocalNotificationChannel device;
        device.id = channel.Id;
        device.name = channel.Name;
        device.description = channel.Description;
        device.importance = ImportanceOf(channel.Style);
        device.canShowBadge = channel.ShowsBadge;
        device.enableLights = channel.ShowLights;
        device.enableVibration = channel.Vibrates;
        device.lockScreenVisibility = VisibilityOf(channel.Privacy);
        device.vibrationPattern.assign(channel.VibrationPattern.begin(), channel.VibrationPattern.end());
        Service().RegisterChannel(device);
        SDKLog::Info("Notification channel subscribed: " + channel.Id, "SubscribeNotificationChannels");
    }
}

// Deletes the channels on the device only. Entries in pending_ that name a deleted channel keep
// its id.
void NativeLocalNotificationPlatform::UnsubscribeNotificationChannels(
    const std::vector<std::string>& channelIds) {
    for (const auto& id : channelIds) {
        Service().DeleteChannel(id);
        SDKLog::Info("Notification channel unsubscribed: " + id, "UnsubscribeNotificationChannels");
    }
}

// ---- sending ----

int32_t NativeLocalNotificationPlatform::SendNotification(const std::string& title, const std::string& body,
                                                          double seconds, bool isRepeated, int32_t priority,
                                                          const std::string& data,
                                                          const std::string& channelId,
                                                          bool showInForeground) {
    // NaN, infinities and negative values become 0, meaning due now. The finite test is needed
    // because NaN < 0 is false and would pass the sign test alone.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    return Send(CreateNotification(title, body, data, channelId, showInForeground),
                LocalNotificationTrigger::After(seconds, isRepeated), priority);
}

int32_t NativeLocalNotificationPlatform::SendNotification(const std::string& title, const std::string& body,
                                                          DateTime deliveryTime, bool isDailyRepeated,
                                                          int32_t priority, const std::string& data,
                                                          const std::string& channelId,
                                                          bool showInForeground) {
    // A time in the past is accepted here and gets an id; OnBackgrounding removes the entry later.
    return Send(CreateNotification(title, body, data, channelId, showInForeground),
                LocalNotificationTrigger::At(deliveryTime, isDailyRepeated), priority);
}

// Returns the record's id once it is collected, or -1 when it is refused. Nothing is scheduled on
// the device yet.
int32_t NativeLocalNotificationPlatform::Send(const LocalNotificationRecord& record,
                                              const LocalNotificationTrigger& trigger, int32_t priority) {
    try {
        // A date trigger carries its time; an interval is counted from now, so 3600 seconds sent
        // at 10:00 gives 11:00.
        const DateTime deliveryTime = trigger.kind == Engine::LocalNotificationTriggerKind::Date
                                          ? trigger.fireTime
                                          : Engine::Clock::Now().AddSeconds(trigger.intervalSeconds);
        if (!CheckAndCacheNotification(record, trigger, deliveryTime, priority)) return -1;
    } catch (const std::out_of_range&) {
        // Date arithmetic past the calendar's range ends here, from the sum above or from moving
        // the time. The refusal is reported here because Refuse covers only the two rules of the
        // restricted period.
        SDKLog::Error(
            fmt::format("Notification {0} is not scheduled because {1}", record.id, kOutOfRangeReason),
            "SendNotification");
        LocalNotificationReport::Refused(record.id, kOutOfRangeReason);
        return -1;
    }
    // The new entry is the last in the list, and its info holds the delivery time after any move.
    SDKLog::Info(fmt::format("Notification {0} collected for {1}.", record.id,
                             pending_.back().info.DeliveryTime.ToString()),
                 "SendNotification");
    return record.id;
}

// Takes a new id before any check is made, so a notification refused later has still used one up.
LocalNotificationRecord NativeLocalNotificationPlatform::CreateNotification(const std::string& title,
                                                                            const std::string& body,
                                                                            const std::string& data,
                                                                            const std::string& channelId,
                                                                            bool showInForeground) {
    LocalNotificationRecord record;
    record.id = NextNotificationId();
    record.title = title;
    record.body = body;
    record.data = data;
    // The condition covers both parts of the "or". A given channel is used as it is, a blank one
    // is replaced by the default channel, and without settings it stays blank.
    record.group = !channelId.empty() || !Settings ? channelId : Settings->defaultNotificationChannelId;
    record.showInForeground = showInForeground;
    return record;
}

// Takes one more than the largest id known to the counter, the device and the list: with 4, 7 and
// 8 the result is 9. Keeping the result in lastId_ prevents a cancelled id from being given out
// again straight away.
int32_t NativeLocalNotificationPlatform::NextNotificationId() {
    int32_t largest = std::max(lastId_, Service().LargestId());
    for (const auto& pending : pending_) largest = std::max(largest, pending.record.id);
    // Compared before adding, because going past the largest int32_t is undefined behaviour.
    if (largest < std::numeric_limits<int32_t>::max()) return lastId_ = largest + 1;
    // The top id is taken: the smallest one free.
    std::set<int32_t> used;
    for (const auto& entry : Service().Scheduled()) used.insert(entry.record.id);
    for (const auto& entry : Service().Shown()) used.insert(entry.record.id);
    for (const auto& pending : pending_) used.insert(pending.record.id);
    // Relies on the set being sorted. With 1, 2, 4 and the top id taken, the candidate moves to 2,
    // then to 3, and the loop stops at 4, so 3 is returned. Ids below 1 change nothing.
    int32_t id = 1;
    for (const int32_t taken : used) {
        if (taken > id) break;
        if (taken == id) ++id;
    }
    // The counter drops to the low id, but as long as the top id is held every call comes back to
    // this search.
    return lastId_ = id;
}

// The trigger is taken by value because a moved notification needs its own changed copy. The list
// is appended to only after the check has passed.
bool NativeLocalNotificationPlatform::CheckAndCacheNotification(const LocalNotificationRecord& record,
                                                                LocalNotificationTrigger schedule,
                                                                DateTime deliveryTime, int32_t priority) {
    NotificationInfo info = InfoOf(record, deliveryTime);
    info.Priority = priority;
    TimeSpan delay;
    if (!CheckRestrictTime(info, delay)) return false;
    if (delay > TimeSpan::Zero) {
        // The device fires by the trigger, not by the info, so the delay must go into it as well:
        // 3600 seconds moved by 1800 become 5400.
        if (schedule.kind == Engine::LocalNotificationTriggerKind::Date)
            schedule.fireTime = schedule.fireTime.Add(delay);
        else
            schedule.intervalSeconds += delay.TotalSeconds();
    }
    pending_.push_back({record, info, schedule});
    return true;
}

// Returns true with a zero delay when nothing has to move, true with a delay when the notification
// is moved out of the restricted period, and false when it is refused.
bool NativeLocalNotificationPlatform::CheckRestrictTime(NotificationInfo& info, TimeSpan& delay) {
    delay = TimeSpan::Zero;
    if (!Settings) return true;
    const Core::Notification::NotificationPeriodTime& period = Settings->notificationPeriodTime;
    TimeSpan wait;
    if (!period.IsInsideRestrictTime(info.DeliveryTime, wait)) return true;
    // A negative priority marks a notification that may not be moved, so inside the period it can
    // only be refused.
    if (info.Priority < 0) {
        Refuse(info, kNotDeferrableReason);
        return false;
    }

    // Only moved entries count towards the queue, so only one of them may make room.
    auto lowest = pending_.end();
    int32_t lowestPriority = kLowestPriorityStart;
    int32_t delayedCount = 0;
    for (auto pending = pending_.begin(); pending != pending_.end(); ++pending) {
        if (!pending->info.Delayed) continue;
        ++delayedCount;
        // The strict comparison keeps the first of several entries with the same lowest priority,
        // so that one would be removed.
        if (pending->info.Priority < lowestPriority) {
            lowestPriority = pending->info.Priority;
            lowest = pending;
        }
    }
    // A full queue gives way only to a strictly higher priority. With a limit of 2 and moved
    // entries of priority 3 and 5, a new 3 is refused, while a new 4 takes the place of the 3.
    if (delayedCount >= period.maxQueueCount && lowestPriority >= info.Priority) {
        Refuse(info, kQueueFullReason);
        return false;
    }
    // Before making room: a moved time beyond the calendar throws and must leave the list as it was.
    const TimeSpan moved = wait + period.GetAddRandomSeconds();
    const DateTime movedTime = info.DeliveryTime.Add(moved);
    // With a limit of zero no moved entry need exist, and lowest is then still end(), which must
    // not be read or erased.
    if (delayedCount >= period.maxQueueCount && lowest != pending_.end() && lowest->info.Identifier) {
        SDKLog::Info(
            fmt::format("Notification {0} is removed from PendingNotifications for the higher priority "
                        "notification {1}.",
                        *lowest->info.Identifier, info.Identifier.value_or(-1)),
            "CheckRestrictTime");
        pending_.erase(lowest);
    }

    // The results are written last, after every refusal and every step that can throw, so a
    // failure leaves info and delay without a half-made move.
    delay = moved;
    info.SetDeliveryTime(movedTime);
    info.SetDelayed(true);
    return true;
}

// The observer receives the notification's own id here, although the sender gets -1 back. Within
// this method -1 stands for an info without an identifier.
void NativeLocalNotificationPlatform::Refuse(const NotificationInfo& info, const char* reason) const {
    const int32_t id = info.Identifier.value_or(-1);
    SDKLog::Info(fmt::format("Notification {0} is not scheduled because {1}", id, reason),
                 "CheckRestrictTime");
    LocalNotificationReport::Refused(id, reason);
}

// ---- cancelling ----

bool NativeLocalNotificationPlatform::CheckInitialized() const {
    // An early call is a mistake worth a warning but not an error: the cancel methods simply
    // return.
    if (!IsInitialized) SDKLog::Warning(kMustInitializeLine, "NativeLocalNotificationPlatform");
    return IsInitialized;
}

void NativeLocalNotificationPlatform::CancelScheduledNotification(int32_t id) {
    if (!CheckInitialized()) return;
    Service().CancelScheduled(id);
    // The list must lose the entry too, or the next focus loss would schedule it again. An unknown
    // id changes nothing and is still logged as cancelled.
    std::erase_if(pending_, [id](const auto& pending) { return pending.record.id == id; });
    SDKLog::Debug(fmt::format("Canceled scheduled notification {0}.", id), "CancelScheduledNotification");
}

// Also runs at each focus gain after initialisation, so the observer hears of a cancel even when
// nothing was scheduled.
void NativeLocalNotificationPlatform::CancelAllScheduledNotifications() {
    if (!CheckInitialized()) return;
    Service().CancelAllScheduled();
    pending_.clear();
    SDKLog::Info("Canceled all notifications.", "CancelAllScheduledNotifications");
    LocalNotificationReport::CanceledAll();
}

// Affects only what is already on display; scheduled and collected notifications with this id
// remain.
void NativeLocalNotificationPlatform::CancelDeliveredNotification(int32_t id) {
    if (!CheckInitialized()) return;
    Service().CancelShown(id);
    SDKLog::Info(fmt::format("Dismissed notification {0}.", id), "CancelDeliveredNotification");
}

void NativeLocalNotificationPlatform::CancelAllDeliveredNotifications() {
    if (!CheckInitialized()) return;
    Service().CancelAllShown();
    // Cleared together with the notifications, so the number on the icon does not outlast them.
    Service().SetApplicationBadge(0);
    SDKLog::Info("Dismissed all notifications.", "CancelAllDeliveredNotifications");
}

void NativeLocalNotificationPlatform::OpenNotificationSettings() {
    Service().OpenSettings();
}

// ---- the opening notification ----

std::optional<NotificationInfo> NativeLocalNotificationPlatform::GetLastNotificationInfo() const {
    const std::string text = NativeLocalNotificationPlatformSave::LastNotification;
    // No text means that no opening notification has been saved, which is a normal state and is
    // not logged.
    if (text.empty()) return std::nullopt;
    try {
        return NotificationInfoFromJson(text);
    } catch (const std::exception& e) {
        // Unreadable text counts as no notification. It stays saved, so every call logs this error
        // until another opening notification replaces it.
        SDKLog::Error(fmt::format("Cannot deserialize saved notification info. Exception : {0}", e.what()),
                      "GetLastNotificationInfo");
        return std::nullopt;
    }
}

}  // namespace Kelmwick::DaduzidozURE::Modules::LocalNotification
