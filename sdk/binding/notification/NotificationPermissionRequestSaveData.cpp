/*
 * Stores the record of the popup's offers. Each setter assigns the value before it calls
 * HandleValueChange, so that call finds the new value in place, and DescribeClass marks the class
 * as a save definition.
 */
#include "sdk/binding/notification/NotificationPermissionRequestSaveData.h"

#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace SDKBinding::Notification {

void NotificationPermissionRequestSaveData::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(Kelmwick::DaduzidozURE::Core::SaveSystem::SaveDefinitionClassAttribute{});
}

void NotificationPermissionRequestSaveData::SetLastNotificationAskTime(Engine::DateTime time) {
    lastNotificationAskTime = time;
    HandleValueChange();
}

void NotificationPermissionRequestSaveData::SetNotificationPermissionRequestAsked(bool asked) {
    notificationPermissionRequestAsked = asked;
    HandleValueChange();
}

}  // namespace SDKBinding::Notification
