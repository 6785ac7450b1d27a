/*
 * Schedules a single notification for the moment all lives are back, after checking that the lives
 * mode is on and that few enough lives remain.
 */
#include "sdk/binding/notification/HealthNotificationProvider.h"

#include "core/items/PlayerHealthRemoteConfigs.h"
#include "gameplay/lives/PlayerHealthManager.h"
#include "sdk/binding/notification/NotificationRemoteConfigs.h"
#include "sdk/core/utilities/TimeManager.h"

namespace SDKBinding::Notification {

void HealthNotificationProvider::Generate() {
    using GameSystem::Managers::PlayerHealthManager;
    if (!GameSystem::Items::PlayerHealthRemoteConfigs::IsPlayerHealthActive) return;
    // The limit itself still qualifies: with a limit of 2, a player with 2 lives is notified and
    // one with 3 is not.
    if (PlayerHealthManager::CurrentHealth() > NotificationRemoteConfigs::MinLifeLocalNotification) return;
    const int64_t seconds = PlayerHealthManager::GetRemainingSecondsToGainAllHealth();
    // With 3600 seconds of unlimited lives left, a wait of 1800 sends nothing, while a wait of
    // 3600 or more does.
    if (PlayerHealthManager::IsPlayerUnlimitedHealth() &&
        seconds < PlayerHealthManager::UnlimitedRemainingTime())
        return;
    const auto now = Kelmwick::DaduzidozURE::Core::Utilities::TimeManager::GetSystemTime();
    SendAndLog(now.AddSeconds(static_cast<double>(seconds)), TranslatedTexts(), "HealthNotification");
}

}  // namespace SDKBinding::Notification
