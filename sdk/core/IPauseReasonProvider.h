#pragma once

#include <typeindex>

#include "engine/events/Event.h"

namespace Kelmwick::DaduzidozURE::Core {

// Something about to take the screen (an ad, a store dialog, the rating flow) tells the SDK first, so
// that the pause and focus loss that follow are not taken for the player leaving.
class IPauseReasonProvider {
public:
    virtual ~IPauseReasonProvider() = default;
    // Raised with the provider's own type.
    virtual Engine::Event<std::type_index>& PauseReasonProvided() = 0;
    virtual void SendPauseReason() = 0;
};

}  // namespace Kelmwick::DaduzidozURE::Core
