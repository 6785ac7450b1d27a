#pragma once

#include <memory>

#include "sdk/core/ManagerBase.h"
#include "sdk/core/socialgroup/SocialGroupPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::SocialGroup {

// Teams: runs on the social-group module's platform, or on the stand-by platform when none is
// installed. Started once an internet connection is seen.
class SocialGroupManager final : public ManagerBase {
public:
    SocialGroupManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnRemoteConfigLoaded() override {}

    void SendTeamRequest(TeamOperation operation, const Engine::Json& parameters,
                         const SocialGroupPlatformBase::ResultCallback& onResult = {}) {
        platform_->SendTeamRequest(operation, parameters, onResult);
    }
    const SocialGroupPlatformBase& Platform() const { return *platform_; }

private:
    std::unique_ptr<SocialGroupPlatformBase> platform_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::SocialGroup
