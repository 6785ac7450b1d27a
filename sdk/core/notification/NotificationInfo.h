#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/reflect/EnumMacro.h"
#include "engine/time/DateTime.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

ENGINE_ENUM(PermissionStatus, int32_t, (NotDetermined, 0), (Denied, 1), (Authorized, 2), (Provisional, 3),
            (Ephemeral, 4), (RequestPending, 5))

// One local notification as the device platform reports it.
struct NotificationInfo {
    std::optional<int32_t> Identifier;
    std::string Title;
    std::string Text;
    std::string Data;
    std::optional<int32_t> Badge;
    Engine::DateTime DeliveryTime;
    int32_t Priority = 0;  // below 0: the notification may not be moved
    bool Delayed = false;  // moved out of the quiet hours

    void SetBadge(int32_t badge) { Badge = badge; }
    void SetDelayed(bool delayed) { Delayed = delayed; }
    void SetDeliveryTime(Engine::DateTime time) { DeliveryTime = time; }
};

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
