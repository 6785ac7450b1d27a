#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/json/JsonObject.h"
#include "sdk/core/ModuleType.h"
#include "sdk/core/settings/Settings.h"

namespace Kelmwick::DaduzidozURE::Core {

// One module the production build may carry.
struct ModuleInfo {
    bool disabled = false;
    std::string name;
    std::string packageBundle;
    std::string gitUrl;
    std::string validHash;
    ModuleType type = ModuleType::Base;
    std::vector<std::string> dependencies;
};
ENGINE_JSON_OBJECT(ModuleInfo, (disabled, "disabled"), (name, "name"), (packageBundle, "packageBundle"),
                   (gitUrl, "gitUrl"), (validHash, "validHash"), (type, "type"),
                   (dependencies, "dependencies"))

// The resource "ProductionPackageInfo": every module known to the production build.
struct ProductionPackage {
    std::vector<ModuleInfo> moduleInfos;
};
ENGINE_JSON_OBJECT(ProductionPackage, (moduleInfos, "moduleInfos"))

using InstalledModuleTable = std::map<ModuleType, std::vector<ModuleInfo>>;

// The installed modules by kind: for every toggled entry of the settings' package selection, the
// modules whose package is listed in that entry, under the entry's kind.
InstalledModuleTable BuildInstalledModules(const ProductionPackage& package, const Settings& settings);

}  // namespace Kelmwick::DaduzidozURE::Core
