#include "sdk/core/helpdesk/HelpDeskManager.h"

#include <utility>

#include "sdk/core/helpdesk/DummyHelpDeskPlatform.h"
#include "sdk/core/modules/PlatformChoice.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::HelpDesk {

HelpDeskManager::HelpDeskManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
    : ManagerBase(monoHandler, std::move(settings)),
      platform_(ChoosePlatform<HelpDeskPlatformBase, DummyHelpDeskPlatform>(ModuleType::HelpDesk, monoHandler,
                                                                            Settings)) {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = 0.0f;
}

void HelpDeskManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                 Engine::DateTime) {
    SDKLog::Info("Initializing Help Desk Manager.", "Initialize");
    platform_->Initialize(consentStatus);
}

void HelpDeskManager::OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    platform_->DataSharableChanged(consentStatus);
}

}  // namespace Kelmwick::DaduzidozURE::Core::HelpDesk
