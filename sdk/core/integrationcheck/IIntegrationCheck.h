#pragma once

#include <vector>

#include "sdk/core/integrationcheck/IntegrationCheckMessage.h"
#include "sdk/core/settings/Settings.h"

namespace Kelmwick::DaduzidozURE::Core {

// A module's check of its configuration, run by the SDK's integration checker before a build.
class IIntegrationCheck {
public:
    virtual ~IIntegrationCheck() = default;

    // Whether the check applies to these settings (its module is installed).
    virtual bool IsShouldIntegrationCheck(const Settings& settings) const = 0;
    // What is wrong with the configuration; empty when nothing is.
    virtual std::vector<IntegrationCheckMessage> IntegrationCheck(const Settings& settings) const = 0;
};

}  // namespace Kelmwick::DaduzidozURE::Core
