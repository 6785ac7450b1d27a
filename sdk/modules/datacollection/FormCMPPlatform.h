#pragma once

#include <memory>
#include <string>

#include "sdk/core/datacollection/CMPPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Modules::DataCollection {

// The consent-management module, over the platform's consent-management service: updates the consent
// information, shows the consent form where the service requires it, and the privacy-options form.
class FormCMPPlatform final : public Core::DataCollection::CMPPlatformBase {
public:
    static constexpr const char* FullTypeName = "Kelmwick.DaduzidozURE.Modules.DataCollection.FormCMPPlatform";

    FormCMPPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);
    ~FormCMPPlatform() override;

    bool IsPrivacyOptionsRequired() const override;
    void Initialize() override {}
    void ShowConsentWindow() override;
    void ShowPrivacyOptions(const std::string& gameScreen) override;
    void SendCMPConsentResult(const std::string& gameScreen) override;

private:
    void RequestUpdate(bool debugGeography, const std::string& advertisingId);
    void OnConsentInfoUpdated(const std::optional<std::string>& error);

    bool isConsentGiven_ = false;
    std::string privacyOptionsGameScreen_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Kelmwick::DaduzidozURE::Modules::DataCollection
