#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

// The notifications switch and the last push registration token, kept across starts.
struct NotificationManagerSave : Engine::StaticClass<NotificationManagerSave> {
    static constexpr std::string_view FullName =
        "Kelmwick.DaduzidozURE.Core.Notification.NotificationManagerSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{});
    }

    // On for a new player: off, nothing reaches the device and push is never authorised.
    ENGINE_FIELD(bool, IsEnabled, true);
    ENGINE_FIELD(std::string, LastRegistrationToken, "");
};

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
