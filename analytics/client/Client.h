#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "analytics/client/AnalyticsConfig.h"
#include "analytics/client/Events.h"
#include "engine/routines/Task.h"
#include "engine/net/HttpClient.h"

namespace Kelmwick::Pondmetrics::Client {

// Where the client finds its configuration and its regions' ingestion endpoints.
struct ClientEndpoints {
    std::string configUrl;
    std::map<std::string, std::string> regionEndpoints;  // region name -> base url
};

// The client's configuration and region: fetched (8 jittered attempts), the region whose ping answers
// first, and the ingestion client opened for it. Written once on the main thread, before the upload
// loop starts; there is no second attempt in a run.
class Client {
public:
    static constexpr int MAX_TRY_COUNT = 8;
    static constexpr int TRY_DELAY_MILLIS = 100;
    static constexpr int MAX_TRY_DELAY_MILLIS = 25'600;
    static constexpr double kPingTimeoutSeconds = 1.0;

    // True once initialised. Raises std::invalid_argument when the chosen region has no usable
    // endpoint.
    static Engine::Task<bool> Initialize(ClientEndpoints endpoints);

    static bool Initialized();
    static const std::optional<AnalyticsConfig>& Config();
    static const std::optional<Region>& ChosenRegion();
    // The opened ingestion client; null until initialised.
    static Events* Ingestion();

    // The configuration, or why there is none.
    struct ConfigFetch {
        std::optional<AnalyticsConfig> config;
        std::string failure;
    };
    static Engine::Task<ConfigFetch> FetchAnalyticsConfigAsync(
        std::string url, double timeoutSeconds = Engine::HttpRequest::kDefaultTimeoutSeconds);
    // One attempt: the configuration, none on an error status or a request error (logged); a time-out
    // or an unreadable answer raises, ending the fetch.
    static std::optional<AnalyticsConfig> GetAnalyticsConfig(const std::string& url, double timeoutSeconds);
    // The region whose ping completes first (sets `bestRegion`); none for an empty list.
    static Engine::Task<std::optional<Region>> FindBestRegionAsync(AnalyticsConfig& config);
    static std::optional<Region> PingRegions(const AnalyticsConfig& config, const std::string& nonce);
};

}  // namespace Kelmwick::Pondmetrics::Client
