#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/PushMessagingService.h"
#include "sdk/core/notification/RemoteNotificationPlatformBase.h"
#include "sdk/modules/AliveGuard.h"

namespace Kelmwick::DaduzidozURE::Modules::Cloud {

// The push module: the SDK's remote-notification platform over the push messaging service. It starts
// once the cloud services core is initialised; it listens for messages and token changes only while it
// is authorised (the notifications switch on and the permission granted). The token is never logged:
// the admin panel shows it masked.
class CloudRemoteNotificationPlatform final : public Core::Notification::RemoteNotificationPlatformBase {
public:
    static constexpr const char* FullTypeName =
        "Kelmwick.DaduzidozURE.Modules.Cloud.CloudRemoteNotificationPlatform";
    static constexpr const char* PackageBundle = "com.kelmwick.daduzidozure.remotenotification";
    static constexpr const char* kPlatformId = "CloudMessaging";
    static constexpr const char* kTokenLineTitle = "Cloud Messaging Token";

    CloudRemoteNotificationPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                                    bool isEnabled);

    // Makes the module available to the notification manager (when the settings install it).
    static void RegisterModule();

    std::string PlatformID() const override { return platformId_; }
    void SetPlatformID(const std::string& platformId) override { platformId_ = platformId; }

    void Initialize(const Core::DataCollection::UnifiedConsentStatus& consentStatus) override;
    void DataSharableChanged(const Core::DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnAuthorized() override;
    void OnUnauthorized() override;
    void SubscribeNotificationChannels(
        const std::vector<Core::Notification::GameNotificationChannel>& channels) override;
    void UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) override;

    // The lines logged for a message that carries a notification part.
    static std::string DescribeNotification(const Engine::PushMessage& message);

private:
    void OnCloudServicesInitialized(bool success);
    void RequestToken();
    void OnToken(const std::string& token, const char* tag);
    void OnMessage(const Engine::PushMessage& message);
    void ShowToken() const;
    // Logs how the operation `operation` ("SubscribeAsync", "UnsubscribeAsync") on `topic` ended.
    static void LogTopicOutcome(const std::string& operation, const std::string& topic,
                                const Engine::PushTopicOutcome& outcome);

    std::string platformId_ = kPlatformId;
    AliveGuard guard_;
};

}  // namespace Kelmwick::DaduzidozURE::Modules::Cloud
