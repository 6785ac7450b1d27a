#pragma once

#include <memory>

#include "engine/events/Event.h"
#include "sdk/core/PlatformManager.h"
#include "sdk/core/webindexing/DummyWebIndexingPlatform.h"
#include "sdk/core/webindexing/WebIndexingPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::WebIndexing {

// Web indexing: runs on the module's platform, or on the stand-by platform when none is installed.
class WebIndexingManager final : public PlatformManager<WebIndexingPlatformBase, DummyWebIndexingPlatform> {
public:
    WebIndexingManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    // The platform's reward event (accepted).
    Engine::Event<bool> OnRewardEvent;

    void Accept() { platform_->Accept(); }
    void Decline() { platform_->Decline(); }
    void ForceDisable() { platform_->ForceDisable(); }
};

}  // namespace Kelmwick::DaduzidozURE::Core::WebIndexing
