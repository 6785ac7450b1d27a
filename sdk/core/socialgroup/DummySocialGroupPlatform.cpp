/*
 * Logs each call and reports initialisation as finished before Initialize returns. Code that waits
 * for a team answer gets neither success nor failure here, because onResult is never called.
 */
#include "sdk/core/socialgroup/DummySocialGroupPlatform.h"

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::SocialGroup {

void DummySocialGroupPlatform::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("Initialize", consentStatus);
    InitializeFinished();
}

void DummySocialGroupPlatform::SendTeamRequest(TeamOperation operation, const Engine::Json& parameters,
                                               const ResultCallback& /*onResult*/) {
    DummyCallLog::Log(Engine::ToString(operation), parameters);
}

}  // namespace Kelmwick::DaduzidozURE::Core::SocialGroup
