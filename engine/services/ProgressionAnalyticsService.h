#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/EnumMacro.h"
#include "engine/services/ProgressionServiceResource.h"
#include "engine/services/ServiceCallLog.h"
#include "engine/services/SimulatedService.h"

namespace Engine {

ENGINE_ENUM(ProgressionStatus, int, (Undefined, 0), (Start, 1), (Complete, 2), (Fail, 3))
ENGINE_ENUM(ProgressionAdAction, int, (Undefined, 0), (Clicked, 1), (Show, 2), (FailedShow, 3),
            (RewardReceived, 4), (Request, 5), (Loaded, 6))
ENGINE_ENUM(ProgressionAdType, int, (RewardedVideo, 0), (Interstitial, 1), (Banner, 2), (AppOpen, 3))
ENGINE_ENUM(ProgressionAdError, int, (Unknown, 0))

// The custom fields of one design event, in the order given.
using ProgressionCustomFields = std::vector<std::pair<std::string, ServiceValue>>;

// The simulated progression analytics service: design events (a key of colon-separated parts, with an
// optional value and custom fields), progression events (status, name) and ad events. It never contacts
// a host. Every call lands in CallLog() ("ProgressionAnalytics"), marked not collected while event
// submission is off (the switch itself always counts as let through).
class ProgressionAnalyticsService : public SimulatedService<ProgressionAnalyticsService> {
public:
    static constexpr std::string_view kResetName = "Engine.ProgressionAnalyticsService";
    static constexpr std::string_view kCallLogName = "ProgressionAnalytics";

    // ---- client side ----
    // Adds the service's component to the application, reading its settings resource (none: absent).
    void AddComponent(std::optional<ProgressionServiceResource> resource);
    void SetEnabledEventSubmission(bool enabled);
    // Writes the build version of that platform into the resource and stops using the player's build
    // number; false (nothing changed) when the resource has no entry for the platform.
    bool SetBuildVersion(std::string_view platform, const std::string& version);
    void Initialize();
    void SetCustomId(const std::string& userId);

    void NewDesignEvent(const std::string& key);
    void NewDesignEvent(const std::string& key, double value);
    void NewDesignEvent(const std::string& key, double value, const ProgressionCustomFields& fields);
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression);
    void NewAdEvent(ProgressionAdAction action, ProgressionAdType type, const std::string& sdkName,
                    const std::string& placement);
    void NewAdEvent(ProgressionAdAction action, ProgressionAdType type, const std::string& sdkName,
                    const std::string& placement, ProgressionAdError error);

    bool IsInitialized() const { return initialized_; }
    bool EventSubmissionEnabled() const { return submissionEnabled_; }
    const std::optional<ProgressionServiceResource>& Resource() const { return resource_; }
    const std::string& CustomId() const { return customId_; }

    // ---- records ----
    const ServiceCallLog& CallLog() const { return callLog_; }

private:
    friend class SimulatedService<ProgressionAnalyticsService>;
    ProgressionAnalyticsService() = default;

    void Record(std::string name, ServiceCall::Arguments arguments = {});

    std::optional<ProgressionServiceResource> resource_;
    bool submissionEnabled_ = true;
    bool initialized_ = false;
    std::string customId_;

    ServiceCallLog callLog_{kCallLogName};
};

}  // namespace Engine
