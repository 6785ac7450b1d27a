#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sdk/core/offlinead/OfflineAdPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::OfflineAd {

// No offline-ad module: initialises at once and has no ad.
class DummyOfflineAdPlatform final : public OfflineAdPlatformBase {
public:
    DummyOfflineAdPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : OfflineAdPlatformBase(monoHandler, std::move(settings)) {}

    std::string PlatformID() const override { return "Dummy"; }
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::OfflineAd
