#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/json/Json.h"
#include "engine/reflect/StaticMember.h"
#include "engine/services/RemoteConfigService.h"
#include "sdk/core/PlatformBase.h"
#include "sdk/core/remoteconfig/RemoteConfigValueConverter.h"
#include "sdk/core/remoteconfig/UserABConfigData.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

// The contract of a remote configuration platform: it fills the public static fields of every
// remote-configuration class from its service until loading completes, keeps the remote A/B
// assignments and hands the remote store layout on.
class RemoteConfigPlatformBase : public PlatformBase {
public:
    static constexpr char ArraySeparatorChar = RemoteConfigValueConverter::ArraySeparatorChar;

    bool IsRemoteFetched = false;
    bool IsLoadingCompleted = false;
    // Every public static field of the marked classes, by name, in class then declaration order; the
    // first field of a name wins.
    std::vector<Engine::StaticMember*> PublicStaticFieldInfos;
    std::vector<UserABConfigData> UserAbConfigDataList;
    bool IsReadyToFetch = false;

    Engine::Event<bool, float> OnRemoteFetched;  // isInLoading, fetchTime
    Engine::Event<> OnUserABDataUpdated;
    // The layout parsed from StoreRemoteConfigs.StoreInfoConfig, the updated keys text, the source.
    Engine::Event<const Engine::Json&, const std::string&, StoreInfoSource> OnStoreInfoUpdated;

    virtual void SetUserProperties(bool isFirstSession, int64_t firstSessionTime, const std::string& lastExperimentID);
    virtual void TrySetValueFromRemote(const std::string& key);
    virtual void TrySetValue(const std::string& key, const Engine::Json& value);
    // The field's current value, else `defaultValue`; false when the default was used.
    virtual bool TryGetValue(const std::string& key, const Engine::Json& defaultValue, Engine::Json& value);
    virtual void RefetchRemoteConfig(std::function<void(bool)> onComplete) = 0;
    virtual void OnDestroy() {}
    virtual void OnIsReadyToFetchedSet() = 0;

    // Attribution delivered its conversion data. The same data again asks nothing new, so at most one
    // fetch follows per distinct `conversionDataKey` (a text that changes when the data changes).
    void SetIsReadyToFetch(std::string_view conversionDataKey = {});

    Engine::StaticMember* FindField(std::string_view name) const;

protected:
    RemoteConfigPlatformBase(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    // The service's value for a key (the stand-by platform has none).
    virtual Engine::RemoteConfigValue GetServiceValue(const std::string& key) const = 0;

    // Every collected field's current value as the service's default text.
    std::map<std::string, std::string> GetDefaultValuesDictionary() const;
    // Writes every field from the service, then the A/B data; nothing once loading has completed.
    void SetValues();
    void SetValue(Engine::StaticMember& field);
    void UpdateUserAbConfigs();
    void UpdateStoreInfo();
    // Also starts the fetch clock.
    void InitializeFinished();
    void RemoteFetched();
    void UserABDataUpdated();

    double appOpenTime_ = 0;    // real time at creation
    double fetchStartTime_ = 0; // real time when initialisation finished
    double totalFetchTime_ = 0;

private:
    void CollectFields();
    // Writes a converted value the key admits; else one error line naming the key, the value as
    // `shown`, what the key accepts and the value it keeps. Empty `converted`: it did not convert.
    bool Apply(Engine::StaticMember& field, const std::optional<Engine::Json>& converted,
               std::string_view shown, std::string_view tag);

    std::vector<Engine::StaticMember*> allFields_;  // duplicates included, for the defaults' report
    std::map<std::string, std::string, std::less<>> refusedTexts_;  // key -> the value last refused

    bool hasReadyKey_ = false;
    std::string readyKey_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
