/*
 * Common base for the platforms that answer whether the GDPR applies. A derived class implements
 * Initialize and Fetch, and passes its answer to SendGdprComplianceResult, which raises the event;
 * the answer may come during Fetch or later.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "sdk/core/datacollection/ConsentEnums.h"
#include "sdk/core/settings/Settings.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

// The GDPR step's platform: finds out whether the GDPR applies to the player.
class GDPRPlatformBase {
public:
    virtual ~GDPRPlatformBase() = default;
    GDPRPlatformBase(const GDPRPlatformBase&) = delete;
    GDPRPlatformBase& operator=(const GDPRPlatformBase&) = delete;

    bool IsInitialized = false;
    // Weak: it does not keep the component alive, so check it before use.
    Engine::WeakRef<Engine::Component> MonoHandler;
    std::shared_ptr<Core::Settings> Settings;

    // The country code arrives by reference; a handler that needs it later should copy it.
    Engine::Event<GDPRComplianceResult, const std::string&> OnGDPRComplianceResult;  // result, country code

    virtual void Initialize() = 0;
    virtual void Fetch() = 0;

protected:
    GDPRPlatformBase(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : MonoHandler(monoHandler), Settings(std::move(settings)) {}

    void SendGdprComplianceResult(GDPRComplianceResult result, const std::string& countryCode) {
        OnGDPRComplianceResult.Invoke(result, countryCode);
    }
};

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
