#include "sdk/core/socialgroup/SocialGroupManager.h"

#include <utility>

#include "sdk/core/modules/PlatformChoice.h"
#include "sdk/core/socialgroup/DummySocialGroupPlatform.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::SocialGroup {

SocialGroupManager::SocialGroupManager(Engine::Component* monoHandler,
                                       std::shared_ptr<Core::Settings> settings)
    : ManagerBase(monoHandler, std::move(settings)),
      platform_(ChoosePlatform<SocialGroupPlatformBase, DummySocialGroupPlatform>(ModuleType::SocialGroup,
                                                                                  monoHandler, Settings)) {
    InitializeTime = ManagerInitializeTime::InternetConnected;
    InitializeDelay = 0.0f;
}

void SocialGroupManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                    Engine::DateTime) {
    SDKLog::Info("Initializing Social Group Manager.", "Initialize");
    platform_->Initialize(consentStatus);
}

void SocialGroupManager::OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    platform_->DataSharableChanged(consentStatus);
}

}  // namespace Kelmwick::DaduzidozURE::Core::SocialGroup
