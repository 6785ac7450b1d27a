#include "sdk/core/notification/RemoteNotificationPlatformBase.h"

#include "sdk/core/notification/NotificationManagerSave.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

void RemoteNotificationPlatformBase::TokenReceived(const std::string& token) {
    RegistrationToken = token;
    if (NotificationManagerSave::LastRegistrationToken.Get() != token) {
        NotificationManagerSave::LastRegistrationToken = token;
        SaveSystem::SaveManager::SaveClassMainThread<NotificationManagerSave>();
    }
    OnTokenReceived.Invoke(token);
}

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
