#pragma once

#include <memory>
#include <string>

#include "sdk/core/remoteconfig/RemoteConfigPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

// Stand-by platform when no remote configuration module is installed: the fields keep their defaults;
// it reports itself initialised and, once asked to fetch, fetched (so the game never waits for it).
class DummyRemoteConfigPlatform final : public RemoteConfigPlatformBase {
public:
    static constexpr const char* FullTypeName = "Kelmwick.DaduzidozURE.Core.RemoteConfig.DummyRemoteConfigPlatform";

    DummyRemoteConfigPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    std::string PlatformID() const override { return "DummyRemoteConfigPlatform"; }
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void RefetchRemoteConfig(std::function<void(bool)> onComplete) override;
    // No service values: the field keeps its value.
    void TrySetValueFromRemote(const std::string& key) override;
    void OnIsReadyToFetchedSet() override;

protected:
    Engine::RemoteConfigValue GetServiceValue(const std::string& key) const override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
