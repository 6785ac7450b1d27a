#pragma once

#include <memory>

#include "engine/events/Event.h"
#include "sdk/core/ManagerBase.h"
#include "sdk/core/webindexing/WebIndexingPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::WebIndexing {

// Web indexing: runs on the module's platform, or on the stand-by platform when none is installed.
class WebIndexingManager final : public ManagerBase {
public:
    WebIndexingManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    // The platform's reward event (accepted).
    Engine::Event<bool> OnRewardEvent;

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnRemoteConfigLoaded() override {}

    void Accept() { platform_->Accept(); }
    void Decline() { platform_->Decline(); }
    void ForceDisable() { platform_->ForceDisable(); }

private:
    std::unique_ptr<WebIndexingPlatformBase> platform_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::WebIndexing
