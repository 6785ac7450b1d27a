#include "engine/services/TrackingPermissionService.h"

#include <cmath>
#include <utility>

#include "engine/core/Resettables.h"
#include "engine/services/ServiceScheduler.h"

namespace Engine {

TrackingPermissionService& TrackingPermissionService::Instance() {
    static auto* instance = [] {
        ServiceScheduler::EnsureHooked();
        auto* service = new TrackingPermissionService();
        Resettables::Register("Engine.TrackingPermissionService", [service] { service->Reset(); });
        return service;
    }();
    return *instance;
}

void TrackingPermissionService::Reset() {
    const uint64_t generation = generation_ + 1;
    *this = TrackingPermissionService();
    generation_ = generation;
}

void TrackingPermissionService::SetLatency(double seconds) {
    latencySeconds_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

void TrackingPermissionService::RequestAuthorization(std::function<void(TrackingAuthorizationStatus)> onComplete) {
    ServiceScheduler::Post(latencySeconds_, [this, generation = generation_, onComplete = std::move(onComplete)] {
        if (generation != generation_) return;
        if (status_ == TrackingAuthorizationStatus::NotDetermined) {
            ++dialogsShown_;
            status_ = playerAnswer_;
        }
        if (onComplete) onComplete(status_);
    });
}

}  // namespace Engine
