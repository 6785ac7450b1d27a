/*
 * Logs the consent status and reports initialization as finished within the same call, since no
 * service has to answer.
 */
#include "sdk/core/nativead/DummyNativeAdPlatform.h"

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::NativeAd {

void DummyNativeAdPlatform::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("Initialize", consentStatus);
    InitializeFinished();
}

}  // namespace Kelmwick::DaduzidozURE::Core::NativeAd
