#include "sdk/core/socialservice/SocialServiceManager.h"

#include <utility>

#include "sdk/core/modules/PlatformChoice.h"
#include "sdk/core/socialservice/DummySocialServicePlatform.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::SocialService {

SocialServiceManager::SocialServiceManager(Engine::Component* monoHandler,
                                           std::shared_ptr<Core::Settings> settings)
    : ManagerBase(monoHandler, std::move(settings)),
      platform_(ChoosePlatform<SocialServicePlatformBase, DummySocialServicePlatform>(
          ModuleType::SocialService, monoHandler, Settings)) {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = 0.0f;
}

void SocialServiceManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                      Engine::DateTime) {
    SDKLog::Info("Initializing Social Service Manager.", "Initialize");
    platform_->Initialize(consentStatus);
}

void SocialServiceManager::OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    platform_->DataSharableChanged(consentStatus);
}

}  // namespace Kelmwick::DaduzidozURE::Core::SocialService
