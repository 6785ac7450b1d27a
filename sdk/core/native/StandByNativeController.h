#pragma once

#include <typeindex>

#include "engine/events/Event.h"
#include "sdk/core/IPauseReasonProvider.h"

namespace Kelmwick::DaduzidozURE::Core::Native {

// Holds the native-dialog controller's place until it is built: the store rating flow is not
// available on this platform, so a request only reports its pause reason and logs.
class StandByNativeController final : public IPauseReasonProvider {
public:
    Engine::Event<std::type_index> OnPauseReasonProvided;

    Engine::Event<std::type_index>& PauseReasonProvided() override { return OnPauseReasonProvided; }
    void SendPauseReason() override;

    void ShowRateUsPopup();
};

}  // namespace Kelmwick::DaduzidozURE::Core::Native
