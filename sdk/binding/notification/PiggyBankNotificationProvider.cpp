/*
 * Asks for daily piggy bank notifications when the remote switch is on and the bank can be
 * claimed. SendDaily of the base class gets the time and the day count.
 */
#include "sdk/binding/notification/PiggyBankNotificationProvider.h"

#include "core/managers/AppManagerBase.h"
#include "features/piggy_bank/PiggyBankManager.h"
#include "sdk/binding/notification/NotificationRemoteConfigs.h"

namespace SDKBinding::Notification {

void PiggyBankNotificationProvider::Generate() {
    if (!NotificationRemoteConfigs::IsPiggyBankNotificationActive) return;
    const auto* piggyBank = GameSystem::Managers::AppManagerBase::TryGetManager<
        GameSystem::Modules::PiggyBank::PiggyBankManager>();
    // The null test must stay first, as the other two conditions use the pointer.
    if (piggyBank == nullptr || piggyBank->Locked() || !piggyBank->IsClaimable()) return;
    SendDaily(NotificationRemoteConfigs::PiggyBankNotificationTime.Get(),
              NotificationRemoteConfigs::PiggyBankNotificationDayCount, "PiggyBankNotification");
}

}  // namespace SDKBinding::Notification
