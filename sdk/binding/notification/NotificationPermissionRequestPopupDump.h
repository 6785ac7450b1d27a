#pragma once

namespace SDKBinding::Notification {

// The dump's line for the notification permission popup.
class NotificationPermissionRequestPopupDump {
public:
    static void Register();
};

}  // namespace SDKBinding::Notification
