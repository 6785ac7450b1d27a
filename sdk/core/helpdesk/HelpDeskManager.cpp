/*
 * Sets up the help-desk manager: the base gets the module type to look for, and initialization is
 * timed with the SDK's own, without delay.
 */
#include "sdk/core/helpdesk/HelpDeskManager.h"

#include <utility>

namespace Kelmwick::DaduzidozURE::Core::HelpDesk {

HelpDeskManager::HelpDeskManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
    : PlatformManager(monoHandler, std::move(settings), ModuleType::HelpDesk,
                      "Initializing Help Desk Manager.") {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = 0.0f;
}

}  // namespace Kelmwick::DaduzidozURE::Core::HelpDesk
