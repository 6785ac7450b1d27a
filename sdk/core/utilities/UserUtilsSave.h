/*
 * Holds the per-user fields that the save system stores, and hands it their attributes and
 * starting values through DescribeClass. The location answer starts from two preference keys,
 * while the id fields begin with the defaults given in their declarations.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/io/Preferences.h"
#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

// Per-user facts of this installation; Local: the temporary id and the location answer stay on
// this device.
struct UserUtilsSave : Engine::StaticClass<UserUtilsSave> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.Utilities.UserUtilsSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{"", "", SaveSystem::SaveFieldType::Local});
        info.Attach(SaveSystem::SaveInitialValuesAttribute{[] {
            CountryCode = Engine::Preferences::GetString("DataCollectionCountryCode");
            // Only a stored 1 counts as true; a stored 0 or 2 gives false.
            GdprApplies = Engine::Preferences::GetInt("UserUtils_GDPRApplies") == 1;
        }});
    }

    ENGINE_FIELD(std::string, CountryCode, "");
    ENGINE_FIELD(bool, GdprApplies, false);
    ENGINE_FIELD(bool, IsCheckedUserId, false);
    ENGINE_FIELD(std::string, TempUserId, "");
};

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
