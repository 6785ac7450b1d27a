#include "engine/services/CloudCoreService.h"

#include <cmath>
#include <utility>

#include "engine/core/Resettables.h"
#include "engine/services/ServiceScheduler.h"

namespace Engine {

CloudCoreService& CloudCoreService::Instance() {
    static auto* instance = [] {
        ServiceScheduler::EnsureHooked();
        auto* service = new CloudCoreService();
        Resettables::Register("Engine.CloudCoreService", [service] { service->Reset(); });
        return service;
    }();
    return *instance;
}

void CloudCoreService::Reset() {
    const uint64_t generation = generation_ + 1;
    *this = CloudCoreService();
    generation_ = generation;
}

void CloudCoreService::SetLatency(double seconds) { latencySeconds_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

void CloudCoreService::SetInstallation(std::string id, std::string token) {
    installationId_ = std::move(id);
    installationToken_ = std::move(token);
}

void CloudCoreService::CheckAndFixDependenciesAsync(std::function<void(CloudDependencyStatus)> onComplete) {
    ++dependencyChecks_;
    const uint64_t generation = generation_;
    ServiceScheduler::Post(latencySeconds_, [this, generation, status = dependencyStatus_, onComplete = std::move(onComplete)] {
        if (generation == generation_ && onComplete) onComplete(status);
    });
}

void CloudCoreService::GetInstallationIdAsync(bool, std::function<void(const std::string&)> onComplete) {
    const uint64_t generation = generation_;
    ServiceScheduler::Post(latencySeconds_, [this, generation, onComplete = std::move(onComplete)] {
        if (generation == generation_ && onComplete) onComplete(installationId_);
    });
}

void CloudCoreService::GetInstallationTokenAsync(bool, std::function<void(const std::string&)> onComplete) {
    const uint64_t generation = generation_;
    ServiceScheduler::Post(latencySeconds_, [this, generation, onComplete = std::move(onComplete)] {
        if (generation == generation_ && onComplete) onComplete(installationToken_);
    });
}

}  // namespace Engine
