/*
 * Simulates a device's notification centre: channels, scheduled and shown notifications, the badge
 * and the permission dialog. Client calls first go through EnsureLoaded, which reads the state
 * file once and hooks FireDue into the frame loop; changes then go through Store, which writes the
 * whole state or, inside a Batch, postpones that to its end. FireDue moves due entries from the
 * schedule to Fire, which puts them in the tray, raises them to the listener, or both.
 * earliestDueUtc_ caches the next due time and has to be refreshed whenever the schedule changes.
 */
#include "engine/services/LocalNotificationService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/json/JsonObject.h"
#include "engine/json/JsonParse.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/time/Clock.h"

namespace Engine {

// The quoted texts are the member names in the state file, so renaming one changes the stored
// format.
ENGINE_JSON_OBJECT(LocalNotificationChannel, (id, "id"), (name, "name"), (description, "description"),
                   (importance, "importance"), (canShowBadge, "canShowBadge"), (enableLights, "enableLights"),
                   (enableVibration, "enableVibration"), (lockScreenVisibility, "lockScreenVisibility"),
                   (vibrationPattern, "vibrationPattern"))
ENGINE_JSON_OBJECT(LocalNotificationRecord, (id, "id"), (title, "title"), (body, "body"), (data, "data"),
                   (group, "group"), (badge, "badge"), (showInForeground, "showInForeground"))

namespace {

// The round-trip ISO 8601 form, which TimeFrom can parse back when the state is loaded.
constexpr std::string_view kTimeFormat = "o";

std::filesystem::path StatePath() {
    return Paths::PersistentDataPath() / LocalNotificationService::kStateFile;
}

// Throws with the member's name in the message; Load catches it and reports the state as
// unreadable.
DateTime TimeFrom(const Json& json, std::string_view member) {
    const auto found = json.find(member);
    if (found == json.end() || !found->is_string())
        throw std::invalid_argument(fmt::format("\"{}\" is not a date-time text", member));
    const auto parsed = DateTime::TryParseIso8601(found->get<std::string>());
    if (!parsed) throw std::invalid_argument(fmt::format("\"{}\" is not an ISO 8601 date-time", member));
    return *parsed;
}

// Writes the one time member that belongs to the kind. TriggerFrom reads the same member back, so
// the two have to change together.
Json TriggerJson(const LocalNotificationTrigger& trigger) {
    Json json = Json::object();
    json["kind"] = trigger.kind;
    if (trigger.kind == LocalNotificationTriggerKind::Date)
        json["fireTime"] = trigger.fireTime.ToString(kTimeFormat);
    else
        json["intervalSeconds"] = trigger.intervalSeconds;
    json["repeats"] = trigger.repeats;
    return json;
}

LocalNotificationTrigger TriggerFrom(const Json& json) {
    JsonObject::RequireObject(json);
    LocalNotificationTrigger trigger;
    trigger.kind = json.at("kind").get<LocalNotificationTriggerKind>();
    // Converted to local time because NextOccurrence takes the wall-clock reading of fireTime as
    // it stands.
    if (trigger.kind == LocalNotificationTriggerKind::Date)
        trigger.fireTime = TimeFrom(json, "fireTime").ToLocalTime();
    else
        trigger.intervalSeconds = FromJsonValue<double>(json.at("intervalSeconds"));
    trigger.repeats = FromJsonValue<bool>(json.at("repeats"));
    return trigger;
}

// Whether a trigger fires more than once.
bool Repeats(const LocalNotificationTrigger& trigger) {
    // An interval of 0 counts as one-shot even with `repeats` set; otherwise it would be due again
    // on each frame.
    return trigger.repeats &&
           (trigger.kind == LocalNotificationTriggerKind::Date || trigger.intervalSeconds > 0);
}

// No badge becomes an empty value, which the log keeps apart from a badge of 0.
ServiceValue BadgeValue(const std::optional<int32_t>& badge) {
    return badge ? ServiceValue(int64_t{*badge}) : ServiceValue();
}

LocalNotificationPermission PermissionOf(LocalNotificationPermissionAnswer answer) {
    switch (answer) {
        case LocalNotificationPermissionAnswer::Allow:
            return LocalNotificationPermission::Allowed;
        case LocalNotificationPermissionAnswer::Deny:
            return LocalNotificationPermission::Denied;
        case LocalNotificationPermissionAnswer::DenyForGood:
            return LocalNotificationPermission::DeniedForGood;
        case LocalNotificationPermissionAnswer::Pending:
            break;
    }
    // PostAnswer is called with decided answers, so this value does not end up in permission_ by
    // way of the dialog.
    return LocalNotificationPermission::RequestPending;
}

}  // namespace

// ---- client side ----

void LocalNotificationService::Initialize(int32_t presentationFlags,
                                          const LocalNotificationChannel& defaultChannel) {
    // Loading has to come first: Load replaces channels_, so a channel put before it would be
    // lost.
    EnsureLoaded();
    Record("Initialize",
           {{"presentation", int64_t{presentationFlags}}, {"defaultChannel", defaultChannel.id}});
    initialized_ = true;
    PutChannel(defaultChannel);
}

void LocalNotificationService::SetReceivedListener(ReceivedListener listener) {
    receivedListener_ = std::move(listener);
}

void LocalNotificationService::RegisterChannel(const LocalNotificationChannel& channel) {
    EnsureLoaded();
    Record("RegisterChannel", {{"id", channel.id},
                               {"name", channel.name},
                               {"importance", ToString(channel.importance)},
                               {"badge", channel.canShowBadge},
                               {"lights", channel.enableLights},
                               {"vibration", channel.enableVibration},
                               {"visibility", ToString(channel.lockScreenVisibility)}});
    PutChannel(channel);
}

void LocalNotificationService::DeleteChannel(const std::string& channelId) {
    EnsureLoaded();
    Record("DeleteChannel", {{"id", channelId}});
    // Writes the file only if a channel was removed. Notifications already scheduled are left
    // alone.
    if (std::erase_if(channels_, [&](const auto& channel) { return channel.id == channelId; }) > 0) Store();
}

std::vector<LocalNotificationChannel> LocalNotificationService::Channels() {
    EnsureLoaded();
    return channels_;
}

void LocalNotificationService::Schedule(const LocalNotificationRecord& record,
                                        const LocalNotificationTrigger& trigger) {
    EnsureLoaded();
    LocalNotificationTrigger kept = trigger;
    // A negative, infinite or not-a-number interval becomes 0, which makes the notification due at
    // the next check. An interval of -5 seconds, for example, fires once, even with `repeats` set.
    if (kept.kind == LocalNotificationTriggerKind::Interval &&
        (!std::isfinite(kept.intervalSeconds) || kept.intervalSeconds < 0))
        kept.intervalSeconds = 0;
    ServiceCall::Arguments arguments{{"id", int64_t{record.id}},
                                     {"title", record.title},
                                     {"body", record.body},
                                     {"data", record.data},
                                     {"group", record.group},
                                     {"badge", BadgeValue(record.badge)},
                                     {"showInForeground", record.showInForeground}};
    if (kept.kind == LocalNotificationTriggerKind::Date)
        arguments.emplace_back("fireTime", kept.fireTime.ToString(kTimeFormat));
    else
        arguments.emplace_back("intervalSeconds", kept.intervalSeconds);
    arguments.emplace_back("repeats", kept.repeats);
    Record("Schedule", std::move(arguments));

    // Ids are unique in the schedule: scheduling id 7 again drops the earlier entry and appends
    // the new one with its own due time.
    std::erase_if(scheduled_, [&](const auto& entry) { return entry.record.id == record.id; });
    scheduled_.push_back({record, kept, FirstFireUtc(kept)});
    // FireDue returns early on the basis of this time, so a notification due sooner than the
    // others would be delivered late without the refresh.
    UpdateEarliestDue();
    Store();
}

// Groups several changes into one write of the state file. Changes take effect in memory straight
// away; the file follows when the outermost batch ends.
void LocalNotificationService::Batch(const std::function<void()>& changes) {
    EnsureLoaded();
    // A destructor ends the batch, so the depth is restored and the changes are written even if
    // `changes` throws.
    struct Scope {
        LocalNotificationService& service;
        explicit Scope(LocalNotificationService& s) : service(s) { ++service.batchDepth_; }
        ~Scope() {
            // With two nested batches the inner end takes the depth from 2 to 1 and returns; the
            // outer one reaches 0 and writes, provided something was changed.
            if (--service.batchDepth_ > 0 || !service.changedInBatch_) return;
            service.changedInBatch_ = false;
            service.Write();
        }
    } scope(*this);
    changes();
}

void LocalNotificationService::CancelScheduled(int32_t id) {
    EnsureLoaded();
    Record("CancelScheduled", {{"id", int64_t{id}}});
    // An unknown id is logged but changes nothing, so the file is not rewritten.
    if (std::erase_if(scheduled_, [id](const auto& entry) { return entry.record.id == id; }) == 0) return;
    UpdateEarliestDue();
    Store();
}

void LocalNotificationService::CancelAllScheduled() {
    EnsureLoaded();
    Record("CancelAllScheduled");
    if (scheduled_.empty()) return;
    scheduled_.clear();
    UpdateEarliestDue();
    Store();
}

void LocalNotificationService::CancelShown(int32_t id) {
    EnsureLoaded();
    Record("CancelShown", {{"id", int64_t{id}}});
    // Shown entries have no due time, so earliestDueUtc_ needs no refresh here.
    if (std::erase_if(shown_, [id](const auto& entry) { return entry.record.id == id; }) > 0) Store();
}

void LocalNotificationService::CancelAllShown() {
    EnsureLoaded();
    Record("CancelAllShown");
    if (shown_.empty()) return;
    shown_.clear();
    Store();
}

void LocalNotificationService::SetApplicationBadge(int32_t badge) {
    EnsureLoaded();
    // Logged as the caller passed it, before the clamp: a badge of -3 appears as -3 in the log and
    // is kept as 0.
    Record("SetApplicationBadge", {{"", int64_t{badge}}});
    badge = std::max(badge, 0);
    if (badge == badge_) return;
    badge_ = badge;
    Store();
}

int32_t LocalNotificationService::ApplicationBadge() {
    EnsureLoaded();
    return badge_;
}

// Covers the tray as well as the schedule, so an id above the result collides with neither. With 3
// and 7 scheduled and 5 shown it returns 7; with no entries, or negative ids alone, it returns 0.
int32_t LocalNotificationService::LargestId() {
    EnsureLoaded();
    int32_t largest = 0;
    for (const auto& entry : scheduled_) largest = std::max(largest, entry.record.id);
    for (const auto& entry : shown_) largest = std::max(largest, entry.record.id);
    return largest;
}

LocalNotificationPermission LocalNotificationService::Permission() {
    EnsureLoaded();
    // The pending state is derived from the open dialog. permission_ keeps the last decided value
    // meanwhile, and that is what gets stored.
    return dialogOpen_ ? LocalNotificationPermission::RequestPending : permission_;
}

void LocalNotificationService::RequestPermission(PermissionCallback onAnswered) {
    EnsureLoaded();
    Record("RequestPermission");
    // A request made while the dialog is open joins those waiting; one answer then serves them
    // all, and no second dialog is counted.
    if (dialogOpen_) {
        waitingForPermission_.push_back(std::move(onAnswered));
        return;
    }
    // These two states are final for the dialog, so the answer comes without one. NotDetermined
    // and Denied ask again.
    if (permission_ == LocalNotificationPermission::Allowed ||
        permission_ == LocalNotificationPermission::DeniedForGood) {
        // The permission is copied at the call, so a later SetPermission does not alter this
        // answer.
        AnswerAtOnce([onAnswered = std::move(onAnswered), permission = permission_] {
            if (onAnswered) onAnswered(permission);
        });
        return;
    }
    dialogOpen_ = true;
    ++dialogsShown_;
    waitingForPermission_.push_back(std::move(onAnswered));
    // With Pending the dialog stays open until SetPermissionAnswer supplies a decision.
    if (answer_ != LocalNotificationPermissionAnswer::Pending) PostAnswer(answer_);
}

void LocalNotificationService::RequestLastRespondedNotification(RespondedCallback onAnswer) {
    EnsureLoaded();
    Record("RequestLastRespondedNotification");
    // lastResponded_ is read when the answer runs, so a notification opened during the wait is the
    // one reported.
    Answer([this, onAnswer = std::move(onAnswer)] {
        if (onAnswer) onAnswer(lastResponded_);
    });
}

void LocalNotificationService::OpenSettings() {
    EnsureLoaded();
    Record("OpenSettings");
    ++settingsOpened_;
}

// ---- steering ----

void LocalNotificationService::SetPermissionAnswer(LocalNotificationPermissionAnswer answer) {
    answer_ = answer;
    // Also settles a dialog that is already open; the new answer takes the place of one posted but
    // not yet delivered.
    if (dialogOpen_ && answer != LocalNotificationPermissionAnswer::Pending) PostAnswer(answer);
}

void LocalNotificationService::SetPermission(LocalNotificationPermission permission) {
    EnsureLoaded();
    // Pending belongs to an open dialog only.
    if (permission == LocalNotificationPermission::RequestPending || permission == permission_) return;
    permission_ = permission;
    Store();
}

bool LocalNotificationService::OpenShownNotification(int32_t id) {
    EnsureLoaded();
    const auto found =
        std::find_if(shown_.begin(), shown_.end(), [id](const auto& entry) { return entry.record.id == id; });
    if (found == shown_.end()) return false;
    // Copied before the erase, which invalidates `found`. Write does not include this value, so it
    // does not survive a restart.
    lastResponded_ = *found;
    shown_.erase(found);
    Store();
    return true;
}

// ---- records ----

std::vector<LocalNotificationScheduled> LocalNotificationService::Scheduled() {
    EnsureLoaded();
    return scheduled_;
}

std::vector<LocalNotificationShown> LocalNotificationService::Shown() {
    EnsureLoaded();
    return shown_;
}

// ---- inside ----

void LocalNotificationService::Record(std::string name, ServiceCall::Arguments arguments) {
    callLog_.Record(ServiceCall(std::move(name), std::move(arguments)));
}

// Channels are keyed by id. A known one is updated in place and keeps its position, and an
// identical one returns early without writing the file.
void LocalNotificationService::PutChannel(const LocalNotificationChannel& channel) {
    const auto known = std::find_if(channels_.begin(), channels_.end(),
                                    [&](const auto& existing) { return existing.id == channel.id; });
    if (known != channels_.end() && *known == channel) return;
    if (known != channels_.end())
        *known = channel;
    else
        channels_.push_back(channel);
    Store();
}

void LocalNotificationService::EnsureLoaded() {
    // A function-local static runs its initialiser once per process, so the frame loop gets one
    // hook however often the state is loaded. The hook looks up Instance() on each run instead of
    // holding a pointer.
    static const bool hooked = [] {
        FrameLoop::AddSystem(FramePhase::Input, [] { Instance().FireDue(); });
        return true;
    }();
    static_cast<void>(hooked);
    if (loaded_) return;
    // Set before Load because Load calls FireDue, which returns at once while this is false. It
    // also means an unreadable file is not tried again on the next call.
    loaded_ = true;
    Load();
}

// Parses the file into locals and assigns the members at the end, so an unreadable file leaves
// them as they were instead of half filled.
void LocalNotificationService::Load() {
    const auto path = StatePath();
    if (auto removed = FileSystem::RemoveStaleTemporaries(path); !removed)
        Log::Error(fmt::format(
            "LocalNotificationService: leftover temporary files of the notification state stay: {}",
            removed.Error()));
    // No file is the normal first start, not an error.
    if (!FileSystem::FileExists(path)) return;
    std::string error;
    try {
        const auto text = FileSystem::ReadAllText(path);
        if (!text) throw std::runtime_error(text.Error());
        const Json json = ParseJson(text.Value());
        JsonObject::RequireObject(json);
        auto permission = json.at("permission").get<LocalNotificationPermission>();
        // No dialog is open after a start, so a stored pending state would have nothing to resolve
        // it.
        if (permission == LocalNotificationPermission::RequestPending)
            permission = LocalNotificationPermission::NotDetermined;
        auto channels = json.at("channels").get<std::vector<LocalNotificationChannel>>();
        std::vector<LocalNotificationScheduled> scheduled;
        for (const auto& entry : json.at("scheduled")) {
            JsonObject::RequireObject(entry);
            scheduled.push_back({entry.at("record").get<LocalNotificationRecord>(),
                                 TriggerFrom(entry.at("trigger")),
                                 TimeFrom(entry, "nextFire").ToUniversalTime()});
        }
        std::vector<LocalNotificationShown> shown;
        for (const auto& entry : json.at("shown")) {
            JsonObject::RequireObject(entry);
            shown.push_back({entry.at("record").get<LocalNotificationRecord>(),
                             TimeFrom(entry, "shownAt").ToUniversalTime()});
        }
        const auto badge = FromJsonValue<int32_t>(json.at("badge"));

        // Everything has been parsed by now; an exception thrown further up leaves these members
        // untouched.
        permission_ = permission;
        channels_ = std::move(channels);
        scheduled_ = std::move(scheduled);
        shown_ = std::move(shown);
        badge_ = std::max(badge, 0);
        // Must come before FireDue, which compares the clock with this time.
        UpdateEarliestDue();
        // The application was closed: what came due meanwhile reaches the tray only.
        FireDue(false);
        return;
    } catch (const std::exception& e) {
        error = e.what();
    }
    // The file is left in place here; the next change that reaches Write replaces it.
    Log::Error(
        fmt::format("LocalNotificationService: the notification state {} is unreadable ({}); the device "
                    "starts with no notifications",
                    path.string(), error));
}

void LocalNotificationService::Store() {
    // Inside a batch the change is noted, and the outermost Scope does the writing.
    if (batchDepth_ > 0) {
        changedInBatch_ = true;
        return;
    }
    Write();
}

// Writes the full state each time. The open dialog, its waiting callbacks and the call log are not
// part of it.
void LocalNotificationService::Write() const {
    Json json = Json::object();
    json["permission"] = permission_;
    json["badge"] = badge_;
    json["channels"] = channels_;
    Json scheduled = Json::array();
    // The next fire time is stored beside the trigger because an interval trigger does not say
    // when it was scheduled.
    for (const auto& entry : scheduled_)
        scheduled.push_back({{"record", entry.record},
                             {"trigger", TriggerJson(entry.trigger)},
                             {"nextFire", entry.nextFireUtc.ToString(kTimeFormat)}});
    json["scheduled"] = std::move(scheduled);
    Json shown = Json::array();
    for (const auto& entry : shown_)
        shown.push_back({{"record", entry.record}, {"shownAt", entry.shownUtc.ToString(kTimeFormat)}});
    json["shown"] = std::move(shown);

    const auto path = StatePath();
    auto created = FileSystem::CreateDirectory(path.parent_path());
    // If the folder cannot be created its error is passed on, so the one log line below reports
    // either failure.
    auto written = created ? FileSystem::WriteAtomic(path, ToPrettyJsonText(json)) : created;
    if (!written)
        Log::Error(fmt::format("LocalNotificationService: could not store the notification state: {}",
                               written.Error()));
}

void LocalNotificationService::FireDue(bool raise) {
    // The steady frame: nothing scheduled, or nothing due yet.
    if (!loaded_ || scheduled_.empty()) return;
    // Read once, so that all entries of this pass are judged against the same moment.
    const DateTime now = Clock::UtcNow();
    if (now < earliestDueUtc_) return;

    // Due records are copied out first and fired after the loop. The listener may schedule or
    // cancel notifications, which would invalidate the iterator if it ran in here.
    std::vector<std::pair<DateTime, LocalNotificationRecord>> due;
    for (auto entry = scheduled_.begin(); entry != scheduled_.end();) {
        if (entry->nextFireUtc > now) {
            ++entry;
            continue;
        }
        due.emplace_back(entry->nextFireUtc, entry->record);
        if (Repeats(entry->trigger)) {
            // Moves past `now` in one step, so a repeating entry that missed several times is
            // delivered once, not once for each miss.
            entry->nextFireUtc = NextFireAfter(*entry, now);
            ++entry;
        } else {
            entry = scheduled_.erase(entry);
        }
    }
    // Delivers by due time, not by the order of scheduling: an entry due at 09:00 goes before one
    // due at 10:00 that was scheduled earlier. Equal times keep their list order.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Done before firing, so a listener that changes the schedule starts from a current value.
    UpdateEarliestDue();
    for (const auto& [time, record] : due) Fire(record, raise);
    Store();
}

void LocalNotificationService::Fire(const LocalNotificationRecord& record, bool raise) {
    // Without permission the notification is neither shown nor raised, yet it is still logged and
    // leaves the schedule.
    const bool allowed = permission_ == LocalNotificationPermission::Allowed;
    const bool raised = allowed && raise && static_cast<bool>(receivedListener_);
    // A notification raised to the listener stays out of the tray unless it asks to be shown in
    // the foreground. If it is not raised, because no listener is set or `raise` is false, it goes
    // to the tray.
    const bool shown = allowed && (!raised || record.showInForeground);
    Record("NotificationDelivered", {{"id", int64_t{record.id}},
                                     {"title", record.title},
                                     {"body", record.body},
                                     {"data", record.data},
                                     {"shown", shown},
                                     {"received", raised}});
    if (shown) {
        // The tray holds one entry per id, so a repeating notification replaces its earlier
        // showing.
        std::erase_if(shown_, [&](const auto& entry) { return entry.record.id == record.id; });
        shown_.push_back({record, Clock::UtcNow()});
        // The badge changes when the notification is shown and carries one; a record without a
        // badge leaves the current number.
        if (record.badge) badge_ = std::max(*record.badge, 0);
    }
    // Comes last, so the listener sees the tray and the badge already updated.
    if (raised) receivedListener_(record);
}

void LocalNotificationService::PostAnswer(LocalNotificationPermissionAnswer answer) {
    // Each posted answer takes the next number, and just the newest one acts. If Deny is posted as
    // 1 and Allow as 2 before delivery, the first finds 1 != 2 and does nothing.
    Answer([this, answer, posted = ++answersPosted_] {
        if (posted == answersPosted_) AnswerDialog(answer);
    });
}

void LocalNotificationService::AnswerDialog(LocalNotificationPermissionAnswer answer) {
    if (!dialogOpen_) return;
    // Closed before the callbacks run, so one that asks again is judged by the new permission
    // instead of joining a finished dialog.
    dialogOpen_ = false;
    permission_ = PermissionOf(answer);
    Record("PermissionAnswered", {{"", ToString(permission_)}});
    Store();
    // Moved to a local, since a callback that calls RequestPermission may append to the member
    // while this loop runs.
    auto waiting = std::move(waitingForPermission_);
    waitingForPermission_.clear();
    for (const auto& onAnswered : waiting)
        if (onAnswered) onAnswered(permission_);
}

DateTime LocalNotificationService::FirstFireUtc(const LocalNotificationTrigger& trigger) const {
    // A date already past is kept as it is, so the notification is due at the next check.
    if (trigger.kind == LocalNotificationTriggerKind::Date) return trigger.fireTime.ToUniversalTime();
    try {
        return Clock::UtcNow().AddSeconds(trigger.intervalSeconds);
    } catch (const std::out_of_range&) {
        return DateTime::MaxValue;  // beyond the calendar: never
    }
}

DateTime LocalNotificationService::NextFireAfter(const LocalNotificationScheduled& entry,
                                                 DateTime nowUtc) const {
    // A next time outside the calendar's range becomes MaxValue: the entry stays scheduled but
    // does not come due.
    try {
        return NextOccurrence(entry, nowUtc);
    } catch (const std::out_of_range&) {
        return DateTime::MaxValue;  // beyond the calendar: never again
    }
}

DateTime LocalNotificationService::NextOccurrence(const LocalNotificationScheduled& entry, DateTime nowUtc) {
    if (entry.trigger.kind == LocalNotificationTriggerKind::Interval) {
        // At least one tick, because an interval too short to measure in ticks would make the
        // division below divide by zero.
        const int64_t interval =
            std::max<int64_t>(1, TimeSpan::FromSeconds(entry.trigger.intervalSeconds).Ticks());
        // Keeps the original rhythm instead of restarting from now. With a 60 s interval, due at
        // 10:00:00 and now 10:02:30, 150 / 60 gives 2, plus 1 is 3, so the next is 10:03:00. It
        // relies on the entry being due already, which FireDue has checked.
        const int64_t missed = (nowUtc - entry.nextFireUtc).Ticks() / interval + 1;
        return entry.nextFireUtc.AddTicks(missed * interval);
    }
    // Every day at the same local wall-clock time, also across a change of the zone's offset.
    const DateTime wallNow = DateTime::SpecifyKind(nowUtc.ToLocalTime(), DateTimeKind::Unspecified);
    const DateTime wallFire = DateTime::SpecifyKind(entry.trigger.fireTime, DateTimeKind::Unspecified);
    // Jumps over the whole days gone by, then the loop settles the rest. For 09:00 on the 1st and
    // now 08:30 on the 4th, two full days have passed, so the candidate is the 3rd; that is past,
    // and the loop moves it to 09:00 on the 4th. The lower bound of 0 keeps the result from
    // falling before the first fire time.
    DateTime candidate =
        wallFire.AddDays(std::max<int64_t>(0, (wallNow - wallFire).Ticks() / TimeSpan::TicksPerDay));
    // Compared in UTC, where an offset change cannot reorder times; a candidate equal to now is
    // skipped as well, since it has just fired.
    while (DateTime::SpecifyKind(candidate, DateTimeKind::Local).ToUniversalTime() <= nowUtc)
        candidate = candidate.AddDays(1);
    return DateTime::SpecifyKind(candidate, DateTimeKind::Local).ToUniversalTime();
}

void LocalNotificationService::UpdateEarliestDue() {
    // An empty schedule leaves MaxValue, which the clock does not reach.
    earliestDueUtc_ = DateTime::MaxValue;
    for (const auto& entry : scheduled_) earliestDueUtc_ = std::min(earliestDueUtc_, entry.nextFireUtc);
}

}  // namespace Engine
