#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sdk/core/socialgroup/SocialGroupPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::SocialGroup {

// No social-group module: initialises at once; every team request only logs and gets no answer.
class DummySocialGroupPlatform final : public SocialGroupPlatformBase {
public:
    DummySocialGroupPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : SocialGroupPlatformBase(monoHandler, std::move(settings)) {}

    std::string PlatformID() const override { return "Dummy"; }
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void SendTeamRequest(TeamOperation operation, const Engine::Json& parameters,
                         const ResultCallback& onResult) override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::SocialGroup
