/*
 * Declares the consent-management platform that shows no window. Its three operations each end in
 * a reported result, so callers can treat it like a real one.
 */
#pragma once

#include "sdk/core/datacollection/CMPPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

// Without a consent-management module the step completes at once with data sharable.
class DummyCMPPlatform final : public CMPPlatformBase {
public:
    static constexpr const char* FullTypeName = "Kelmwick.DaduzidozURE.Core.DataCollection.DummyCMPPlatform";

    DummyCMPPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : CMPPlatformBase(monoHandler, std::move(settings)) {}

    // Constant, because there are no privacy options to offer; ShowPrivacyOptions may still be
    // called.
    bool IsPrivacyOptionsRequired() const override { return false; }
    void Initialize() override;
    void ShowConsentWindow() override;
    void ShowPrivacyOptions(const std::string& gameScreen) override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
