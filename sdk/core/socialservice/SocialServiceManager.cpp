/*
 * Builds the manager by passing its module type and start message to the shared base, then sets
 * its start point.
 */
#include "sdk/core/socialservice/SocialServiceManager.h"

#include <utility>

namespace Kelmwick::DaduzidozURE::Core::SocialService {

SocialServiceManager::SocialServiceManager(Engine::Component* monoHandler,
                                           std::shared_ptr<Core::Settings> settings)
    : PlatformManager(monoHandler, std::move(settings), ModuleType::SocialService,
                      "Initializing Social Service Manager.") {
    // Starts with the SDK itself, without waiting for an internet connection as the social-group
    // manager does.
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = 0.0f;
}

}  // namespace Kelmwick::DaduzidozURE::Core::SocialService
