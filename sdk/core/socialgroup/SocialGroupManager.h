#pragma once

#include <memory>

#include "sdk/core/PlatformManager.h"
#include "sdk/core/socialgroup/DummySocialGroupPlatform.h"
#include "sdk/core/socialgroup/SocialGroupPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::SocialGroup {

// Teams: runs on the social-group module's platform, or on the stand-by platform when none is
// installed. Started once an internet connection is seen.
class SocialGroupManager final : public PlatformManager<SocialGroupPlatformBase, DummySocialGroupPlatform> {
public:
    SocialGroupManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    void SendTeamRequest(TeamOperation operation, const Engine::Json& parameters,
                         const SocialGroupPlatformBase::ResultCallback& onResult = {}) {
        platform_->SendTeamRequest(operation, parameters, onResult);
    }
    const SocialGroupPlatformBase& Platform() const { return *platform_; }
};

}  // namespace Kelmwick::DaduzidozURE::Core::SocialGroup
