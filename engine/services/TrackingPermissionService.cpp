/*
 * Settles each permission request on delivery, not at the call, so an overlapping second request
 * sees the status the first one stored.
 */
#include "engine/services/TrackingPermissionService.h"

#include <utility>

namespace Engine {

void TrackingPermissionService::RequestAuthorization(std::function<void(TrackingAuthorizationStatus)> onComplete) {
    Answer([this, onComplete = std::move(onComplete)] {
        if (status_ == TrackingAuthorizationStatus::NotDetermined) {
            ++dialogsShown_;
            status_ = playerAnswer_;
        }
        if (onComplete) onComplete(status_);
    });
}

}  // namespace Engine
