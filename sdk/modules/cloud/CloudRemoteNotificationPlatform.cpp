/*
 * Connects the push messaging service to the SDK's remote-notification base class. Initialize asks
 * CloudServicesController for the cloud core, and its answer reaches OnCloudServicesInitialized,
 * which starts the listening and ends the initialisation. Tokens come in by two ways, the answer
 * to RequestToken and the service's change handler, and both meet in OnToken, which hands them to
 * the base class and the admin panel. Messages go through OnMessage, which passes on the data and
 * logs the notification part. Permission and core may become ready in either order, so
 * OnAuthorized checks both and is called at both moments.
 */
#include "sdk/modules/cloud/CloudRemoteNotificationPlatform.h"

#include <utility>

#include "engine/services/CloudAnalyticsService.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/ModuleType.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/panels/AdminPanel.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/modules/cloud/CloudServicesController.h"

namespace Kelmwick::DaduzidozURE::Modules::Cloud {

namespace {

using Core::SDKLog;
using Engine::PushTopicStatus;

Engine::PushMessagingService& Service() {
    return Engine::PushMessagingService::Instance();
}

}  // namespace

void CloudRemoteNotificationPlatform::RegisterModule() {
    // The types after the implementation class are the constructor's parameter types in their
    // order; a change to the constructor has to be made here as well.
    Core::ModuleRegistry::Register<Core::Notification::RemoteNotificationPlatformBase,
                                   CloudRemoteNotificationPlatform, Engine::Component*,
                                   std::shared_ptr<Core::Settings>, bool>(
        Core::ModuleType::RemoteNotification, PackageBundle, FullTypeName);
}

CloudRemoteNotificationPlatform::CloudRemoteNotificationPlatform(Engine::Component* monoHandler,
                                                                 std::shared_ptr<Core::Settings> settings,
                                                                 bool isEnabled)
    : RemoteNotificationPlatformBase(monoHandler, std::move(settings), isEnabled) {}

// The answer can arrive inside this call, when the core has already been checked, or later, when
// the check is still to run.
void CloudRemoteNotificationPlatform::Initialize(
    const Core::DataCollection::UnifiedConsentStatus& consentStatus) {
    SDKLog::Info("Initializing cloud remote notification platform.", "Initialize");
    // The controller may hold this callback until the dependency check ends, and it captures this,
    // so it goes through guard_.
    CloudServicesController::Initialize(
        consentStatus.dataSharable, Settings,
        guard_.Wrap([this](bool success) { OnCloudServicesInitialized(success); }));
}

void CloudRemoteNotificationPlatform::OnCloudServicesInitialized(bool success) {
    // Without the core InitializeFinished is not called, so the platform keeps reporting itself as
    // uninitialised.
    if (!success) {
        SDKLog::Warning(
            "Cloud services are unavailable; the remote notification platform is not initialized.",
            "Initialize");
        return;
    }
    // Catches up on a permission that came while the core was still being checked, when
    // OnAuthorized had to return early. A disabled platform skips this step but still finishes its
    // initialisation.
    if (IsEnabled) OnAuthorized();
    InitializeFinished();
    SDKLog::Info("Cloud remote notification platform initialized.", "Initialize");
    ShowToken();
}

void CloudRemoteNotificationPlatform::DataSharableChanged(
    const Core::DataCollection::UnifiedConsentStatus& consentStatus) {
    // The analytics service is touched only once the core is up.
    if (CloudServicesController::IsInitialized())
        Engine::CloudAnalyticsService::Instance().SetAnalyticsCollectionEnabled(consentStatus.dataSharable);
}

void CloudRemoteNotificationPlatform::OnAuthorized() {
    // Both conditions must hold. With Initialize, then the permission, then the core's answer, the
    // first call stops here on the missing core and the second, from OnCloudServicesInitialized,
    // goes through.
    if (!CloudServicesController::IsInitialized() || !IsAuthorized) return;
    auto& service = Service();
    // The handlers are in place before token registration is switched on and the token is asked
    // for, so a token or message that follows from those steps finds a receiver.
    service.Listen(guard_.Wrap([this](const std::string& token) { OnToken(token, "OnTokenChanged"); }),
                   guard_.Wrap([this](const Engine::PushMessage& message) { OnMessage(message); }));
    service.SetTokenRegistrationOnInitEnabled(true);
    RequestToken();
    SDKLog::Info("Cloud remote notification platform authorized.", "OnAuthorized");
}

void CloudRemoteNotificationPlatform::OnUnauthorized() {
    // Does nothing while the permission still stands: IsAuthorized has to be false before this is
    // called.
    if (!CloudServicesController::IsInitialized() || IsAuthorized) return;
    Service().StopListening();
    SDKLog::Info("Cloud remote notification platform unauthorized.", "OnUnauthorized");
}

void CloudRemoteNotificationPlatform::RequestToken() {
    Service().GetTokenAsync(guard_.Wrap([this](const Engine::PushTokenAnswer& answer) {
        // A failed request is not repeated here; the change handler set in OnAuthorized can still
        // bring a token later.
        if (!answer.token) {
            SDKLog::Warning("Could not get the cloud messaging token: " + answer.error, "GetToken");
            return;
        }
        OnToken(*answer.token, "GetToken");
    }));
}

void CloudRemoteNotificationPlatform::OnToken(const std::string& token, const char* tag) {
    SDKLog::Info("Cloud messaging token received.", tag);
    // Comes before ShowToken, which reads RegistrationToken and not the parameter.
    TokenReceived(token);
    ShowToken();
}

void CloudRemoteNotificationPlatform::ShowToken() const {
    if (auto* panel = Core::DaduzidozURE::AdminPanel())
        panel->AddAdminPanelTokenLine(kTokenLineTitle, RegistrationToken);
}

void CloudRemoteNotificationPlatform::OnMessage(const Engine::PushMessage& message) {
    // The two parts are independent: a message with only a notification part is logged but not
    // raised, one with only data is raised but not logged.
    if (!message.data.empty()) MessageReceived(Core::Notification::PushMessageData(message.data));
    if (message.notification) SDKLog::Info(DescribeNotification(message), "OnMessageReceived");
}

std::string CloudRemoteNotificationPlatform::DescribeNotification(const Engine::PushMessage& message) {
    // The notification part must be present, as it is dereferenced unchecked; OnMessage tests for
    // it first.
    const auto& notification = *message.notification;
    std::string text = "Notification\nTitle: " + notification.title + "\nBody: " + notification.body +
                       "\nAndroid channel id: " + notification.channelId;
    if (!message.from.empty()) text += "\nFrom: " + message.from;
    if (notification.link) text += "\nLink: " + *notification.link;
    // Written even when there is no data, so such a text ends in "Data:".
    text += "\nData:";
    for (const auto& [key, value] : message.data) text += "\n  " + key + ": " + value;
    return text;
}

void CloudRemoteNotificationPlatform::SubscribeNotificationChannels(
    const std::vector<Core::Notification::GameNotificationChannel>& channels) {
    // Each callback keeps its own copy of the topic, because the answer may come after the
    // caller's list is gone. It needs no guard_, as LogTopicOutcome is static and touches no
    // member.
    for (const auto& channel : channels)
        Service().SubscribeAsync(channel.Id, [topic = channel.Id](const Engine::PushTopicOutcome& outcome) {
            LogTopicOutcome("SubscribeAsync", topic, outcome);
        });
}

void CloudRemoteNotificationPlatform::UnsubscribeNotificationChannels(
    const std::vector<std::string>& channelIds) {
    for (const auto& id : channelIds)
        Service().UnsubscribeAsync(id, [topic = id](const Engine::PushTopicOutcome& outcome) {
            LogTopicOutcome("UnsubscribeAsync", topic, outcome);
        });
}

void CloudRemoteNotificationPlatform::LogTopicOutcome(const std::string& operation, const std::string& topic,
                                                      const Engine::PushTopicOutcome& outcome) {
    const std::string head = operation + "_" + topic;
    switch (outcome.status) {
        case PushTopicStatus::Completed:
            SDKLog::Info(head + " completed", operation);
            return;
        case PushTopicStatus::Cancelled:
            SDKLog::Warning(head + " canceled.", operation);
            return;
        case PushTopicStatus::Failed:
            SDKLog::Warning(head + " encounted an error.", operation);
            // The code is optional: an error with one reads "Error.TooManyTopics limit reached",
            // one without shows just its message, such as "socket closed".
            for (const auto& error : outcome.errors)
                SDKLog::Warning(error.code ? "Error." + Engine::ToString(*error.code) + " " + error.message
                                           : error.message,
                                operation);
            return;
    }
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Cloud
