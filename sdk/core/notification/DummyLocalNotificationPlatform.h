/*
 * Declares a complete implementation of the local-notification contract, so NotificationManager
 * can call its local platform without asking whether a real one exists. The manager names this
 * class to ChoosePlatform for the local-notification module and from then on uses it only through
 * the base type. The platform id is the only state added to what the base holds.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/notification/LocalNotificationPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

// The platform without a local-notification module: it accepts every call and schedules nothing
// (both sends answer -1), reports the permission as granted, ends its permission request at once
// and knows no notification that opened the application. Every call writes a debug line.
class DummyLocalNotificationPlatform : public LocalNotificationPlatformBase {
public:
    // Only the starting value of platformId_. After SetPlatformID the two can differ, so ask
    // PlatformID for the current id.
    static constexpr const char* kPlatformId = "Dummy";

    // isEnabled goes to the base, which keeps it in IsEnabled; the manager passes its saved switch
    // here.
    DummyLocalNotificationPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                                   bool isEnabled);

    std::string PlatformID() const override { return platformId_; }
    void SetPlatformID(const std::string& platformId) override;

    void OnIsEnabledChanged(bool isEnabled) override;
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    // The base versions of the focus, pause and destroy calls are empty, so these overrides add
    // the log line and leave no base work undone.
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    Engine::Routine RequestPermission() override;
    PermissionStatus GetPermissionStatus() const override;
    void SubscribeNotificationChannels(const std::vector<GameNotificationChannel>& channels) override;
    void UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) override;

    int32_t SendNotification(const std::string& title, const std::string& body, double seconds,
                             bool isRepeated, int32_t priority, const std::string& data,
                             const std::string& channelId, bool showInForeground) override;
    // The third argument picks the overload: a double is a delay in seconds, a DateTime a point in
    // time. Priority comes before data in both, while the manager's own DateTime overload takes
    // data first.
    int32_t SendNotification(const std::string& title, const std::string& body, Engine::DateTime deliveryTime,
                             bool isDailyRepeated, int32_t priority, const std::string& data,
                             const std::string& channelId, bool showInForeground) override;

    void CancelScheduledNotification(int32_t id) override;
    void CancelAllScheduledNotifications() override;
    void CancelDeliveredNotification(int32_t id) override;
    void CancelAllDeliveredNotifications() override;
    void OpenNotificationSettings() override;

    std::optional<NotificationInfo> GetLastNotificationInfo() const override;
    std::optional<std::string> GetOpenedNotificationData() const override;

private:
    std::string platformId_ = kPlatformId;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
