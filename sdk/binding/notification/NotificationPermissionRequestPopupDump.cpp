/*
 * Gives the UI dump one line for the permission popup, showing whether it was offered and whether
 * notifications are authorised.
 */
#include "sdk/binding/notification/NotificationPermissionRequestPopupDump.h"

#include <fmt/format.h>

#include "engine/ui/UiDump.h"
#include "sdk/binding/notification/NotificationManager.h"
#include "sdk/binding/notification/NotificationPermissionRequestPopup.h"

namespace SDKBinding::Notification {

void NotificationPermissionRequestPopupDump::Register() {
    // The popup argument is unused: both values come from NotificationManager when the dump is
    // taken, so an open popup already reads "asked yes".
    Engine::UI::UiDump::RegisterFor<NotificationPermissionRequestPopup>(
        "NotificationPermissionRequestPopup", [](const NotificationPermissionRequestPopup&) {
            return fmt::format("NotificationPermissionRequestPopup(asked {0}, authorized {1})",
                               NotificationManager::NotificationAsked() ? "yes" : "no",
                               NotificationManager::IsNotificationAuthorized() ? "yes" : "no");
        });
}

}  // namespace SDKBinding::Notification
