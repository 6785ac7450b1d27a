#include "sdk/modules/progression/ProgressionAnalyticsIntegrationCheck.h"

#include <algorithm>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/text/Text.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/modules/ProductionPackage.h"

namespace Kelmwick::DaduzidozURE::Modules::Progression {

bool ProgressionAnalyticsIntegrationCheck::IsShouldIntegrationCheck(const Core::Settings& settings) const {
    const auto package =
        Engine::Resources::Load<Core::ProductionPackage>(Core::DaduzidozURE::ProductionPackageInfo);
    if (!package) return false;
    const auto installed = Core::BuildInstalledModules(*package, settings);
    const auto analytics = installed.find(Core::ModuleType::Analytic);
    if (analytics == installed.end()) return false;
    return std::any_of(
        analytics->second.begin(), analytics->second.end(), [](const Core::ModuleInfo& module) {
            return Engine::Text::ToLowerInvariant(module.name).find("progression") != std::string::npos;
        });
}

std::vector<Core::IntegrationCheckMessage> ProgressionAnalyticsIntegrationCheck::IntegrationCheck(
    const Core::Settings& settings) const {
    std::vector<Core::IntegrationCheckMessage> messages;
    auto error = [&](std::string description) {
        messages.push_back({this, Core::IntegrationCheckMessage::Type::Error, std::move(description)});
    };
    if (settings.SDKConfigs.ProgressionAndroidGameKey.empty())
        error("ProgressionAndroidGameKey is empty in the SDK settings.");
    if (settings.SDKConfigs.ProgressionAndroidSecretKey.empty())
        error("ProgressionAndroidSecretKey is empty in the SDK settings.");
    if (!settings.ProgressionServiceResource) {
        error("The progression analytics settings resource (ProgressionServiceResource) is missing.");
        return messages;
    }
    if (const auto* android = settings.ProgressionServiceResource->Find("Android")) {
        if (android->gameKey.empty())
            error("The Android game key of the progression analytics settings is empty.");
        if (android->secretKey.empty())
            error("The Android secret key of the progression analytics settings is empty.");
    }
    return messages;
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Progression
