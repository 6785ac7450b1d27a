/*
 * Answers from the settings alone whether a package is selected for a module kind;
 * FindModuleClasses uses it to filter the registered classes.
 */
#include "sdk/core/modules/ModuleRegistry.h"

#include <algorithm>

namespace Kelmwick::DaduzidozURE::Core {

bool ModuleRegistry::IsInstalled(const Settings& settings, ModuleType type, std::string_view packageBundle) {
    for (const auto& module : settings.packageImportSettings.modules) {
        // Skipping rather than returning lets a later entry still match.
        if (!module.toggle || module.type != type) continue;
        if (std::find(module.packageBundle.begin(), module.packageBundle.end(), packageBundle) !=
            module.packageBundle.end())
            return true;
    }
    return false;
}

}  // namespace Kelmwick::DaduzidozURE::Core
