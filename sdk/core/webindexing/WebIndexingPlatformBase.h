#pragma once

#include "engine/events/Event.h"
#include "sdk/core/PlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::WebIndexing {

// The contract of a web-indexing service, whose consent prompt the player accepts or declines for a
// reward.
class WebIndexingPlatformBase : public PlatformBase {
public:
    // The player answered the prompt (accepted or not); the game grants its reward.
    Engine::Event<bool> OnRewardEvent;

    virtual void Accept() = 0;
    virtual void Decline() = 0;
    virtual void ForceDisable() = 0;

protected:
    using PlatformBase::PlatformBase;
};

}  // namespace Kelmwick::DaduzidozURE::Core::WebIndexing
