#include "sdk/core/webindexing/WebIndexingManager.h"

#include <utility>

#include "sdk/core/modules/PlatformChoice.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/webindexing/DummyWebIndexingPlatform.h"

namespace Kelmwick::DaduzidozURE::Core::WebIndexing {

WebIndexingManager::WebIndexingManager(Engine::Component* monoHandler,
                                       std::shared_ptr<Core::Settings> settings)
    : ManagerBase(monoHandler, std::move(settings)),
      platform_(ChoosePlatform<WebIndexingPlatformBase, DummyWebIndexingPlatform>(ModuleType::WebIndexing,
                                                                                  monoHandler, Settings)) {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = 0.0f;
    platform_->OnRewardEvent.Add(this, "relay", [this](bool accepted) { OnRewardEvent.Invoke(accepted); });
}

void WebIndexingManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                    Engine::DateTime) {
    SDKLog::Info("Initializing Web Indexing Manager.", "Initialize");
    platform_->Initialize(consentStatus);
}

void WebIndexingManager::OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    platform_->DataSharableChanged(consentStatus);
}

}  // namespace Kelmwick::DaduzidozURE::Core::WebIndexing
