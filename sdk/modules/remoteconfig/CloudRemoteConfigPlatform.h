#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/services/RemoteConfigService.h"
#include "sdk/core/remoteconfig/RemoteConfigPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Modules::RemoteConfig {

// The remote configuration module: the SDK's remote-configuration platform over the cloud remote
// configuration service. It first applies what the service activated in an earlier run, then fetches
// once the attribution data is in.
class CloudRemoteConfigPlatform final : public Core::RemoteConfig::RemoteConfigPlatformBase {
public:
    static constexpr const char* FullTypeName = "Kelmwick.DaduzidozURE.Modules.RemoteConfig.CloudRemoteConfigPlatform";
    static constexpr const char* PackageBundle = "com.kelmwick.daduzidozure.remoteconfig";

    CloudRemoteConfigPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);
    ~CloudRemoteConfigPlatform() override;

    // Makes the module available to the remote configuration manager (when the settings install it).
    static void RegisterModule();

    std::string PlatformID() const override { return "CloudRemoteConfig"; }
    void Initialize(const Core::DataCollection::UnifiedConsentStatus& consentStatus) override;
    void RefetchRemoteConfig(std::function<void(bool)> onComplete) override;
    void OnIsReadyToFetchedSet() override;

protected:
    Engine::RemoteConfigValue GetServiceValue(const std::string& key) const override;

private:
    void ConfigureService();
    void HandDefaults();
    void Fetch(std::function<void(bool)> refetchComplete);
    void OnFetchCompleted(const Engine::RemoteConfigTaskResult& result, std::function<void(bool)> refetchComplete);
    void EndFetch(bool success, const std::function<void(bool)>& refetchComplete);
    // Wraps a service callback so that it does nothing once the platform is destroyed.
    template <class... Args>
    std::function<void(Args...)> Guard(std::function<void(Args...)> callback) {
        return [alive = std::weak_ptr<bool>(alive_), callback = std::move(callback)](Args... args) {
            if (!alive.expired()) callback(args...);
        };
    }

    // Service answers that arrive after the platform is gone find this expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool fetchInProgress_ = false;
    bool fetchAgainAfterCurrent_ = false;
};

}  // namespace Kelmwick::DaduzidozURE::Modules::RemoteConfig
