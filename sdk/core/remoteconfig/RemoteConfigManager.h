#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/json/Json.h"
#include "engine/routines/Routine.h"
#include "sdk/core/ManagerBase.h"
#include "sdk/core/remoteconfig/RemoteConfigPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

// Owns the remote configuration platform. Fetched values overwrite the remote-configuration fields
// until the game calls SetLoadingCompleted; from then on the fields stay fixed for the run.
class RemoteConfigManager final : public ManagerBase {
public:
    static constexpr const char* DummyPlatformTypeName = "Kelmwick.DaduzidozURE.Core.RemoteConfig.DummyRemoteConfigPlatform";
    static constexpr float kLoadingCompletedCheckSeconds = 12.0f;

    // The purchase manager's store-layout update (layout, updated keys text, source).
    using StoreInfoReceiver = std::function<void(const Engine::Json&, const std::string&, StoreInfoSource)>;

    RemoteConfigManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                        StoreInfoReceiver purchaseManagerUpdateStoreInfo = {});
    ~RemoteConfigManager() override;

    bool IsLoadingCompleted = false;
    Engine::Event<> OnLoadingCompleted;
    Engine::Event<bool, float> OnRemoteFetched;  // isInLoading, fetchTime
    Engine::Event<> OnUserABDataUpdated;

    bool IsRemoteFetched() const { return platform_->IsRemoteFetched; }
    const std::vector<UserABConfigData>& UserAbConfigDataList() const { return platform_->UserAbConfigDataList; }
    RemoteConfigPlatformBase& Platform() { return *platform_; }

    // Freezes the fields; called once by the game when its loading screen completes.
    void SetLoadingCompleted();
    void SetUserProperties(bool isFirstSession, int64_t firstSessionTime, const std::string& lastExperimentID);
    // Attribution's conversion data arrived (see RemoteConfigPlatformBase::SetIsReadyToFetch).
    void SetIsReadyToFetch(std::string_view conversionDataKey = {});
    void RefetchRemoteConfig(std::function<void(bool)> onComplete);
    void TrySetValueFromRemote(const std::string& key);
    void TrySetValue(const std::string& key, const Engine::Json& value);
    bool TryGetValue(const std::string& key, const Engine::Json& defaultValue, Engine::Json& value);

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnRemoteConfigLoaded() override {}
    void OnDestroy() override;

private:
    void Platform_OnRemoteFetched(bool isInLoading, float fetchTime);
    void Platform_OnUserABDataUpdated();
    void Platform_OnStoreInfoUpdated(const Engine::Json& layout, const std::string& keys, StoreInfoSource source);
    Engine::Routine LoadingCompletedCheck();

    std::unique_ptr<RemoteConfigPlatformBase> platform_;
    StoreInfoReceiver purchaseManagerUpdateStoreInfo_;
    Engine::RoutineHandle loadingCompletedCheck_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
