#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "sdk/core/datacollection/UnifiedConsentStatus.h"
#include "sdk/core/settings/Settings.h"

namespace Kelmwick::DaduzidozURE::Core {

// What every feature platform of a module-backed manager shares: the host component for timed
// routines, the settings asset and the initialised state with its event.
class PlatformBase {
public:
    virtual ~PlatformBase() = default;
    PlatformBase(const PlatformBase&) = delete;
    PlatformBase& operator=(const PlatformBase&) = delete;

    bool IsInitialized = false;
    Engine::WeakRef<Engine::Component> MonoHandler;
    std::shared_ptr<Core::Settings> Settings;
    Engine::Event<> OnInitializeFinished;

    virtual std::string PlatformID() const = 0;
    virtual void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) = 0;
    virtual void DataSharableChanged(const DataCollection::UnifiedConsentStatus& /*consentStatus*/) {}

protected:
    PlatformBase(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : MonoHandler(monoHandler), Settings(std::move(settings)) {}

    // Sets IsInitialized and raises OnInitializeFinished.
    void InitializeFinished() {
        IsInitialized = true;
        OnInitializeFinished.Invoke();
    }
};

}  // namespace Kelmwick::DaduzidozURE::Core
