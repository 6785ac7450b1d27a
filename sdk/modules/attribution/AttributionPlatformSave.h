#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Modules::Attribution {

// The player's referral token, carried by every invite link the player shares: random, made at the
// first link and kept from then on (it names nothing else of the player's).
struct AttributionPlatformSave : Engine::StaticClass<AttributionPlatformSave> {
    static constexpr std::string_view FullName =
        "Kelmwick.DaduzidozURE.Modules.Attribution.AttributionPlatformSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(Core::SaveSystem::SaveDefinitionClassAttribute{});
    }

    ENGINE_FIELD(std::string, ReferralToken, "");
};

}  // namespace Kelmwick::DaduzidozURE::Modules::Attribution
