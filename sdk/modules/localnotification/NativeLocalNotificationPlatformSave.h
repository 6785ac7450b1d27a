#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Modules::LocalNotification {

// The notification that opened the application last, as the JSON of its record; empty when none
// has. Its first value is taken from the preference an earlier version kept it in.
struct NativeLocalNotificationPlatformSave : Engine::StaticClass<NativeLocalNotificationPlatformSave> {
    static constexpr std::string_view FullName =
        "Kelmwick.DaduzidozURE.Modules.LocalNotification.NativeLocalNotificationPlatformSave";
    static constexpr std::string_view LastNotificationPreference = "DaduzidozURE_LastNotification";

    static void DescribeClass(Engine::StaticClassInfo& info);

    ENGINE_FIELD(std::string, LastNotification, "");
};

}  // namespace Kelmwick::DaduzidozURE::Modules::LocalNotification
