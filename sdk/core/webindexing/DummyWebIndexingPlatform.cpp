/*
 * Logs each call to DummyCallLog; Initialize then reports completion within the same call, and
 * Accept and Decline raise the reward event with true and false.
 */
#include "sdk/core/webindexing/DummyWebIndexingPlatform.h"

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::WebIndexing {

void DummyWebIndexingPlatform::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("Initialize", consentStatus);
    InitializeFinished();
}

void DummyWebIndexingPlatform::Accept() {
    DummyCallLog::Log("Accept");
    OnRewardEvent.Invoke(true);
}

void DummyWebIndexingPlatform::Decline() {
    DummyCallLog::Log("Decline");
    OnRewardEvent.Invoke(false);
}

// Raises no reward event, so listeners hear nothing of it.
void DummyWebIndexingPlatform::ForceDisable() {
    DummyCallLog::Log("ForceDisable");
}

}  // namespace Kelmwick::DaduzidozURE::Core::WebIndexing
