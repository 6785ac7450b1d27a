/*
 * Sets the manager to initialise with the SDK, without delay, and relays the platform's reward
 * event.
 */
#include "sdk/core/webindexing/WebIndexingManager.h"

#include <utility>

namespace Kelmwick::DaduzidozURE::Core::WebIndexing {

WebIndexingManager::WebIndexingManager(Engine::Component* monoHandler,
                                       std::shared_ptr<Core::Settings> settings)
    : PlatformManager(monoHandler, std::move(settings), ModuleType::WebIndexing,
                      "Initializing Web Indexing Manager.") {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = 0.0f;
    // Listeners can stay on the manager's event whichever platform runs. platform_ must exist by
    // now, so the base constructor has to provide it.
    platform_->OnRewardEvent.Add(this, "relay", [this](bool accepted) { OnRewardEvent.Invoke(accepted); });
}

}  // namespace Kelmwick::DaduzidozURE::Core::WebIndexing
