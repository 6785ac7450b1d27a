/*
 * Logs each call and completes initialisation without waiting for a service.
 */
#include "sdk/core/audioad/DummyAudioAdPlatform.h"

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::AudioAd {

void DummyAudioAdPlatform::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("Initialize", consentStatus);
    // Runs before Initialize returns, so whoever waits for completion must have subscribed
    // earlier.
    InitializeFinished();
}

void DummyAudioAdPlatform::SetUserId(const std::string& userId) {
    DummyCallLog::Log("SetUserId", userId);
}

}  // namespace Kelmwick::DaduzidozURE::Core::AudioAd
