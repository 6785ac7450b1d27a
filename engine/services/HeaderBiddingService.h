#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/EnumMacro.h"
#include "engine/services/SimulatedService.h"

namespace Engine {

ENGINE_ENUM(HeaderBiddingRequestKind, int, (Banner, 0), (Video, 1))

struct HeaderBiddingError {
    int code = 0;
    std::string message;
};

struct HeaderBiddingRequestRecord {
    uint64_t id = 0;
    HeaderBiddingRequestKind kind = HeaderBiddingRequestKind::Banner;
    int width = 0;
    int height = 0;
    std::string slotId;
    std::string mediationNetwork;  // the mediation service the request was tagged for; empty: none
    bool disposed = false;
};

// The simulated header-bidding service. It never contacts a host: a request answers, after the
// latency, with success (the response key and the bid) or failure (the error key and the error), as
// steered. A disposed request never answers. Answers arrive on the main thread through
// ServiceScheduler; a reset drops them.
class HeaderBiddingService : public SimulatedService<HeaderBiddingService> {
public:
    static constexpr std::string_view kResetName = "Engine.HeaderBiddingService";
    // The keys the answers carry, under which a mediation request takes the result.
    static constexpr const char* kResponseKey = "header_bidding_response";
    static constexpr const char* kErrorKey = "header_bidding_error";
    static constexpr double kDefaultBidPrice = 0.5;

    using SuccessCallback = std::function<void(const std::string& key, const std::string& bidResponse)>;
    using FailureCallback = std::function<void(const std::string& key, const HeaderBiddingError& error)>;

    // ---- client side ----
    void Initialize(std::string appId, bool testing, bool logging);
    bool IsInitialized() const { return initialized_; }
    void SetGeolocationEnabled(bool enabled) { geolocationEnabled_ = enabled; }
    bool IsGeolocationEnabled() const { return geolocationEnabled_; }
    // The location query: whether the device lets the service use its location.
    bool IsLocationEnabled() { ++locationQueries_; return locationEnabled_; }
    void SetCustomMraidPolicy() { customMraidPolicy_ = true; }
    void SetMraidVersions(std::vector<std::string> versions) { mraidVersions_ = std::move(versions); }
    // Tags the requests from now on as made for this mediation service.
    void SetMediationNetwork(std::string name) { mediationNetwork_ = std::move(name); }

    // Starts a request and returns its id; exactly one of the callbacks runs unless it is disposed.
    uint64_t LoadBanner(int width, int height, const std::string& slotId, SuccessCallback onSuccess,
                        FailureCallback onFailure);
    uint64_t LoadVideo(int width, int height, const std::string& slotId, SuccessCallback onSuccess,
                       FailureCallback onFailure);
    void Dispose(uint64_t requestId);

    // ---- steering ----
    // The answer of every request: none succeeds with a bid of the bid price.
    void SetFailure(std::optional<HeaderBiddingError> failure) { failure_ = std::move(failure); }
    void SetNextFailure(HeaderBiddingError failure) { nextFailure_ = std::move(failure); }
    void SetBidPrice(double price) { bidPrice_ = price; }
    void SetLocationEnabled(bool enabled) { locationEnabled_ = enabled; }

    // ---- records ----
    const std::string& AppId() const { return appId_; }
    bool IsTesting() const { return testing_; }
    bool IsLogging() const { return logging_; }
    int InitializeCalls() const { return initializeCalls_; }
    int LocationQueries() const { return locationQueries_; }
    bool HasCustomMraidPolicy() const { return customMraidPolicy_; }
    const std::vector<std::string>& MraidVersions() const { return mraidVersions_; }
    const std::vector<HeaderBiddingRequestRecord>& Requests() const { return requests_; }

private:
    friend class SimulatedService<HeaderBiddingService>;
    HeaderBiddingService() = default;

    uint64_t Request(HeaderBiddingRequestKind kind, int width, int height, const std::string& slotId,
                     SuccessCallback onSuccess, FailureCallback onFailure);

    bool initialized_ = false;
    std::string appId_;
    bool testing_ = false;
    bool logging_ = false;
    int initializeCalls_ = 0;
    bool geolocationEnabled_ = false;
    bool locationEnabled_ = true;
    int locationQueries_ = 0;
    bool customMraidPolicy_ = false;
    std::vector<std::string> mraidVersions_;
    std::string mediationNetwork_;

    std::optional<HeaderBiddingError> failure_;
    std::optional<HeaderBiddingError> nextFailure_;
    double bidPrice_ = kDefaultBidPrice;
    std::vector<HeaderBiddingRequestRecord> requests_;
};

}  // namespace Engine
