/*
 * Plans the notifications of a running progressive event in two independent parts: daily ones up
 * to a day before the end, then one for the last day with its own text. Both share the title and
 * the remote time of day.
 */
#include "sdk/binding/notification/ProgressiveEventNotificationProvider.h"

#include <string>

#include "core/localization/LocalizationHelper.h"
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
    const std::string title = TitleText();
    try {
        Texts texts{title, BodyText()};
        LocalizationHelper::ApplyLocalizationParams(texts.body);
        const Engine::DateTime lastDay = event->GetEndTime().AddDays(-1);
        // With an end on 10 March 12:00 and a time of 19:00, asked on 5 March at 15:30, this sends
        // on 5, 6, 7 and 8 March; 9 March 19:00 is past the limit of 9 March 12:00.
        for (auto time = NotificationUtils::GetNextAvailableNotificationDate(timeOfDay); time < lastDay;
             time = time.AddDays(1))
            Send(time, texts, "ProgressiveEventNotification");
    } catch (...) {
        NotificationUtils::LogCurrentFailure("Progressive event notifications", "Generate");
    }
    // A separate try block, so a failure in the daily part does not cost the last-day one.
    try {
        Texts texts{title, LocalizationHelper::GetNotificationTranslation(kLastDayMessageKey)};
        LocalizationHelper::ApplyLocalizationParams(texts.body);
        // Joins the date of one value with the time of the other: 9 March and 19:00 in the example
        // above.
        const Engine::DateTime lastDay = event->GetEndTime().AddDays(-1).Date() +
                                         NotificationUtils::GetDateTimeFromTimeOfDay(timeOfDay).TimeOfDay();
        Send(lastDay, texts, "ProgressiveEventLastDayNotification");
    } catch (...) {
        NotificationUtils::LogCurrentFailure("Progressive event last-day notification", "Generate");
    }
}

}  // namespace SDKBinding::Notification
