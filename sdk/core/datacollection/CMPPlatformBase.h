#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "sdk/core/datacollection/CMPConsentResult.h"
#include "sdk/core/datacollection/ConsentEnums.h"
#include "sdk/core/settings/Settings.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

// The consent-management step's platform: shows the consent form where the service requires it and
// reports the result (also later, from the privacy-options form).
class CMPPlatformBase {
public:
    virtual ~CMPPlatformBase() = default;
    CMPPlatformBase(const CMPPlatformBase&) = delete;
    CMPPlatformBase& operator=(const CMPPlatformBase&) = delete;

    bool IsInitialized = false;
    Engine::WeakRef<Engine::Component> MonoHandler;
    std::shared_ptr<Core::Settings> Settings;
    CMPConsentStatus consentStatus = CMPConsentStatus::Unknown;
    CMPConsentResult ConsentResult{false, false};

    Engine::Event<const CMPConsentResult&, const std::string&> OnCMPConsentResultChanged;  // result, game screen

    virtual bool IsPrivacyOptionsRequired() const = 0;
    virtual void Initialize() = 0;
    virtual void ShowConsentWindow() = 0;
    virtual void ShowPrivacyOptions(const std::string& gameScreen) = 0;
    // Raises OnCMPConsentResultChanged with the current result.
    virtual void SendCMPConsentResult(const std::string& gameScreen) {
        OnCMPConsentResultChanged.Invoke(ConsentResult, gameScreen);
    }

protected:
    CMPPlatformBase(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : MonoHandler(monoHandler), Settings(std::move(settings)) {}
};

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
