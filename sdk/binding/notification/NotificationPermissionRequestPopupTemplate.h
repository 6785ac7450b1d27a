#pragma once

namespace Engine {
class GameObject;
}

namespace SDKBinding::Notification {

// The template "NotificationPermissionRequestPopup": title, the description with its highlighted
// words, "AllowButton", "DenyButton" and "CloseButton".
class NotificationPermissionRequestPopupTemplate {
public:
    static void Register();
    static Engine::GameObject* Build();
};

}  // namespace SDKBinding::Notification
