/*
 * Fetches configuration values, activates them and serves them, as three separate steps. A fetch
 * leaves its values in `fetched_`, where lookups do not see them; activation moves them to
 * `active_` and stores them on disk; GetValue reads the active values first and the defaults
 * second. The stored values are loaded once, on first use. Results reach the caller through
 * callbacks that run later, and an empty callback is allowed. The HTTP handler runs on a worker
 * thread, so it only parses the response and posts it back, leaving the service's fields to the
 * main thread.
 */
#include "engine/services/RemoteConfigService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/json/JsonParse.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/numbers/NumberParse.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/services/ServiceScheduler.h"
#include "engine/time/Clock.h"

namespace Engine {

namespace {

// Changes ASCII letters only, so the result does not depend on the C locale and the bytes of UTF-8
// text stay as they are.
std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

bool IsHttpUrl(std::string_view source) {
    const std::string lower = Lower(source.substr(0, 8));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

std::filesystem::path ResolveFile(const std::string& source) {
    std::filesystem::path path(source);
    // A relative source is looked up below the assets folder.
    return path.is_absolute() ? path : Paths::AssetsPath() / path;
}

std::filesystem::path ActivatedPath() { return Paths::PersistentDataPath() / RemoteConfigService::kActivatedFile; }

// The shared client: never destroyed, so a worker finishing at exit cannot outlive it.
HttpClient& Http() {
    static auto* client = new HttpClient();
    return *client;
}

RemoteConfigTaskResult Faulted(std::string message) {
    RemoteConfigTaskResult result;
    result.faulted = true;
    result.errors.push_back(std::move(message));
    return result;
}

}  // namespace

// ---- values ----

bool RemoteConfigValue::BooleanValue() const {
    // Case is ignored but nothing is trimmed: "Yes" is true, while "2" or " true" is in neither
    // list and throws.
    const std::string lower = Lower(text);
    if (lower == "1" || lower == "true" || lower == "t" || lower == "yes" || lower == "y" || lower == "on") return true;
    if (lower.empty() || lower == "0" || lower == "false" || lower == "f" || lower == "no" || lower == "n" ||
        lower == "off")
        return false;
    throw std::invalid_argument(fmt::format("\"{}\" is not a boolean", text));
}

int64_t RemoteConfigValue::LongValue() const {
    // GetValue gives an empty text for an unknown key, so such a key reads as 0 instead of
    // throwing.
    if (text.empty()) return 0;
    // Tried before the double because a double cannot hold every integer above 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    if (auto whole = Numbers::TryParseInt64(text)) return *whole;
    if (auto number = Numbers::TryParseDouble(text)) {
        // The fraction is cut toward zero, so "12.7" gives 12 and "-1.9" gives -1. The range check
        // has to come before the cast, because converting a double that does not fit is undefined
        // behaviour.
        const double truncated = std::trunc(*number);
        // 2^63 is exact as a double; anything at or beyond it does not fit.
        if (std::isfinite(truncated) && truncated >= -9223372036854775808.0 && truncated < 9223372036854775808.0)
            return static_cast<int64_t>(truncated);
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a 64-bit integer", text));
}

double RemoteConfigValue::DoubleValue() const {
    if (text.empty()) return 0;
    if (auto number = Numbers::TryParseDouble(text)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

// ---- document ----

std::map<std::string, std::string> ParseRemoteConfigDocument(std::string_view text) {
    // The messages thrown here start with "is" because the callers put the name of the document in
    // front of them.
    nlohmann::json document;
    try {
        document = ParseJson<nlohmann::json>(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's text after its "[json.exception.parse_error.N] " tag: where and what.
        const std::string_view what = e.what();
        // From "[json.exception.parse_error.101] parse error at ..." the part after "] " is kept;
        // without such a tag the whole text is used.
        const size_t tagEnd = what.find("] ");
        throw std::invalid_argument(fmt::format(
            "is not valid JSON ({})", tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2)));
    }
    if (!document.is_object())
        throw std::invalid_argument(
            fmt::format("is not a JSON object: its top level is of type {}", document.type_name()));
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.items()) {
        // Strings are stored without quotes and null as an empty text. Anything else is stored as
        // compact JSON: 5 becomes "5" and {"a": 1} becomes {"a":1}. The `replace` handler makes
        // dump() substitute invalid UTF-8 where it would otherwise throw.
        if (value.is_string()) values[key] = value.get<std::string>();
        else if (value.is_null()) values[key] = std::string();
        else values[key] = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return values;
}

// ---- service ----

void RemoteConfigService::EnsureLoaded() {
    if (loaded_) return;
    // Set before reading, so a file that cannot be read is reported once and not tried again on
    // every call.
    loaded_ = true;
    const auto path = ActivatedPath();
    if (auto removed = FileSystem::RemoveStaleTemporaries(path); !removed)
        Log::Error(fmt::format("Remote config: leftover temporary files of the activated values stay: {}",
                               removed.Error()));
    // No file just means that nothing has been stored, which is not an error.
    if (!FileSystem::FileExists(path)) return;
    auto text = FileSystem::ReadAllText(path);
    if (!text) {
        Log::Error(fmt::format("Remote config: could not read the activated values: {}", text.Error()));
        return;
    }
    // Parsing without exceptions yields a discarded value for bad text; the check below turns it
    // into an exception so that all faults end in one handler.
    nlohmann::json stored = ParseJson<nlohmann::json>(text.Value(), /*allowExceptions=*/false);
    try {
        if (stored.is_discarded() || !stored.is_object()) throw std::invalid_argument("not a JSON object");
        // Both fields are read and checked before either is assigned, so a bad file cannot leave
        // new values beside an old fetch time.
        auto values = stored.at("values").get<std::map<std::string, std::string>>();
        const auto ticks = stored.at("fetchTimeTicks").get<int64_t>();
        if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) throw std::out_of_range("bad fetch time");
        active_ = std::move(values);
        info_.fetchTime = DateTime(ticks, DateTimeKind::Utc);
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Remote config: the activated values are unreadable and are ignored: {}", e.what()));
    }
}

void RemoteConfigService::Persist() {
    // The fetch time is stored along with the values so that the cache check in FetchAsync still
    // works after a restart.
    nlohmann::json stored{{"fetchTimeTicks", info_.fetchTime.Ticks()}, {"values", active_}};
    const auto path = ActivatedPath();
    auto created = FileSystem::CreateDirectory(path.parent_path());
    // When the folder cannot be created its result is passed on, so the one check below reports
    // either failure. A failure is only logged; the values stay active in memory.
    auto written = created ? FileSystem::WriteAtomic(path, stored.dump()) : created;
    if (!written) Log::Error(fmt::format("Remote config: could not store the activated values: {}", written.Error()));
}

void RemoteConfigService::SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> onComplete) {
    EnsureLoaded();
    // Replaces the whole set: defaults from an earlier call that are not in the new map are gone.
    defaults_ = std::move(defaults);
    AnswerAtOnce([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void RemoteConfigService::SetConfigSettingsAsync(uint64_t minimumFetchIntervalMs, uint64_t fetchTimeoutMs,
                                                 std::function<void(const RemoteConfigTaskResult&)> onComplete) {
    minimumFetchIntervalMs_ = minimumFetchIntervalMs;
    // Zero selects the default time-out.
    fetchTimeoutMs_ = fetchTimeoutMs == 0 ? kDefaultFetchTimeoutMs : fetchTimeoutMs;
    AnswerAtOnce([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(RemoteConfigTaskResult{});
    });
}

uint64_t RemoteConfigService::MinimumFetchIntervalMs() const { return minimumFetchIntervalMs_; }
uint64_t RemoteConfigService::FetchTimeoutMs() const { return fetchTimeoutMs_; }

void RemoteConfigService::FetchAsync(std::function<void(const RemoteConfigTaskResult&)> onComplete) {
    // The cap is ten years of 365 days, 315,360,000,000 ms, which brings even the largest uint64_t
    // setting down to a moderate span.
    const auto interval = static_cast<double>(std::min<uint64_t>(minimumFetchIntervalMs_, 10ull * 365 * 24 * 3600 * 1000));
    FetchAsync(TimeSpan::FromMilliseconds(interval), std::move(onComplete));
}

void RemoteConfigService::FetchAsync(TimeSpan cacheExpiration,
                                     std::function<void(const RemoteConfigTaskResult&)> onComplete) {
    // The checks below run in a fixed order: a running throttle, a fresh cache, the steered
    // outcome, the network, and last the source. The first that applies decides the answer.
    EnsureLoaded();
    ++fetchRequests_;
    fetchInFlight_ = true;
    // The steered outcome serves one request. It is taken before the early returns, so a request
    // answered by the throttle or the cache uses it up too.
    const RemoteConfigFetchOutcome outcome = std::exchange(nextOutcome_, RemoteConfigFetchOutcome::ReadSource);
    const std::string message = std::exchange(nextOutcomeMessage_, std::string());
    const DateTime now = Clock::UtcNow();

    // The flag is cleared before `apply` runs, so the caller's callback already sees this fetch as
    // finished.
    auto answer = [this](std::function<void()> apply) {
        Answer([this, apply = std::move(apply)] {
            fetchInFlight_ = false;
            apply();
        });
    };

    if (info_.throttledEndTime > now) {
        answer([this, onComplete] {
            info_.lastFetchStatus = RemoteConfigFetchStatus::Failure;
            info_.lastFetchFailureReason = RemoteConfigFailureReason::Throttled;
            if (onComplete) onComplete(Faulted("Fetch was throttled."));
        });
        return;
    }
    // With an expiration of 12 hours and a fetch 3 hours ago the cache is fresh and the source is
    // not read. An expiration of zero always goes on to fetch, and MinValue stands for no fetch so
    // far.
    const bool cacheFresh = cacheExpiration > TimeSpan::Zero && info_.fetchTime != DateTime::MinValue &&
                            now - info_.fetchTime < cacheExpiration;
    if (cacheFresh) {
        // Reports success but leaves `fetched_` and the fetch time alone, so repeated calls do not
        // extend the cache.
        answer([this, onComplete] {
            info_.lastFetchStatus = RemoteConfigFetchStatus::Success;
            if (onComplete) onComplete(RemoteConfigTaskResult{});
        });
        return;
    }
    switch (outcome) {
        case RemoteConfigFetchOutcome::Cancel:
            // A cancelled fetch leaves the last status and failure reason as they were.
            answer([onComplete] {
                RemoteConfigTaskResult result;
                result.cancelled = true;
                if (onComplete) onComplete(result);
            });
            return;
        case RemoteConfigFetchOutcome::Fail:
            answer([this, onComplete, message] {
                info_.lastFetchStatus = RemoteConfigFetchStatus::Failure;
                info_.lastFetchFailureReason = RemoteConfigFailureReason::Error;
                if (onComplete) onComplete(Faulted(message.empty() ? "The fetch failed." : message));
            });
            return;
        case RemoteConfigFetchOutcome::Throttle:
            // The throttle is measured from `now`, the time of the request: one made at 10:00:00
            // with a duration of 60 seconds throttles until 10:01:00, however late the answer
            // comes. It takes effect only once this answer has run.
            answer([this, onComplete, now] {
                info_.lastFetchStatus = RemoteConfigFetchStatus::Failure;
                info_.lastFetchFailureReason = RemoteConfigFailureReason::Throttled;
                info_.throttledEndTime = now + throttleDuration_;
                if (onComplete) onComplete(Faulted("Fetch was throttled."));
            });
            return;
        case RemoteConfigFetchOutcome::ReadSource:
            break;
    }

    if (Network::Reachability() == NetworkReachability::NotReachable) {
        // Without a network the request reaches no backend and ends at its time-out, as on a device.
        ServiceScheduler::Post(static_cast<double>(fetchTimeoutMs_) / 1000.0, Guard([this, onComplete] {
            // This answer is posted directly, with the time-out as its delay, so it has to clear
            // the flag that `answer` clears on the other paths.
            fetchInFlight_ = false;
            info_.lastFetchStatus = RemoteConfigFetchStatus::Failure;
            info_.lastFetchFailureReason = RemoteConfigFailureReason::Error;
            if (onComplete) onComplete(Faulted("The fetch timed out: the device has no network."));
        }));
        return;
    }
    // The empty map counts as a successful fetch, so activating it removes all remote values and
    // leaves the defaults.
    if (source_.empty()) {
        // No tuner document: the backend answers with no values.
        answer([this, onComplete] { CompleteFetch(std::map<std::string, std::string>(), {}, onComplete); });
        return;
    }
    if (IsHttpUrl(source_)) {
        const double timeout = static_cast<double>(fetchTimeoutMs_) / 1000.0;
        // Runs on the main thread once the response is in and only then calls `answer`, so any
        // delay of the answer is added to the time of the real request. The references let it move
        // the posted values on without copying them.
        auto deliver = Guard([this, answer, onComplete](std::optional<std::map<std::string, std::string>>& values,
                                                        std::string& error) {
            answer([this, onComplete, values = std::move(values), error = std::move(error)]() mutable {
                CompleteFetch(std::move(values), std::move(error), onComplete);
            });
        });
        HttpRequest request = HttpRequest::Get(source_, timeout);
        request.followRedirects = true;  // a tuner's document may move; the request carries nothing else
        Http().SendAsync(std::move(request), [deliver](const HttpResponse& r) {
            // On the HTTP worker: hand the answer to the main thread.
            std::optional<std::map<std::string, std::string>> values;
            std::string error;
            if (!r.Succeeded()) {
                // A status code of 0 is left out of the message.
                error = fmt::format("The remote configuration request failed ({}{}): {}", ToString(r.result),
                                    r.statusCode ? fmt::format(" {}", r.statusCode) : std::string(), r.error);
            } else {
                try {
                    values = ParseRemoteConfigDocument(r.body);
                } catch (const std::exception& e) {
                    // Without the address, which may carry a key.
                    error = fmt::format("The remote configuration server's answer {}", e.what());
                }
            }
            // Missing values mark a failure, which CompleteFetch then reports with `error`.
            ServiceScheduler::Post(0, [deliver, values = std::move(values), error = std::move(error)]() mutable {
                deliver(values, error);
            });
        });
        return;
    }
    std::optional<std::map<std::string, std::string>> values;
    std::string error;
    const std::filesystem::path file = ResolveFile(source_);
    // The file is read at once and only the answer waits, so a change to the file after the
    // request is not seen.
    auto text = FileSystem::ReadAllText(file);
    if (!text) {
        error =
            fmt::format("Could not read the remote configuration file {}: {}", file.string(), text.Error());
    } else {
        try {
            values = ParseRemoteConfigDocument(text.Value());
        } catch (const std::exception& e) {
            error = fmt::format("The remote configuration file {} {}", file.string(), e.what());
        }
    }
    answer([this, onComplete, values = std::move(values), error = std::move(error)]() mutable {
        CompleteFetch(std::move(values), std::move(error), onComplete);
    });
}

void RemoteConfigService::CompleteFetch(std::optional<std::map<std::string, std::string>> values, std::string error,
                                        std::function<void(const RemoteConfigTaskResult&)> onComplete) {
    // A failure leaves values fetched earlier in `fetched_`, where they can still be activated.
    if (!values) {
        info_.lastFetchStatus = RemoteConfigFetchStatus::Failure;
        info_.lastFetchFailureReason = RemoteConfigFailureReason::Error;
        if (onComplete) onComplete(Faulted(std::move(error)));
        return;
    }
    // Replaces earlier values that were not activated; the active ones do not change here.
    fetched_ = std::move(*values);
    info_.lastFetchStatus = RemoteConfigFetchStatus::Success;
    info_.lastFetchFailureReason = RemoteConfigFailureReason::Unknown;
    // Taken when the answer arrives, so the cache period starts at completion and not at the
    // request.
    info_.fetchTime = Clock::UtcNow();
    if (onComplete) onComplete(RemoteConfigTaskResult{});
}

void RemoteConfigService::ActivateAsync(std::function<void(const RemoteConfigTaskResult&, bool activated)> onComplete) {
    EnsureLoaded();
    AnswerAtOnce([this, onComplete = std::move(onComplete)] {
        // Unlike a fetch outcome this failure is not used up: every activation fails until it is
        // cleared, and the fetched values are kept for a later one.
        if (activationFailure_) {
            if (onComplete) onComplete(Faulted(*activationFailure_), false);
            return;
        }
        // False when nothing was fetched since the last activation, which is still reported as a
        // success.
        const bool activated = fetched_.has_value();
        if (activated) {
            active_ = std::move(*fetched_);
            // An optional that was moved from still holds a value, so without the reset the next
            // activation would put the emptied map in place.
            fetched_.reset();
            Persist();
        }
        if (onComplete) onComplete(RemoteConfigTaskResult{}, activated);
    });
}

RemoteConfigInfo RemoteConfigService::Info() {
    EnsureLoaded();
    return info_;
}

RemoteConfigValue RemoteConfigService::GetValue(std::string_view key) {
    EnsureLoaded();
    const std::string name(key);
    // Values that were fetched but not activated are not looked at. A key in neither map gives an
    // empty text with the source Static, which reads as 0 or false.
    if (auto it = active_.find(name); it != active_.end()) return {it->second, RemoteConfigValueSource::Remote};
    if (auto it = defaults_.find(name); it != defaults_.end()) return {it->second, RemoteConfigValueSource::Default};
    return {std::string(), RemoteConfigValueSource::Static};
}

void RemoteConfigService::SetSource(std::string source) { source_ = std::move(source); }

void RemoteConfigService::SetNextFetchOutcome(RemoteConfigFetchOutcome outcome, std::string message) {
    // Stays until the next FetchAsync takes it. The message is used by the Fail outcome alone, and
    // an empty one gives way to a standard text.
    nextOutcome_ = outcome;
    nextOutcomeMessage_ = std::move(message);
}

void RemoteConfigService::SetThrottleDuration(TimeSpan duration) { throttleDuration_ = duration; }

void RemoteConfigService::SetActivationFailure(std::optional<std::string> message) {
    activationFailure_ = std::move(message);
}

}  // namespace Engine
