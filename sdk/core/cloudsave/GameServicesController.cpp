#include "sdk/core/cloudsave/GameServicesController.h"

#include "engine/core/Resettables.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::CloudSave {

namespace {

using Engine::GameServices;
using Engine::GameServicesSignInStatus;

bool activated = false;

const bool registered =
    Engine::Resettables::Register("Kelmwick.DaduzidozURE.Core.CloudSave.GameServicesController", [] {
        activated = false;
        GameServicesController::OnAuthenticationCompleted.Clear();
    });

}  // namespace

void GameServicesController::EnsureActivated() {
    if (activated) return;
    activated = true;
    auto& services = GameServices::Instance();
    if (static_cast<int>(SDKLog::LogLevel()) > 2) services.SetDebugLogEnabled(true);
    services.Activate();
}

bool GameServicesController::IsAuthenticated() {
    EnsureActivated();
    return GameServices::Instance().IsAuthenticated();
}

void GameServicesController::Authenticate(std::function<void(bool)> callback) {
    EnsureActivated();
    GameServices::Instance().AuthenticateSilently(
        [callback = std::move(callback)](GameServicesSignInStatus status) {
            if (status == GameServicesSignInStatus::Success) {
                Completed(status, callback);
                return;
            }
            GameServices::Instance().AuthenticateInteractively(
                [callback](GameServicesSignInStatus interactive) { Completed(interactive, callback); });
        });
}

void GameServicesController::AuthenticateSilently(std::function<void(bool)> callback) {
    EnsureActivated();
    GameServices::Instance().AuthenticateSilently(
        [callback = std::move(callback)](GameServicesSignInStatus status) { Completed(status, callback); });
}

void GameServicesController::Completed(GameServicesSignInStatus status,
                                       const std::function<void(bool)>& callback) {
    OnAuthenticationCompleted.Invoke(status);
    const bool success = status == GameServicesSignInStatus::Success;
    if (success)
        SDKLog::Info("Signed in to the game services.", "OnAuthenticationCompleted");
    else
        SDKLog::Error("Game services sign-in failed. Status: " + Engine::ToString(status),
                      "OnAuthenticationCompleted");
    if (callback) callback(success);
}

}  // namespace Kelmwick::DaduzidozURE::Core::CloudSave
