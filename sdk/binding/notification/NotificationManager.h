#pragma once

#include <memory>
#include <vector>

#include "core/managers/IManager.h"
#include "engine/objects/Component.h"
#include "sdk/binding/notification/ANotificationProvider.h"

namespace SDKBinding::Notification {

// The game's local notifications: at every focus loss (with the game's notification switch on) it
// cancels the whole schedule and asks its providers, in a fixed order, to schedule theirs again from
// the current game state through the SDK. It also decides when the game may offer the permission
// popup, and asks the device for the permission once the player allowed it there.
class NotificationManager : public Engine::Component, public GameSystem::Managers::IManager {
public:
    NotificationManager();

    // Starts following the SDK's focus changes.
    void OnRemoteConfigLoaded() override;
    void Initialize() override {}

    // The permission popup was offered once: it is not offered again.
    static bool NotificationAsked();
    static bool IsNotificationAuthorized();
    // Not authorised and never asked, and the ask interval has passed since the last ask.
    static bool CanAskForPermission();
    // Announces NotificationPermissionRequestAccepted (the popup opens) when the game may ask.
    static void AskNotification();
    // The device's permission dialog, on a phone; elsewhere a warning line.
    static void ShowNativePopup();

protected:
    void Awake() override;

private:
    void OnApplicationPreFocus(bool hasFocus);
    void RescheduleNotifications();

    // Health, wheel, reminder, daily reward, piggy bank, tournament, progressive event.
    std::vector<std::unique_ptr<ANotificationProvider>> providers_;
};

}  // namespace SDKBinding::Notification
