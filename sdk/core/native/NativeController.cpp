/*
 * Drives the rating sheet as a chain of callbacks: the pause reason goes out first, the answer to
 * the request starts the launch, and the launch's answer ends the chain. The caller gets no result
 * back. A failure shows only as an error line in the log.
 */
#include "sdk/core/native/NativeController.h"

#include <optional>
#include <string>
#include <typeinfo>

#include "engine/services/InAppReviewService.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::Native {

void NativeController::SendPauseReason() {
    // typeid on a polymorphic object gives its dynamic type, and as the class is final, listeners
    // get NativeController here.
    OnPauseReasonProvided.Invoke(std::type_index(typeid(*this)));
}

void NativeController::ShowRateUsPopup() {
    SendPauseReason();
    // The answers capture nothing of this controller: they may arrive after it is gone.
    Engine::InAppReviewService::Instance().RequestReviewFlow([](std::optional<Engine::InAppReviewInfo> flow,
                                                                const std::string& error) {
        // Without a flow there is nothing to launch, and dereferencing the empty optional below
        // would be undefined, so the chain ends here.
        if (!flow) {
            SDKLog::Error(std::string(kRequestErrorPrefix) + error, "ShowRateUsPopup");
            return;
        }
        Engine::InAppReviewService::Instance().LaunchReviewFlow(*flow, [](const std::string& launchError) {
            if (!launchError.empty())
                SDKLog::Error(std::string(kLaunchErrorPrefix) + launchError, "ShowRateUsPopup");
        });
    });
}

}  // namespace Kelmwick::DaduzidozURE::Core::Native
