#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/time/DateTime.h"
#include "sdk/core/IPauseReasonProvider.h"
#include "sdk/core/datacollection/UnifiedConsentStatus.h"
#include "sdk/core/settings/Settings.h"

namespace Kelmwick::DaduzidozURE::Core {

// When the facade starts a manager.
ENGINE_ENUM(ManagerInitializeTime, int32_t, (SDKInitialize, 0), (InternetConnected, 1), (ConsentResult, 2))

// Base of every SDK feature manager. The facade creates the managers, starts each at its moment after
// its delay (seconds when positive, frames when negative) and forwards the application's calls.
class ManagerBase : public IPauseReasonProvider {
public:
    ~ManagerBase() override = default;
    ManagerBase(const ManagerBase&) = delete;
    ManagerBase& operator=(const ManagerBase&) = delete;

    ManagerInitializeTime InitializeTime = ManagerInitializeTime::SDKInitialize;
    float InitializeDelay = 0.0f;
    // The facade component; managers run their timed routines on it.
    Engine::WeakRef<Engine::Component> MonoHandler;
    std::shared_ptr<Core::Settings> Settings;
    // The last consent status handed to the manager.
    DataCollection::UnifiedConsentStatus ConsentStatus;

    Engine::Event<const std::string&> OnShowUserMessage;
    Engine::Event<const std::function<void()>&> OnAddActionToQueueRequested;
    Engine::Event<std::type_index> OnPauseReasonProvided;

    Engine::Event<std::type_index>& PauseReasonProvided() override { return OnPauseReasonProvided; }
    // Raises OnPauseReasonProvided with the manager's own type.
    void SendPauseReason() override;

    virtual void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                            Engine::DateTime firstSessionDateTime) = 0;
    virtual void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) = 0;
    virtual void OnRemoteConfigLoaded() = 0;
    virtual void OnApplicationPause(bool /*paused*/, bool /*hasPauseReason*/) {}
    virtual void OnApplicationFocus(bool /*focused*/, bool /*hasPauseReason*/) {}
    virtual void OnGUI() {}
    virtual void OnDestroy() {}
    // Raises OnShowUserMessage.
    virtual void ShowUserMessage(const std::string& message);
    virtual void OnNetworkReachabilityChanged(Engine::NetworkReachability /*oldValue*/,
                                              Engine::NetworkReachability /*newValue*/) {}

    // Asks the facade to run the action once loading has completed (at once when it has).
    void RequestAddActionToQueue(const std::function<void()>& action);
    // Stores the status, then OnDataSharableChanged.
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus);

protected:
    ManagerBase(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);
};

}  // namespace Kelmwick::DaduzidozURE::Core
