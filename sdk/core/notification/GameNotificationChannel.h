#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

ENGINE_ENUM(NotificationStyle, int32_t, (None, 0), (NoSound, 2), (Default, 3), (Popup, 4))
ENGINE_ENUM(PrivacyMode, int32_t, (Secret, -1), (Private, 0), (Public, 1))

// A notification channel the game registers with the device (and as a push topic).
struct GameNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = false;
    bool ShowLights = false;
    bool Vibrates = false;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Default;
    PrivacyMode Privacy = PrivacyMode::Private;
    std::vector<int32_t> VibrationPattern;  // milliseconds
};

// The ids of the channels, in order.
inline std::vector<std::string> ChannelIds(const std::vector<GameNotificationChannel>& channels) {
    std::vector<std::string> ids;
    ids.reserve(channels.size());
    for (const auto& channel : channels) ids.push_back(channel.Id);
    return ids;
}

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
