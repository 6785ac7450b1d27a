#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/services/ServiceCallLog.h"
#include "engine/services/SimulatedService.h"

namespace Engine {

// A review flow the store prepared; it can be launched once.
struct InAppReviewInfo {
    int64_t id = 0;
};

// The simulated in-app review of the store: the game asks the store to prepare a review flow, then
// launches it (the store's rating sheet over the game). It never contacts a host. Answers arrive on
// the main thread through ServiceScheduler after the latency; a reset drops them. Every call is
// recorded in CallLog() ("InAppReview").
//
// Rules: a request answers a fresh flow unless a request error is steered; a launch shows the flow
// unless a launch error is steered or the flow is unknown or already launched.
class InAppReviewService : public SimulatedService<InAppReviewService> {
public:
    static constexpr std::string_view kResetName = "Engine.InAppReviewService";
    static constexpr std::string_view kServiceName = "InAppReview";
    static constexpr std::string_view kStaleFlowError = "The review flow is unknown or was launched already";

    // The flow, or none with the error.
    using RequestCallback =
        std::function<void(std::optional<InAppReviewInfo> flow, const std::string& error)>;
    // Empty when the flow was shown, else the error.
    using LaunchCallback = std::function<void(const std::string& error)>;

    void RequestReviewFlow(RequestCallback onComplete);
    void LaunchReviewFlow(const InAppReviewInfo& flow, LaunchCallback onComplete);

    // ---- steering (tests, the runner) ----
    // Every request, or every launch, fails with this error until set back to none.
    void SetRequestError(std::optional<std::string> error) { requestError_ = std::move(error); }
    void SetLaunchError(std::optional<std::string> error) { launchError_ = std::move(error); }

    // ---- records ----
    const ServiceCallLog& CallLog() const { return callLog_; }
    // Flows the player was shown.
    int ReviewFlowsShown() const { return reviewFlowsShown_; }

private:
    friend class SimulatedService<InAppReviewService>;
    InAppReviewService() = default;

    ServiceCallLog callLog_{kServiceName};
    std::optional<std::string> requestError_;
    std::optional<std::string> launchError_;
    int64_t nextFlowId_ = 1;
    std::set<int64_t> preparedFlows_;
    int reviewFlowsShown_ = 0;
};

}  // namespace Engine
