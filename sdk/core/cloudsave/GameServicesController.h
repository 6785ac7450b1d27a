#pragma once

#include <functional>

#include "engine/events/Event.h"
#include "engine/services/GameServices.h"

namespace Kelmwick::DaduzidozURE::Core::CloudSave {

// The sign-in to the store platform's game services. On first use it activates them (with their
// debug log when the SDK logs above warnings). Callbacks run on the main thread.
class GameServicesController {
public:
    static bool IsAuthenticated();
    // The automatic sign-in, then the interactive one when that fails.
    static void Authenticate(std::function<void(bool)> callback);
    // The automatic sign-in only.
    static void AuthenticateSilently(std::function<void(bool)> callback);

    // Raised with the status of every completed sign-in, before its callback.
    static inline Engine::Event<Engine::GameServicesSignInStatus> OnAuthenticationCompleted;

private:
    static void EnsureActivated();
    static void Completed(Engine::GameServicesSignInStatus status, const std::function<void(bool)>& callback);
};

}  // namespace Kelmwick::DaduzidozURE::Core::CloudSave
