#include "sdk/binding/notification/ProgressiveEventNotificationProvider.h"

#include <exception>
#include <string>

#include "core/localization/LocalizationHelper.h"
#include "core/logging/AppLog.h"
#include "core/managers/AppManagerBase.h"
#include "features/progressive_event/ProgressiveEventManager.h"
#include "sdk/binding/notification/NotificationRemoteConfigs.h"
#include "sdk/binding/notification/NotificationUtils.h"

namespace SDKBinding::Notification {

namespace {

using Common::Localization::LocalizationHelper;
using GameSystem::Modules::ProgressiveEvent::ProgressiveEventManager;

constexpr const char* kLastDayMessageKey = "ProgEventLastDayNotificationText";

}  // namespace

void ProgressiveEventNotificationProvider::Generate() {
    if (!NotificationRemoteConfigs::IsProgEventNotificationActive) return;
    const auto* event = GameSystem::Managers::AppManagerBase::TryGetManager<ProgressiveEventManager>();
    if (event == nullptr || event->Locked() || event->IsEventCompleted()) return;
    const std::string& timeOfDay = NotificationRemoteConfigs::ProgEventNotificationTime.Get();
    try {
        std::string body = BodyText();
        LocalizationHelper::ApplyLocalizationParams(body);
        const Engine::DateTime lastDay = event->GetEndTime().AddDays(-1);
        for (auto time = NotificationUtils::GetNextAvailableNotificationDate(timeOfDay); time < lastDay;
             time = time.AddDays(1))
            Send(time, body, "ProgressiveEventNotification");
    } catch (const std::exception& e) {
        ::Common::AppLog::Error(std::string("Progressive event notifications: ") + e.what(), "Generate");
    }
    try {
        std::string body = LocalizationHelper::GetNotificationTranslation(kLastDayMessageKey);
        LocalizationHelper::ApplyLocalizationParams(body);
        const Engine::DateTime lastDay = event->GetEndTime().AddDays(-1).Date() +
                                         NotificationUtils::GetDateTimeFromTimeOfDay(timeOfDay).TimeOfDay();
        Send(lastDay, body, "ProgressiveEventLastDayNotification");
    } catch (const std::exception& e) {
        ::Common::AppLog::Error(std::string("Progressive event last-day notification: ") + e.what(),
                                "Generate");
    }
}

}  // namespace SDKBinding::Notification
