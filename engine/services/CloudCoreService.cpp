/*
 * Answers dependency, installation id and token requests through the base class's Answer, and
 * accepts an empty callback.
 */
#include "engine/services/CloudCoreService.h"

#include <utility>

namespace Engine {

void CloudCoreService::SetInstallation(std::string id, std::string token) {
    installationId_ = std::move(id);
    installationToken_ = std::move(token);
}

void CloudCoreService::CheckAndFixDependenciesAsync(std::function<void(CloudDependencyStatus)> onComplete) {
    ++dependencyChecks_;
    // The status is copied at the call, so a later SetDependencyStatus does not alter this answer.
    Answer([status = dependencyStatus_, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(status);
    });
}

void CloudCoreService::GetInstallationIdAsync(bool, std::function<void(const std::string&)> onComplete) {
    // The id is read when the answer runs, so a SetInstallation made meanwhile shows.
    Answer([this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(installationId_);
    });
}

void CloudCoreService::GetInstallationTokenAsync(bool, std::function<void(const std::string&)> onComplete) {
    Answer([this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(installationToken_);
    });
}

}  // namespace Engine
