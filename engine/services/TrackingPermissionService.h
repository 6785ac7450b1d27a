#pragma once

#include <functional>

#include "engine/reflect/EnumMacro.h"
#include "engine/services/SimulatedService.h"

namespace Engine {

ENGINE_ENUM(TrackingAuthorizationStatus, int, (NotDetermined, 0), (Restricted, 1), (Denied, 2), (Authorized, 3))

// The simulated tracking permission of the platforms that have one: the first request shows the
// dialog and keeps the player's (steered) answer; later requests answer the kept status. Answers
// arrive on the main thread through ServiceScheduler after the latency.
class TrackingPermissionService : public SimulatedService<TrackingPermissionService> {
public:
    static constexpr std::string_view kResetName = "Engine.TrackingPermissionService";

    TrackingAuthorizationStatus Status() const { return status_; }
    void RequestAuthorization(std::function<void(TrackingAuthorizationStatus)> onComplete);

    // ---- steering ----
    void SetStatus(TrackingAuthorizationStatus status) { status_ = status; }
    void SetPlayerAnswer(TrackingAuthorizationStatus answer) { playerAnswer_ = answer; }
    int DialogsShown() const { return dialogsShown_; }

private:
    friend class SimulatedService<TrackingPermissionService>;
    TrackingPermissionService() = default;

    TrackingAuthorizationStatus status_ = TrackingAuthorizationStatus::NotDetermined;
    TrackingAuthorizationStatus playerAnswer_ = TrackingAuthorizationStatus::Authorized;
    int dialogsShown_ = 0;
};

}  // namespace Engine
