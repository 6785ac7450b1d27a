#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/EnumMacro.h"
#include "engine/services/ServiceCallLog.h"
#include "engine/services/SimulatedService.h"
#include "engine/time/DateTime.h"

namespace Engine {

// The device's permission to post notifications. RequestPending while the system dialog is open.
ENGINE_ENUM(LocalNotificationPermission, int, (NotDetermined, 0), (Allowed, 1), (Denied, 2),
            (DeniedForGood, 3), (RequestPending, 4))

// What the player answers in the system dialog; Pending keeps the dialog open until another answer is
// steered.
ENGINE_ENUM(LocalNotificationPermissionAnswer, int, (Allow, 0), (Deny, 1), (DenyForGood, 2), (Pending, 3))

ENGINE_ENUM(LocalNotificationImportance, int, (None, 0), (Low, 2), (Default, 3), (High, 4))
ENGINE_ENUM(LocalNotificationVisibility, int, (Secret, -1), (Private, 0), (Public, 1))
ENGINE_ENUM(LocalNotificationTriggerKind, int, (Date, 0), (Interval, 1))

// A channel notifications are posted in.
struct LocalNotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    LocalNotificationImportance importance = LocalNotificationImportance::Default;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    LocalNotificationVisibility lockScreenVisibility = LocalNotificationVisibility::Private;
    std::vector<int64_t> vibrationPattern;  // milliseconds

    bool operator==(const LocalNotificationChannel&) const = default;
};

// One notification as the device keeps it. The group names its channel.
struct LocalNotificationRecord {
    int32_t id = 0;
    std::string title;
    std::string body;
    std::string data;
    std::string group;
    std::optional<int32_t> badge;
    bool showInForeground = true;

    bool operator==(const LocalNotificationRecord&) const = default;
};

// When a scheduled notification fires: at a local date and time (repeating every day at that time), or
// an interval after it was scheduled (repeating every interval).
struct LocalNotificationTrigger {
    LocalNotificationTriggerKind kind = LocalNotificationTriggerKind::Date;
    DateTime fireTime;           // Date: the local wall-clock time
    double intervalSeconds = 0;  // Interval
    bool repeats = false;

    // A UTC time is turned into the local one; any other kind is taken as local.
    static LocalNotificationTrigger At(DateTime localTime, bool repeatsDaily) {
        const DateTime local = localTime.Kind() == DateTimeKind::Utc
                                   ? localTime.ToLocalTime()
                                   : DateTime::SpecifyKind(localTime, DateTimeKind::Local);
        return {LocalNotificationTriggerKind::Date, local, 0, repeatsDaily};
    }
    static LocalNotificationTrigger After(double seconds, bool repeats) {
        return {LocalNotificationTriggerKind::Interval, DateTime(), seconds, repeats};
    }
    bool operator==(const LocalNotificationTrigger&) const = default;
};

struct LocalNotificationScheduled {
    LocalNotificationRecord record;
    LocalNotificationTrigger trigger;
    DateTime nextFireUtc;
};

struct LocalNotificationShown {
    LocalNotificationRecord record;
    DateTime shownUtc;
};

// The simulated notification centre of the device. It never contacts a host. Its state (the
// permission, the channels, what is scheduled and shown, the badge) is the device's: kept in kStateFile
// under the data folder, read at the first use after a start or reset, written at every change. A
// damaged file starts empty with an error line and is written anew at the next change. The
// notification the player responded to belongs to one run of the application: the one it was opened
// through, or one opened from the tray while it runs.
//
// Each frame, what is due by the device clock (Clock::UtcNow) fires: without the permission it is
// dropped; with it, it is shown (the badge it carries becomes the application's, and it replaces a shown
// one with its id) and, while a received listener is set (the game runs), raised as received; one that
// does not show in the foreground is then raised only. What came due while the application was closed
// is shown only, when the state is read. A repeating one moves on to its first
// occurrence after now (fired once however many were missed). Nothing is read from disk and no frame work is
// done until the service is first used.
//
// The permission request shows the system dialog unless the permission is allowed or denied for good;
// the steered answer arrives after the latency through ServiceScheduler. Every call is recorded in
// CallLog() ("LocalNotifications"), as are the firings ("NotificationDelivered") and the dialog's
// answers ("PermissionAnswered").
class LocalNotificationService : public SimulatedService<LocalNotificationService> {
public:
    static constexpr std::string_view kResetName = "Engine.LocalNotificationService";
    static constexpr std::string_view kServiceName = "LocalNotifications";
    static constexpr std::string_view kStateFile = "SimulatedDevice/Notifications.json";

    using ReceivedListener = std::function<void(const LocalNotificationRecord&)>;
    using PermissionCallback = std::function<void(LocalNotificationPermission)>;
    using RespondedCallback = std::function<void(const std::optional<LocalNotificationShown>&)>;

