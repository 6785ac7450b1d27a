#pragma once

#include <functional>
#include <string>

#include "engine/reflect/EnumMacro.h"
#include "engine/services/SimulatedService.h"

namespace Engine {

ENGINE_ENUM(CloudDependencyStatus, int, (Available, 0), (Disabled, 1), (Invalid, 2), (Missing, 3), (PermissionDenied, 4),
            (UpdateRequired, 5), (Updating, 6), (Other, 7))

ENGINE_ENUM(CloudLogLevel, int, (Verbose, 0), (Debug, 1), (Info, 2), (Warning, 3), (Error, 4), (Assert, 5))

// The simulated core of the cloud services family (analytics, remote configuration, crash reporting,
// push): the dependency check that must pass before any of them works, the analytics collection
// switch, and the installation id and token. Answers arrive on the main thread through
// ServiceScheduler after the latency.
class CloudCoreService : public SimulatedService<CloudCoreService> {
public:
    static constexpr std::string_view kResetName = "Engine.CloudCoreService";

    void CheckAndFixDependenciesAsync(std::function<void(CloudDependencyStatus)> onComplete);
    void SetLogLevel(CloudLogLevel level) { logLevel_ = level; }
    CloudLogLevel LogLevel() const { return logLevel_; }
    void SetAnalyticsCollectionEnabled(bool enabled) { analyticsCollectionEnabled_ = enabled; }
    bool AnalyticsCollectionEnabled() const { return analyticsCollectionEnabled_; }
    void GetInstallationIdAsync(bool forceRefresh, std::function<void(const std::string&)> onComplete);
    void GetInstallationTokenAsync(bool forceRefresh, std::function<void(const std::string&)> onComplete);

    // ---- steering ----
    void SetDependencyStatus(CloudDependencyStatus status) { dependencyStatus_ = status; }
    void SetInstallation(std::string id, std::string token);
    int DependencyCheckCount() const { return dependencyChecks_; }

private:
    friend class SimulatedService<CloudCoreService>;
    CloudCoreService() = default;

    CloudDependencyStatus dependencyStatus_ = CloudDependencyStatus::Available;
    CloudLogLevel logLevel_ = CloudLogLevel::Info;
    bool analyticsCollectionEnabled_ = true;
    std::string installationId_ = "headless-installation-id";
    std::string installationToken_ = "headless-installation-token";
    int dependencyChecks_ = 0;
};

}  // namespace Engine
