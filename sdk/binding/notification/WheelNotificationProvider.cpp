/*
 * Plans a single notification for the moment of the wheel's next free spin. Unlike a daily
 * notification, its time comes from the wheel itself and not from a remote time of day.
 */
#include "sdk/binding/notification/WheelNotificationProvider.h"

#include "core/managers/AppManagerBase.h"
#include "features/wheel/WheelManager.h"
#include "sdk/binding/notification/NotificationRemoteConfigs.h"
#include "sdk/core/utilities/TimeManager.h"

namespace SDKBinding::Notification {

void WheelNotificationProvider::Generate() {
    if (!NotificationRemoteConfigs::IsWheelNotificationActive) return;
    const auto* wheel =
        GameSystem::Managers::AppManagerBase::TryGetManager<GameSystem::Modules::Wheel::WheelManager>();
    if (wheel == nullptr || wheel->Locked()) return;
    const Engine::DateTime nextFreeSpin = wheel->NextFreeSpinDate();
    // The cast below cuts off the fraction: 0.9 seconds ahead becomes 0 and sends nothing, 1.2
    // becomes 1 and is sent.
    const auto now = Kelmwick::DaduzidozURE::Core::Utilities::TimeManager::GetSystemTime();
    // Whole seconds: a spin due within the second is already there.
    if (static_cast<int64_t>((nextFreeSpin - now).TotalSeconds()) <= 0) return;
    Send(nextFreeSpin, TranslatedTexts(), "WheelNotification");
}

}  // namespace SDKBinding::Notification
