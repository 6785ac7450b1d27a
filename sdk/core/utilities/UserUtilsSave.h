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
            GdprApplies = Engine::Preferences::GetInt("UserUtils_GDPRApplies") == 1;
        }});
    }

    static inline Engine::StaticField<std::string> CountryCode{Descriptor(), "CountryCode", ""};
    static inline Engine::StaticField<bool> GdprApplies{Descriptor(), "GdprApplies", false};
    static inline Engine::StaticField<bool> IsCheckedUserId{Descriptor(), "IsCheckedUserId", false};
    static inline Engine::StaticField<std::string> TempUserId{Descriptor(), "TempUserId", ""};
};

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
