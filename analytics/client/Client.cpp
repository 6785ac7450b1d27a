/*
 * Brings the analytics client up in three steps: fetch the configuration with retries, ping its
 * regions, and open the ingestion client for the region picked. The blocking HTTP calls run as
 * worker tasks, while the coroutines await them and write the shared state. That state is one
 * static object, filled only after every step has succeeded, so the accessors show either a
 * complete set or what was there before. Each ordinary failure travels back as text and ends in a
 * single warning from Initialize.
 */
#include "analytics/client/Client.h"

#include <fmt/format.h>

#include <stdexcept>

#include "analytics/client/EndpointRules.h"
#include "analytics/client/JitteredBackoff.h"
#include "analytics/logging/PondmetricsLogs.h"
#include "engine/core/Resettables.h"
#include "engine/random/Random.h"
#include "engine/routines/WorkerTasks.h"

namespace Kelmwick::Pondmetrics::Client {

namespace {

struct State {
    bool initialized = false;
    std::optional<AnalyticsConfig> config;
    std::optional<Region> region;
    std::unique_ptr<Events> events;
};

State& Current() {
    static State state;
    return state;
}

// Resetting assigns a fresh State in place, which also destroys the ingestion client. Pointers
// from Ingestion() do not survive it, but a reference to the State itself stays valid.
const bool registered = Engine::Resettables::Register("Kelmwick::Pondmetrics::Client::Client", [] { Current() = {}; });

// An answer that cannot be read ends the whole fetch, as a time-out does.
class UnreadableAnswer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr std::string_view kNonceAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

bool Client::Initialized() { return Current().initialized; }
const std::optional<AnalyticsConfig>& Client::Config() { return Current().config; }
const std::optional<Region>& Client::ChosenRegion() { return Current().region; }
Events* Client::Ingestion() { return Current().events.get(); }

Engine::Task<bool> Client::Initialize(ClientEndpoints endpoints) {
    State& state = Current();
    // Every way of not getting a configuration ends the same: one warning with the reason, and the
    // state as it was.
    const auto notFetched = [&state](const std::string& reason) {
        PondmetricsLogs::Warning("Couldn't fetch AnalyticsConfig: " + reason, "Client");
        // Returns the old flag and not false, so a failed second call still reports true when an
        // earlier one succeeded.
        return state.initialized;
    };
    if (endpoints.configUrl.empty()) co_return notFetched("no configuration endpoint is set");
    if (!IsAllowedEndpoint(endpoints.configUrl))
        co_return notFetched("the configuration endpoint is not HTTPS: " + endpoints.configUrl);
    auto fetch = FetchAnalyticsConfigAsync(endpoints.configUrl);
    auto fetched = co_await fetch;
    if (!fetched.config) co_return notFetched(fetched.failure);
    // The coroutine takes the configuration by reference and writes bestRegion into it. The object
    // lives in this frame until the await is over, and is moved into the state only afterwards.
    auto find = FindBestRegionAsync(*fetched.config);
    auto region = co_await find;
    if (!region) co_return notFetched("the configuration lists no region");
    PondmetricsLogs::Info(
        fmt::format("region : {}\ncloudPing : {}\npoolId : {}", region->region, region->cloudPing, region->poolId),
        "Client");
    // Comes first among the writes because the Events constructor throws for a region without a
    // usable endpoint. The state is then still untouched. It also has to read the region before
    // the move below empties it.
    state.events = std::make_unique<Events>(*region, endpoints.regionEndpoints);
    state.config = std::move(fetched.config);
    state.region = std::move(region);
    state.initialized = true;
    co_return true;
}

std::optional<AnalyticsConfig> Client::GetAnalyticsConfig(const std::string& url, double timeoutSeconds) {
    const auto response = Engine::HttpClient::Send(Engine::HttpRequest::Get(url, timeoutSeconds));
    // A time-out throws and so stops the retries, while a connection error or an error status
    // returns nothing and is tried again.
    if (response.result == Engine::HttpResult::Timeout) throw std::runtime_error(response.error);
    if (response.result == Engine::HttpResult::ConnectionError) {
        PondmetricsLogs::Warning("GetAnalyticsConfigAsync failed -> message : " + response.error + "\nstack trace : ",
                                 "GetAnalyticsConfigAsync");
        return std::nullopt;
    }
    if (!response.Succeeded()) return std::nullopt;
    auto config = AnalyticsConfig::Parse(response.body);
    // Asking again is not attempted for a successful answer with unreadable content, so this
    // throws instead of returning an empty optional.
    if (!config) throw UnreadableAnswer("The configuration answer cannot be read");
    return config;
}

Engine::Task<Client::ConfigFetch> Client::FetchAnalyticsConfigAsync(std::string url, double timeoutSeconds) {
    JitteredBackoff waits(TRY_DELAY_MILLIS, MAX_TRY_DELAY_MILLIS);
    // Named locals, not temporaries, in the awaited expressions: g++ 12 destroys those twice.
    const auto attemptOnce = [url, timeoutSeconds] { return GetAnalyticsConfig(url, timeoutSeconds); };
    for (int attempt = 0; attempt < MAX_TRY_COUNT; ++attempt) {
        std::optional<AnalyticsConfig> config;
        try {
            auto attemptTask = Engine::WorkerTasks::Run(attemptOnce);
            config = co_await attemptTask;
        } catch (const Engine::OperationCanceled&) {
            throw;
        } catch (const std::exception& e) {
            co_return ConfigFetch{std::nullopt, std::string("the fetch failed: ") + e.what()};
        }
        if (config) co_return ConfigFetch{std::move(config), {}};
        // The wait also follows the last attempt, so eight failures mean eight waits. Their
        // ceilings run from 100 ms to 12800 ms (100 << 7) and add up to 25.5 s.
        const int64_t wait = waits.NextMs(attempt);
        PondmetricsLogs::Debug(fmt::format("Attempt {} got no configuration: waiting {} ms", attempt + 1, wait),
                               "FetchAnalyticsConfigAsync");
        co_await Engine::Tasks::Delay(static_cast<int>(wait), Engine::DelayTime::Realtime);
    }
    co_return ConfigFetch{std::nullopt, fmt::format("no configuration after {} attempts", MAX_TRY_COUNT)};
}

std::optional<Region> Client::PingRegions(const AnalyticsConfig& config, const std::string& nonce) {
    // An empty result means there was nothing to ping. Once there are regions and a nonce, some
    // region is always returned, even if no ping gets through.
    if (nonce.empty() || config.regions.empty()) return std::nullopt;
    std::vector<Engine::HttpRequest> pings;
    for (const auto& region : config.regions)
        pings.push_back(Engine::HttpRequest::Get(BaseUrlForHost(region.cloudPing) + "/ping?m=" + nonce, kPingTimeoutSeconds));
    const auto first = Engine::HttpClient::SendFirstCompleted(pings);
    // Status 0 means no HTTP answer came, and the first listed region is used instead. Any other
    // status counts as an answer, even an error, because only the speed of the reply matters here.
    if (!first || first->response.statusCode == 0) {
        PondmetricsLogs::Warning("PingRegionsAsync failed -> message : " + (first ? first->response.error : std::string()) +
                                     "\nstack trace : ",
                                 "PingRegionsAsync");
        return config.regions.front();
    }
    // Regions may share a ping host, and then the one listed first wins. If entries 0 and 1 have
    // the same host and the ping of entry 1 finishes first, entry 0 is returned, so the choice
    // does not depend on which duplicate was quicker.
    const std::string& host = config.regions[first->index].cloudPing;
    for (const auto& region : config.regions)
        if (region.cloudPing == host) return region;
    return config.regions[first->index];
}

Engine::Task<std::optional<Region>> Client::FindBestRegionAsync(AnalyticsConfig& config) {
    std::string nonce;
    for (int i = 0; i < 8; ++i)
        nonce.push_back(kNonceAlphabet[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(kNonceAlphabet.size())))]);
    // The task works on its own copy of the configuration, so the worker never reads the object
    // that this coroutine changes below.
    const auto ping = [snapshot = config, nonce] { return PingRegions(snapshot, nonce); };
    auto pingTask = Engine::WorkerTasks::Run(ping);
    auto region = co_await pingTask;
    if (region) config.bestRegion = region->region;
    co_return region;
}

}  // namespace Kelmwick::Pondmetrics::Client
