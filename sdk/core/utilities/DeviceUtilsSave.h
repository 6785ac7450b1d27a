/*
 * Declares the saved record that lets the store name outlive a run. DeviceUtils::StoreName() reads
 * it before asking the platform and writes its own answer back.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/io/Preferences.h"
#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

// Device facts kept across runs; Local: they describe this device and never cross to another.
struct DeviceUtilsSave : Engine::StaticClass<DeviceUtilsSave> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.Utilities.DeviceUtilsSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{"", "", SaveSystem::SaveFieldType::Local});
        // These assignments supply the starting values from engine preferences, so a store name
        // kept there is taken over instead of being looked up again.
        info.Attach(SaveSystem::SaveInitialValuesAttribute{[] {
            OldStoreName = Engine::Preferences::GetString("PONDMETRICS_STORENAME");
            StoreName = Engine::Preferences::GetString("INSTALLED_STORENAME");
        }});
    }

    ENGINE_FIELD(std::string, OldStoreName, "");
    ENGINE_FIELD(std::string, StoreName, "");
};

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
