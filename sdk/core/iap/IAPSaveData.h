/*
 * Holds one static flag, marked for the save system, that turns true with a completed purchase; it
 * is read without an object, and a player with nothing saved counts as not having paid.
 */
#pragma once

#include <string_view>

#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// Whether the player ever paid.
struct IAPSaveData : Engine::StaticClass<IAPSaveData> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.IAP.IAPSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{});
    }

    ENGINE_FIELD(bool, Purchaser, false);

    static bool IsUserPurchaser() { return Purchaser; }
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
