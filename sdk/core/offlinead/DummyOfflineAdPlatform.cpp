/*
 * Answers offline-ad calls without any ad: each call is logged, and a show calls its callback
 * before it returns, so callers are never left waiting.
 */
#include "sdk/core/offlinead/DummyOfflineAdPlatform.h"

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::OfflineAd {

void DummyOfflineAdPlatform::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("Initialize", consentStatus);
}

void DummyOfflineAdPlatform::DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("DataSharableChanged", consentStatus);
}

void DummyOfflineAdPlatform::ShowInterstitial(std::function<void()> onComplete) {
    DummyCallLog::Log("ShowInterstitial");
    // Invoking an empty std::function throws, so a caller may pass none.
    if (onComplete) onComplete();
}

void DummyOfflineAdPlatform::ShowRewarded(std::function<void(bool)> callback) {
    DummyCallLog::Log("ShowRewarded");
    // False tells the caller that no reward was earned.
    if (callback) callback(false);
}

}  // namespace Kelmwick::DaduzidozURE::Core::OfflineAd
