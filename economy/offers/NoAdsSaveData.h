#pragma once

#include <string_view>

#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace GameSystem::Modules::NoAds {

// The no-ads offer's unlock. Never saved on its own: it is written with every other record when the
// application pauses or loses focus.
struct NoAdsSaveData : Engine::StaticClass<NoAdsSaveData> {
    static constexpr std::string_view FullName = "GameSystem.Modules.NoAds.NoAdsSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(Kelmwick::DaduzidozURE::Core::SaveSystem::SaveDefinitionClassAttribute{});
    }

    ENGINE_FIELD(bool, isUnlocked, false);
};

}  // namespace GameSystem::Modules::NoAds
