#pragma once

#include <functional>

#include "engine/json/Json.h"
#include "sdk/core/PlatformBase.h"
#include "sdk/core/socialgroup/TeamOperation.h"

namespace Kelmwick::DaduzidozURE::Core::SocialGroup {

// The contract of a social-group (teams) service: each team request carries its parameters and is
// answered through the callback with the service's result.
class SocialGroupPlatformBase : public PlatformBase {
public:
    using ResultCallback = std::function<void(bool success, const Engine::Json& result)>;

    virtual void SendTeamRequest(TeamOperation operation, const Engine::Json& parameters,
                                 const ResultCallback& onResult) = 0;

protected:
    using PlatformBase::PlatformBase;
};

}  // namespace Kelmwick::DaduzidozURE::Core::SocialGroup
