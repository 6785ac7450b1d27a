#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/EnumMacro.h"
#include "engine/services/SimulatedService.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Engine {

ENGINE_ENUM(RemoteConfigFetchStatus, int, (Success, 0), (Failure, 1), (Pending, 2))
ENGINE_ENUM(RemoteConfigFailureReason, int, (Unknown, 0), (Error, 1), (Throttled, 2))
ENGINE_ENUM(RemoteConfigValueSource, int, (Static, 0), (Default, 1), (Remote, 2))

// One value as the service hands it out: a text with typed readings.
struct RemoteConfigValue {
    std::string text;
    RemoteConfigValueSource source = RemoteConfigValueSource::Static;

    // "1", "true", "t", "yes", "y", "on" (any case) are true; "0", "false", "f", "no", "n", "off" and
    // the empty text false; anything else raises std::invalid_argument.
    bool BooleanValue() const;
    // A whole number, or a decimal number truncated toward zero; empty is 0. Anything else, or a
    // value beyond 64 bits, raises std::invalid_argument.
    int64_t LongValue() const;
    // An invariant-culture number; empty is 0; anything else raises std::invalid_argument.
    double DoubleValue() const;
    const std::string& StringValue() const { return text; }
};

struct RemoteConfigInfo {
    RemoteConfigFetchStatus lastFetchStatus = RemoteConfigFetchStatus::Pending;
    RemoteConfigFailureReason lastFetchFailureReason = RemoteConfigFailureReason::Unknown;
    DateTime fetchTime;          // UTC of the last successful fetch; MinValue before
    DateTime throttledEndTime;   // UTC until which fetches are refused; MinValue when not throttled
};

// How an asynchronous call ended, as a task would report it.
struct RemoteConfigTaskResult {
    bool cancelled = false;
    bool faulted = false;
    std::vector<std::string> errors;  // the inner error messages of a faulted call
};

// What the next fetch does, for tests (the default reads the source).
ENGINE_ENUM(RemoteConfigFetchOutcome, int, (ReadSource, 0), (Fail, 1), (Throttle, 2), (Cancel, 3))

// The simulated remote configuration service. Fetched values come from a JSON object of key -> value
// (texts; numbers, booleans and nested JSON are taken as their JSON text) read from a file (absolute,
// or relative to the assets folder) or an http(s) URL, so a tuner can change values without a build.
// Activated values persist in the data folder ("RemoteConfig/Activated.json") and are what a later
// run starts with. Answers arrive on the main thread through ServiceScheduler after the latency.
//
// Main thread only, except the HTTP read, which runs on a worker and hands its result back.
class RemoteConfigService : public SimulatedService<RemoteConfigService> {
public:
    static constexpr std::string_view kResetName = "Engine.RemoteConfigService";
    static constexpr const char* kActivatedFile = "RemoteConfig/Activated.json";
    static constexpr uint64_t kDefaultMinimumFetchIntervalMs = 12ull * 60 * 60 * 1000;
    static constexpr uint64_t kDefaultFetchTimeoutMs = 30ull * 1000;

    // ---- client side ----
    void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> onComplete);
    // The minimum age of a cached fetch and the time-out of a fetch.
    void SetConfigSettingsAsync(uint64_t minimumFetchIntervalMs, uint64_t fetchTimeoutMs,
                                std::function<void(const RemoteConfigTaskResult&)> onComplete);
    uint64_t MinimumFetchIntervalMs() const;
    uint64_t FetchTimeoutMs() const;
    // Fetches unless the last successful fetch is younger than `cacheExpiration`.
    void FetchAsync(TimeSpan cacheExpiration, std::function<void(const RemoteConfigTaskResult&)> onComplete);
    // The same with the minimum fetch interval as the cache age.
    void FetchAsync(std::function<void(const RemoteConfigTaskResult&)> onComplete);
    // Makes the last fetched values active; `activated` is false when there was nothing new.
    void ActivateAsync(std::function<void(const RemoteConfigTaskResult&, bool activated)> onComplete);
    // Both read the activation an earlier run left, on first use.
    RemoteConfigInfo Info();
    RemoteConfigValue GetValue(std::string_view key);

    // ---- steering (tests, settings) ----
    void SetSource(std::string source);
    const std::string& Source() const { return source_; }
    void SetNextFetchOutcome(RemoteConfigFetchOutcome outcome, std::string message = {});
    void SetThrottleDuration(TimeSpan duration);  // how long a throttled answer blocks fetches
    void SetActivationFailure(std::optional<std::string> message);
    int FetchRequestCount() const { return fetchRequests_; }
    bool IsFetchInFlight() const { return fetchInFlight_; }

private:
    friend class SimulatedService<RemoteConfigService>;
    RemoteConfigService() = default;
    void EnsureLoaded();
    void Persist();
    void CompleteFetch(std::optional<std::map<std::string, std::string>> values, std::string error,
                       std::function<void(const RemoteConfigTaskResult&)> onComplete);

    bool loaded_ = false;  // the persisted activation is read on first use, again after a reset
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> active_;
    std::optional<std::map<std::string, std::string>> fetched_;  // not yet activated
    RemoteConfigInfo info_;
    uint64_t minimumFetchIntervalMs_ = kDefaultMinimumFetchIntervalMs;
    uint64_t fetchTimeoutMs_ = kDefaultFetchTimeoutMs;

    std::string source_;
    RemoteConfigFetchOutcome nextOutcome_ = RemoteConfigFetchOutcome::ReadSource;
    std::string nextOutcomeMessage_;
    TimeSpan throttleDuration_ = TimeSpan::FromMinutes(1);
    std::optional<std::string> activationFailure_;
    int fetchRequests_ = 0;
    bool fetchInFlight_ = false;
};

// Parses a fetched document: a JSON object whose values become texts. Raises std::invalid_argument
// with the reason when the text is not such an object, worded to follow the document's name ("is not
// valid JSON (parse error at line 1, column 9: ...)").
std::map<std::string, std::string> ParseRemoteConfigDocument(std::string_view text);

}  // namespace Engine
