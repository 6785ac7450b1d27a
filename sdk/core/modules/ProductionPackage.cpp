/*
 * Joins the settings' package selection with the production module list. The lists keep the order
 * of the settings entries, then that of moduleInfos.
 */
#include "sdk/core/modules/ProductionPackage.h"

#include <algorithm>

namespace Kelmwick::DaduzidozURE::Core {

InstalledModuleTable BuildInstalledModules(const ProductionPackage& package, const Settings& settings) {
    InstalledModuleTable table;
    for (const auto& entry : settings.packageImportSettings.modules) {
        if (!entry.toggle) continue;
        for (const auto& module : package.moduleInfos) {
            const auto& bundles = entry.packageBundle;
            // The key is the entry's type, not module.type. A kind without a match gets no key at
            // all.
            if (std::find(bundles.begin(), bundles.end(), module.packageBundle) != bundles.end())
                table[entry.type].push_back(module);
        }
    }
    return table;
}

}  // namespace Kelmwick::DaduzidozURE::Core
