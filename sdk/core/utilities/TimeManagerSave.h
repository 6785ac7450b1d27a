#pragma once

#include <string>
#include <string_view>

#include "engine/io/Preferences.h"
#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

struct TimeManagerSave : Engine::StaticClass<TimeManagerSave> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.Utilities.TimeManagerSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{});
        info.Attach(SaveSystem::SaveInitialValuesAttribute{[] {
            FirstOpenUnixSeconds = Engine::Preferences::GetString("TimeManager_FirstOpenUnixSeconds");
            GameLeaveTime = Engine::Preferences::GetString("GameLeaveTime");
        }});
    }

    // UTC Unix seconds of the first open, as decimal text.
    ENGINE_FIELD(std::string, FirstOpenUnixSeconds, "");
    // The local time the game was last left: the decimal text of the date-time's 64-bit binary form.
    ENGINE_FIELD(std::string, GameLeaveTime, "");
};

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
