#pragma once

#include <memory>

#include "engine/objects/Component.h"
#include "sdk/core/ModuleType.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/settings/Settings.h"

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

}  // namespace Kelmwick::DaduzidozURE::Core
