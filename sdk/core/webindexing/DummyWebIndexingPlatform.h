#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sdk/core/webindexing/WebIndexingPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::WebIndexing {

// No web-indexing module: initialises at once; accept and decline log and report the reward event.
class DummyWebIndexingPlatform final : public WebIndexingPlatformBase {
public:
    DummyWebIndexingPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : WebIndexingPlatformBase(monoHandler, std::move(settings)) {}

    std::string PlatformID() const override { return "Dummy"; }
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void Accept() override;
    void Decline() override;
    void ForceDisable() override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::WebIndexing
