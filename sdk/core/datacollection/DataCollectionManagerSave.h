#pragma once

#include <cstdint>
#include <string_view>

#include "engine/io/Preferences.h"
#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

// The player's consent decision on this device (Local: consent never travels to another device).
struct DataCollectionManagerSave : Engine::StaticClass<DataCollectionManagerSave> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.DataCollection.DataCollectionManagerSave";
    static constexpr std::string_view LegacyConsentStatusPreference = "GDPRConsentStatus";

    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{"", "", SaveSystem::SaveFieldType::Local});
        // Older installs kept one integer; both members start from it.
        info.Attach(SaveSystem::SaveInitialValuesAttribute{[] {
            const int32_t legacy = Engine::Preferences::GetInt(LegacyConsentStatusPreference, 0);
            ConsentStatus = legacy;
            GDPRComplianceResult = legacy;
        }});
    }

    ENGINE_FIELD(int32_t, ConsentStatus, 0);         // a GDPRConsentStatus
    ENGINE_FIELD(int32_t, GDPRComplianceResult, 0);  // a GDPRComplianceResult
};

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
