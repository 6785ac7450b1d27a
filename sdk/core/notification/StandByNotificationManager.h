#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "sdk/core/ManagerBase.h"
#include "sdk/core/notification/NotificationInfo.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

// Holds the notification manager's place in the manager table until it is built: it answers as the
// manager does with no notification module installed (no push token, no notification that opened the
// app; calls are only logged). Tests steer what a device would report through the setters.
class StandByNotificationManager final : public ManagerBase {
public:
    StandByNotificationManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    // The push registration token, when the push service gives one.
    Engine::Event<const std::string&> OnTokenReceived;
    Engine::Event<PermissionStatus> OnPermissionChanged;

    // The data of the last push message.
    std::map<std::string, std::string> RemotePushData;

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus&) override {}
    void OnRemoteConfigLoaded() override {}

    // The last push token saved; empty without a push service.
    std::string RegistrationToken() const;

    // The last local notification the device reports; none without a notification module.
    const std::optional<NotificationInfo>& GetLastNotificationInfo() const { return lastNotificationInfo_; }
    void SetLastNotificationInfo(std::optional<NotificationInfo> info) { lastNotificationInfo_ = std::move(info); }

private:
    std::optional<NotificationInfo> lastNotificationInfo_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