    // ---- client side ----
    // The presentation flags (alert, badge, sound, vibrate as the client numbers them) and the channel
    // notifications without a channel of their own go to.
    void Initialize(int32_t presentationFlags, const LocalNotificationChannel& defaultChannel);
    bool IsInitialized() const { return initialized_; }
    // An empty function stops listening.
    void SetReceivedListener(ReceivedListener listener);

    // Registering a channel with a known id replaces it.
    void RegisterChannel(const LocalNotificationChannel& channel);
    void DeleteChannel(const std::string& channelId);
    std::vector<LocalNotificationChannel> Channels();

    // A notification with the id of one already scheduled replaces it.
    void Schedule(const LocalNotificationRecord& record, const LocalNotificationTrigger& trigger);
    // Runs `changes` (calls on this service) and writes the state once at the end, not at each change.
    void Batch(const std::function<void()>& changes);
    void CancelScheduled(int32_t id);
    void CancelAllScheduled();
    void CancelShown(int32_t id);
    void CancelAllShown();
    void SetApplicationBadge(int32_t badge);
    int32_t ApplicationBadge();
    // The largest id scheduled or shown; 0 when there is none.
    int32_t LargestId();

    LocalNotificationPermission Permission();
    // Answers the permission once the request has ended: at once (on the next scheduler run) when the
    // permission is allowed or denied for good, else when the player answered the dialog.
    void RequestPermission(PermissionCallback onAnswered);
    // The notification the player responded to last; none when the application was opened normally.
    void RequestLastRespondedNotification(RespondedCallback onAnswer);
    // The application's notification settings page.
    void OpenSettings();

    // ---- steering (tests, the runner) ----
    // The player's answer to this and later dialogs; an open dialog takes it at once unless Pending.
    void SetPermissionAnswer(LocalNotificationPermissionAnswer answer);
    // The player changed the permission in the settings page.
    void SetPermission(LocalNotificationPermission permission);
    void SetLastRespondedNotification(std::optional<LocalNotificationShown> notification) {
        lastResponded_ = std::move(notification);
    }
    // The player opens a shown notification: it leaves the tray and becomes the last responded-to
    // one. False when no such notification is shown.
    bool OpenShownNotification(int32_t id);

    // ---- records ----
    const ServiceCallLog& CallLog() const { return callLog_; }
    std::vector<LocalNotificationScheduled> Scheduled();
    std::vector<LocalNotificationShown> Shown();
    int DialogsShown() const { return dialogsShown_; }
    int SettingsOpened() const { return settingsOpened_; }

private:
    friend class SimulatedService<LocalNotificationService>;
    LocalNotificationService() = default;

    void Record(std::string name, ServiceCall::Arguments arguments = {});
    // Adds the channel, or replaces the one with its id; stores only a change.
    void PutChannel(const LocalNotificationChannel& channel);
    // Reads the state file at the first use since the start or reset and hooks the frame check.
    void EnsureLoaded();
    void Load();
    // Writes the state, or only notes the change while a batch runs.
    void Store();
    void Write() const;
    // Fires what is due by the device clock (every frame once loaded); raises it as received only when
    // `raise` and a listener is set.
    void FireDue(bool raise = true);
    void Fire(const LocalNotificationRecord& record, bool raise);
    // Posts the answer to the open dialog through the scheduler.
    void PostAnswer(LocalNotificationPermissionAnswer answer);
    void AnswerDialog(LocalNotificationPermissionAnswer answer);
    DateTime FirstFireUtc(const LocalNotificationTrigger& trigger) const;
    // The first occurrence of a repeating trigger after `nowUtc`.
    DateTime NextFireAfter(const LocalNotificationScheduled& entry, DateTime nowUtc) const;
    static DateTime NextOccurrence(const LocalNotificationScheduled& entry, DateTime nowUtc);
    void UpdateEarliestDue();

    ServiceCallLog callLog_{kServiceName};
    bool loaded_ = false;
    bool initialized_ = false;
    ReceivedListener receivedListener_;

    LocalNotificationPermission permission_ = LocalNotificationPermission::NotDetermined;
    std::vector<LocalNotificationChannel> channels_;
    std::vector<LocalNotificationScheduled> scheduled_;
    std::vector<LocalNotificationShown> shown_;
    int32_t badge_ = 0;
    std::optional<LocalNotificationShown> lastResponded_;
    // The earliest next fire time of what is scheduled; MaxValue when nothing is.
    DateTime earliestDueUtc_ = DateTime::MaxValue;

    int batchDepth_ = 0;
    bool changedInBatch_ = false;

    LocalNotificationPermissionAnswer answer_ = LocalNotificationPermissionAnswer::Allow;
    bool dialogOpen_ = false;
    // Answers posted to the open dialog; only the latest one posted is taken.
    uint64_t answersPosted_ = 0;
    std::vector<PermissionCallback> waitingForPermission_;
    int dialogsShown_ = 0;
    int settingsOpened_ = 0;
};

}  // namespace Engine
