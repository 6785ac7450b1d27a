#pragma once

#include <vector>

#include "sdk/core/integrationcheck/IIntegrationCheck.h"

namespace Kelmwick::DaduzidozURE::Modules::Progression {

// The progression analytics module's configuration check: the game key and secret key in the SDK
// settings, and the service's own settings resource with the keys of its Android entry.
class ProgressionAnalyticsIntegrationCheck final : public Core::IIntegrationCheck {
public:
    // True when an installed analytics module is the progression analytics package.
    bool IsShouldIntegrationCheck(const Core::Settings& settings) const override;
    std::vector<Core::IntegrationCheckMessage> IntegrationCheck(
        const Core::Settings& settings) const override;
};

}  // namespace Kelmwick::DaduzidozURE::Modules::Progression
