#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "analytics/client/AnalyticsConfig.h"
#include "analytics/client/JitteredBackoff.h"
#include "analytics/tracking/IBatchSender.h"
#include "engine/net/HttpSession.h"

namespace Kelmwick::Pondmetrics::Client {

// The ingestion client of one region: anonymous credentials from the region's identity pool, then
// batched puts to its stream over one kept-alive connection. A put that fails on the transport, with
// a 5xx or a 429 is retried up to 3 times after capped jittered waits; a 401 renews the token once.
class Events final : public Tracking::IBatchSender {
public:
    static constexpr double kPutTimeoutSeconds = 30.0;
    static constexpr int kMaxRetries = 3;
    static constexpr int64_t kRetryBaseMs = 200;
    static constexpr int64_t kRetryCapMs = 5000;

    using Sleep = std::function<void(int64_t milliseconds)>;

    // Throws std::invalid_argument when the region has no endpoint in `regionEndpoints` (region
    // name -> base url) or the endpoint is neither HTTPS nor on this machine.
    Events(const Region& region, const std::map<std::string, std::string>& regionEndpoints, Sleep sleep = {});

    Client::PutOutcome SendBatchedEvents(const std::vector<Engine::Json>& events) override;

private:
    // Empty when a new token was obtained; else why none was.
    std::string RenewToken();

    std::string credentialsUrl_;
    std::string putUrl_;
    Engine::HttpSession session_;
    std::string token_;
    JitteredBackoff retryWaits_;
    Sleep sleep_;
};

}  // namespace Kelmwick::Pondmetrics::Client
