#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Subscription.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/time/TimeSpan.h"
#include "sdk/core/notification/LocalNotificationPlatformBase.h"
#include "sdk/modules/AliveGuard.h"

namespace Kelmwick::DaduzidozURE::Modules::LocalNotification {

// The local-notification module over the device's notification centre. While the game runs the
// notifications it asks for are only collected: the quiet hours move them (at most maxQueueCount
// moved ones wait at once) as they come in; at a focus loss the list goes to the device, and at the
// focus gain everything scheduled or shown is cancelled again (the game fills the list anew before
// each focus loss). It also keeps the notification the application was opened through.
class NativeLocalNotificationPlatform final : public Core::Notification::LocalNotificationPlatformBase {
public:
    static constexpr const char* FullTypeName =
        "Kelmwick.DaduzidozURE.Modules.LocalNotification.NativeLocalNotificationPlatform";
    static constexpr const char* PackageBundle = "com.kelmwick.daduzidozure.localnotification";
    static constexpr const char* kPlatformId = "Native";
    // Notifications due sooner than this at a focus loss are dropped.
    static constexpr Engine::TimeSpan MinimumNotificationTime =
        Engine::TimeSpan(2 * Engine::TimeSpan::TicksPerSecond);
    static constexpr int32_t kLowestPriorityStart = 100000;
    static constexpr const char* kNotDeferrableReason = "this notification is not deferrable.";
    static constexpr const char* kQueueFullReason = "max queue count has been reached.";
    static constexpr const char* kOutOfRangeReason = "its delivery time is beyond the calendar.";

    // A collected notification: the device's record, the game's view of it and when it fires.
    struct PendingNotification {
        Engine::LocalNotificationRecord record;
        Core::Notification::NotificationInfo info;
        Engine::LocalNotificationTrigger schedule;
    };

    NativeLocalNotificationPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                                    bool isEnabled);

    // Makes the module available to the notification manager (when the settings install it).
    static void RegisterModule();

    const std::vector<PendingNotification>& PendingNotifications() const { return pending_; }

    std::string PlatformID() const override { return platformId_; }
    void SetPlatformID(const std::string& platformId) override { platformId_ = platformId; }

    void Initialize(const Core::DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnIsEnabledChanged(bool isEnabled) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

    Engine::Routine RequestPermission() override;
    Core::Notification::PermissionStatus GetPermissionStatus() const override;
    void SubscribeNotificationChannels(
        const std::vector<Core::Notification::GameNotificationChannel>& channels) override;
    void UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) override;

    int32_t SendNotification(const std::string& title, const std::string& body, double seconds,
                             bool isRepeated, int32_t priority, const std::string& data,
                             const std::string& channelId, bool showInForeground) override;
    int32_t SendNotification(const std::string& title, const std::string& body, Engine::DateTime deliveryTime,
                             bool isDailyRepeated, int32_t priority, const std::string& data,
                             const std::string& channelId, bool showInForeground) override;

    void CancelScheduledNotification(int32_t id) override;
    void CancelAllScheduledNotifications() override;
    void CancelDeliveredNotification(int32_t id) override;
    void CancelAllDeliveredNotifications() override;
    void OpenNotificationSettings() override;

    std::optional<Core::Notification::NotificationInfo> GetLastNotificationInfo() const override;

private:
    static Engine::LocalNotificationService& Service() {
        return Engine::LocalNotificationService::Instance();
    }

    // A new record for the device: a fresh id, the channel (else the default one) as its group.
    Engine::LocalNotificationRecord CreateNotification(const std::string& title, const std::string& body,
                                                       const std::string& data, const std::string& channelId,
                                                       bool showInForeground);
    // Positive, and above every id the device or the pending list holds, so that ids made in one
    // moment differ.
    int32_t NextNotificationId();
    // Applies the quiet hours and the queue and appends the notification; false when it is refused.
    bool CheckAndCacheNotification(const Engine::LocalNotificationRecord& record,
                                   Engine::LocalNotificationTrigger schedule, Engine::DateTime deliveryTime,
                                   int32_t priority);
    // False when the notification may not be delivered; `delay` is how far the quiet hours move it.
    bool CheckRestrictTime(Core::Notification::NotificationInfo& info, Engine::TimeSpan& delay);
    void Refuse(const Core::Notification::NotificationInfo& info, const char* reason) const;
    // Collects a created notification: its id, or -1 when it is refused.
    int32_t Send(const Engine::LocalNotificationRecord& record,
                 const Engine::LocalNotificationTrigger& trigger, int32_t priority);

    void OnBackgrounding();
    void OnForegrounding();
    // Every scheduled and shown notification, in one write of the device state.
    void CancelAllNotifications();
    // Whether initialised; warns when not.
    bool CheckInitialized() const;

    void OnNotificationReceived(const Engine::LocalNotificationRecord& record);
    void OnRemoteConfigLoadingCompleted();
    void OnApplicationPreFocus(bool hasFocus);
    // Asks the device for the notification the player responded to and saves it.
    void CheckOpenedByNotification();

    std::string platformId_ = kPlatformId;
    std::vector<PendingNotification> pending_;
    bool inForeground_ = true;
    int32_t lastId_ = 0;
    // Permission requests made and answered, in order.
    uint64_t permissionRequests_ = 0;
    uint64_t permissionAnswers_ = 0;
    Engine::Subscription loadingCompleted_;
    Engine::Subscription preFocus_;
    AliveGuard guard_;
};

}  // namespace Kelmwick::DaduzidozURE::Modules::LocalNotification
