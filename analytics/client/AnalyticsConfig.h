#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kelmwick::Pondmetrics::Client {

// One ingestion region of the configuration answer.
struct Region {
    std::string cloudPing;  // host of the region's ping endpoint, with an optional port
    std::string region;     // the region's system name
    std::string poolId;
    std::string streamName;
};

struct ClientConfig {
    static constexpr int kDefaultSessionIdleTimeout = 60;
    static constexpr int kDefaultBatchSize = 10;
    static constexpr int kDefaultBatchTimeoutMs = 2000;

    int sessionIdleTimeout = kDefaultSessionIdleTimeout;  // seconds
    int batchSize = kDefaultBatchSize;                    // events per cache file limit
    int batchTimeoutMs = kDefaultBatchTimeoutMs;          // between upload passes
};

// The client configuration the configuration endpoint answers (member names matched ignoring case).
struct AnalyticsConfig {
    std::string status;
    std::string defaultRegion;
    std::string bestRegion;  // set by the client to the chosen region
    std::vector<Region> regions;
    std::string requestIp;
    ClientConfig config;

    // Empty (with an error line) when the text is not a configuration object. A missing `config`, or a
    // tuning value that would flood or stall the loop (batchSize outside 1..500, batchTimeoutMs below
    // 100, sessionIdleTimeout below 1), takes the default with an error line. Regions whose ping is
    // not a host with an optional port are skipped with a warning.
    static std::optional<AnalyticsConfig> Parse(std::string_view text);

    // The first region of that name, else an empty region.
    Region GetRegion(std::string_view name) const;
    Region GetDefaultRegion() const { return GetRegion(defaultRegion); }
};

// A host name, an IPv4 address or a bracketed IPv6 address, with an optional ":port".
bool IsHostWithOptionalPort(std::string_view text);

}  // namespace Kelmwick::Pondmetrics::Client
