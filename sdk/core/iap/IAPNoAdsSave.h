#pragma once

#include <string_view>

#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// Whether the player owns the no-ads state. Granted without end: by the purchase manager's
// GrantNoAds or by any completion (restored ones too) of a product that provides it.
struct IAPNoAdsSave : Engine::StaticClass<IAPNoAdsSave> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.IAP.IAPNoAdsSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{});
    }

    ENGINE_FIELD(bool, IsNoAdsOwned, false);
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
