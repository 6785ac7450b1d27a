#include "sdk/core/offlinead/DummyOfflineAdPlatform.h"

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::OfflineAd {

void DummyOfflineAdPlatform::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("Initialize", consentStatus);
    InitializeFinished();
}

}  // namespace Kelmwick::DaduzidozURE::Core::OfflineAd
