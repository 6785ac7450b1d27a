#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "sdk/core/offlinead/OfflineAdPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::OfflineAd {

// No offline-ad module: never initialises, has no ad and answers every show at once (a rewarded show
// with false). Each call writes a debug line.
class DummyOfflineAdPlatform final : public OfflineAdPlatformBase {
public:
    DummyOfflineAdPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : OfflineAdPlatformBase(monoHandler, std::move(settings)) {}

    std::string PlatformID() const override { return "Dummy"; }
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void ShowInterstitial(std::function<void()> onComplete) override;
    void ShowRewarded(std::function<void(bool)> callback) override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::OfflineAd
