#pragma once

#include <string>
#include <string_view>

#include "sdk/core/notification/NotificationInfo.h"

namespace Kelmwick::DaduzidozURE::Modules::LocalNotification {

// A notification record as JSON text, its members under their own names ("Identifier", "Title", ...,
// "Delayed"; an absent id or badge is null, the delivery time ISO 8601).
std::string NotificationInfoToJson(const Core::Notification::NotificationInfo& info);
// The record of such a text; throws std::exception for a text that is not one.
Core::Notification::NotificationInfo NotificationInfoFromJson(std::string_view text);

}  // namespace Kelmwick::DaduzidozURE::Modules::LocalNotification
