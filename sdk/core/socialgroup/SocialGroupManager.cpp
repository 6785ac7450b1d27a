/*
 * Builds the manager by giving the shared base its module type and start message, then choosing
 * when it starts.
 */
#include "sdk/core/socialgroup/SocialGroupManager.h"

#include <utility>

namespace Kelmwick::DaduzidozURE::Core::SocialGroup {

SocialGroupManager::SocialGroupManager(Engine::Component* monoHandler,
                                       std::shared_ptr<Core::Settings> settings)
    : PlatformManager(monoHandler, std::move(settings), ModuleType::SocialGroup,
                      "Initializing Social Group Manager.") {
    // Inherited members, so they are assigned here rather than in the initializer list.
    InitializeTime = ManagerInitializeTime::InternetConnected;
    InitializeDelay = 0.0f;
}

}  // namespace Kelmwick::DaduzidozURE::Core::SocialGroup
