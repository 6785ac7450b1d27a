/*
 * Declares the push-side counterpart of DummyLocalNotificationPlatform. NotificationManager names
 * it to ChoosePlatform for the remote-notification module and sends it the same initialisation,
 * consent and channel calls as the local platform. The platform id is the only state it adds to
 * its base.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/core/notification/RemoteNotificationPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

// The platform without a push messaging module: no token ever arrives (RegistrationToken stays
// empty) and no message; every call writes a debug line.
class DummyRemoteNotificationPlatform final : public RemoteNotificationPlatformBase {
public:
    // The same text as the local dummy's id, so the id alone does not tell the two apart.
    static constexpr const char* kPlatformId = "Dummy";

    DummyRemoteNotificationPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                                    bool isEnabled);

    std::string PlatformID() const override { return platformId_; }
    void SetPlatformID(const std::string& platformId) override;

    void OnIsEnabledChanged(bool isEnabled) override;
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnDestroy() override;
    void OnAuthorized() override;
    void OnUnauthorized() override;
    void SubscribeNotificationChannels(const std::vector<GameNotificationChannel>& channels) override;
    void UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) override;

private:
    std::string platformId_ = kPlatformId;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
