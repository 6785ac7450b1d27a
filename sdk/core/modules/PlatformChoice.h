#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Component.h"
#include "sdk/core/ModuleType.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core {

// The platform a manager runs on: the class deriving from Base in an installed module of that kind,
// else the manager's stand-by platform. Both are built with (host component, settings, extra...).
template <class Base, class StandBy, class... Extra>
std::unique_ptr<Base> ChoosePlatform(ModuleType type, Engine::Component* monoHandler,
                                     const std::shared_ptr<Settings>& settings, Extra... extra) {
    std::unique_ptr<Base> platform;
    if (settings)
        platform = ModuleRegistry::Create<Base>(ModuleRegistry::FindModuleClass<Base>(type, *settings),
                                                monoHandler, settings, extra...);
    if (!platform) platform = std::make_unique<StandBy>(monoHandler, settings, extra...);
    return platform;
}

// The platforms a fan-out manager runs on: every class deriving from Base in an installed module of
// that kind, else the stand-by alone. Both are built with (host component, settings). `kind` and
// `manager` name the lines logged under the manager's tag.
template <class Base, class StandBy>
std::vector<std::unique_ptr<Base>> ChoosePlatforms(ModuleType type, Engine::Component* monoHandler,
                                                   const std::shared_ptr<Settings>& settings,
                                                   std::string_view kind, std::string_view manager) {
    std::vector<std::unique_ptr<Base>> platforms;
    if (settings)
        for (const auto* entry : ModuleRegistry::FindModuleClasses<Base>(type, *settings)) {
            SDKLog::Info("Creating " + std::string(kind) + " platform with name " + entry->fullTypeName + ".",
                         manager);
            if (auto platform = ModuleRegistry::Create<Base>(entry, monoHandler, settings))
                platforms.push_back(std::move(platform));
        }
    if (platforms.empty()) {
        SDKLog::Info("Forcing " + std::string(manager) +
                         " to use Dummy platform, since there is no platform available.",
                     manager);
        platforms.push_back(std::make_unique<StandBy>(monoHandler, settings));
    }
    return platforms;
}

}  // namespace Kelmwick::DaduzidozURE::Core
