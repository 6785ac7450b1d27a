/*
 * Turns a provider's localisation keys into text and hands its notifications to the SDK. The
 * senders build on each other: SendDaily settles the first date and the texts once, then goes
 * through SendAndLog for each day, which calls Send and writes the log line afterwards.
 */
#include "sdk/binding/notification/ANotificationProvider.h"

#include "core/localization/LocalizationHelper.h"
#include "sdk/binding/notification/NotificationUtils.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/notification/NotificationManager.h"

namespace SDKBinding::Notification {

namespace {

using Common::Localization::LocalizationHelper;
using Sdk = Kelmwick::DaduzidozURE::Core::DaduzidozURE;

}  // namespace

std::string ANotificationProvider::TitleText() const {
    return LocalizationHelper::GetNotificationTranslation(TitleLocalizationKey());
}

std::string ANotificationProvider::BodyText() const {
    return LocalizationHelper::GetNotificationTranslation(MessageLocalizationKey());
}

void ANotificationProvider::Send(Engine::DateTime deliveryTime, const Texts& texts,
                                 const std::string& data) const {
    auto* notifications = Sdk::Notification();
    // Without the SDK's notification manager nothing is scheduled and the caller is not told;
    // SendAndLog still writes its line.
    if (notifications == nullptr) return;
    // No channel: the platform puts it on the settings' default channel.
    notifications->SendNotification(texts.title, texts.body, deliveryTime, /*isDailyRepeated*/ false, data,
                                    Priority(), /*channelId*/ "", /*showInForeground*/ false);
}

void ANotificationProvider::SendAndLog(Engine::DateTime deliveryTime, const Texts& texts,
                                       const std::string& data) const {
    Send(deliveryTime, texts, data);
    NotificationUtils::LogNotificationText(deliveryTime, texts.body);
}

// The dates are counted from the first one, not from each other: with a count of 3 and a first
// date on the 5th, they fall on the 5th, 6th and 7th. A count of zero or less sends nothing.
void ANotificationProvider::SendDaily(std::string_view timeOfDay, int32_t count,
                                      const std::string& data) const {
    const Engine::DateTime first = NotificationUtils::GetNextAvailableNotificationDate(timeOfDay);
    const Texts texts = TranslatedTexts();
    for (int32_t day = 0; day < count; ++day) SendAndLog(first.AddDays(day), texts, data);
}

}  // namespace SDKBinding::Notification
