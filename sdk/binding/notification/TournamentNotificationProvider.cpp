/*
 * Asks for daily notifications about a tournament the player could join. Generate checks the
 * remote switch and the tournament's state, then leaves the dates to SendDaily of the base class.
 */
#include "sdk/binding/notification/TournamentNotificationProvider.h"

#include "core/managers/AppManagerBase.h"
#include "features/tournament/TournamentManager.h"
#include "sdk/binding/notification/NotificationRemoteConfigs.h"

namespace SDKBinding::Notification {

void TournamentNotificationProvider::Generate() {
    if (!NotificationRemoteConfigs::IsTournamentJoinableNotificationActive) return;
    const auto* tournament = GameSystem::Managers::AppManagerBase::TryGetManager<
        GameSystem::Modules::Tournament::TournamentManager>();
    // Null is tested before the pointer is used. A tournament already under way also stops the
    // notification, even if one is joinable.
    if (tournament == nullptr || tournament->Locked() || !tournament->IsTournamentJoinable() ||
        tournament->IsTournamentOnGoing())
        return;
    SendDaily(NotificationRemoteConfigs::TournamentJoinableNotificationTime.Get(),
              NotificationRemoteConfigs::TournamentJoinableNotificationDayCount,
              "TournamentJoinableNotification");
}

}  // namespace SDKBinding::Notification
