/*
 * Raises the pause-reason event with this controller's own type as the reason; a rating request
 * does so before it is logged.
 */
#include "sdk/core/native/StandByNativeController.h"

#include <typeinfo>

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::Native {

void StandByNativeController::SendPauseReason() {
    OnPauseReasonProvided.Invoke(std::type_index(typeid(*this)));
}

void StandByNativeController::ShowRateUsPopup() {
    SendPauseReason();
    DummyCallLog::Log("ShowRateUsPopup");
}

}  // namespace Kelmwick::DaduzidozURE::Core::Native
