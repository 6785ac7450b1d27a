#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "sdk/binding/notification/NotificationType.h"

namespace SDKBinding::Notification {

// One kind of local notification: what it says, how it ranks in the quiet-hours queue, and
// Generate(), which schedules its notifications from the current game state through the SDK. Stateless:
// every focus loss cancels the whole schedule and asks every provider again.
class ANotificationProvider {
public:
    virtual ~ANotificationProvider() = default;

    virtual NotificationType Type() const = 0;
    virtual int32_t Priority() const = 0;
    virtual std::string MessageLocalizationKey() const = 0;
    virtual std::string TitleLocalizationKey() const { return "NotificationTitle"; }
    // The translations of the title and message keys under "Notification/".
    virtual std::string TitleText() const;
    virtual std::string BodyText() const;
    virtual void Generate() = 0;

protected:
    struct Texts {
        std::string title;
        std::string body;
    };
    // TitleText and BodyText, looked up once for all the notifications of a Generate.
    Texts TranslatedTexts() const { return {TitleText(), BodyText()}; }
    // One notification on the date, not repeating, on the default channel, not shown while the game
    // is in front. A refused one (the SDK answers -1) is simply missing.
    void Send(Engine::DateTime deliveryTime, const Texts& texts, const std::string& data) const;
    // Send, and the debug line naming it.
    void SendAndLog(Engine::DateTime deliveryTime, const Texts& texts, const std::string& data) const;
    // `count` logged notifications from the next occurrence of the time of day, one a day.
    void SendDaily(std::string_view timeOfDay, int32_t count, const std::string& data) const;
};

}  // namespace SDKBinding::Notification
