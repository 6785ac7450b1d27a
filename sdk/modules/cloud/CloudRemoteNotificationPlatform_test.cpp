// The push module over the simulated push messaging service, on its own (outside the SDK's manager).

#include "sdk/modules/cloud/CloudRemoteNotificationPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/CloudCoreService.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/services/PushMessagingService.h"
#include "engine/testing/ServiceCallTexts.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/TokenMask.h"
#include "sdk/core/notification/NotificationManager.h"
#include "sdk/core/notification/NotificationManagerSave.h"
#include "sdk/core/panels/AdminPanel.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/modules/cloud/CloudServicesController.h"

namespace Kelmwick::DaduzidozURE::Modules::Cloud {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Collects what the platform raises in tokens and messages. Platforms made in the same test share
// both lists and the one push messaging service, so a check on them covers all of those platforms.
class CloudRemoteNotificationPlatformTest : public Core::Testing::SdkTest {
protected:
    Engine::PushMessagingService& service = Engine::PushMessagingService::Instance();
    std::vector<std::string> tokens;
    std::vector<Core::Notification::PushMessageData> messages;

    std::unique_ptr<CloudRemoteNotificationPlatform> MakePlatform(bool enabled) {
        // The tests look for Info lines as well as warnings, so the log level is lowered before
        // the platform is made.
        Core::SDKLog::SetLogLevel(Core::LogLevel::Debug, true);
        auto platform = std::make_unique<CloudRemoteNotificationPlatform>(nullptr, Settings(), enabled);
        // The handlers capture the fixture, not the platform, so what they collected stays
        // readable whatever becomes of the platform.
        platform->OnTokenReceived.Add([this](const std::string& token) { tokens.push_back(token); });
        platform->OnMessageReceived.Add(
            [this](const Core::Notification::PushMessageData& data) { messages.push_back(data); });
        return platform;
    }

    // Initialised and authorised, with the first token delivered.
    std::unique_ptr<CloudRemoteNotificationPlatform> ListeningPlatform() {
        auto platform = MakePlatform(true);
        // The permission comes first here, while the core is not up, so the listening starts from
        // the answer to Initialize and not from this call.
        platform->Authorized();
        platform->Initialize({});
        // The token is requested only after the dependency check has answered, so there are two
        // answers to wait for, one after the other.
        Step(2);
        return platform;
    }

    // The calls as texts in the order they were made, so that a test can compare the whole
    // sequence and not just single calls.
    std::vector<std::string> ServiceCalls() const {
        return Engine::Testing::CallTextsAfter(service.CallLog());
    }
};

TEST_F(CloudRemoteNotificationPlatformTest, TheShippedSdkListensWithThePermissionAndShowsTheTokenOnlyMasked) {
    // Set before Boot, so that the SDK finds the permission already granted when it starts the
    // platform.
    Engine::LocalNotificationService::Instance().SetPermission(Engine::LocalNotificationPermission::Allowed);
    Boot();
    Step(5);
    auto* notifications = Core::DaduzidozURE::Notification();
    ASSERT_NE(notifications, nullptr);
    EXPECT_EQ(notifications->RemotePlatform().PlatformID(), CloudRemoteNotificationPlatform::kPlatformId);
    EXPECT_TRUE(notifications->IsRemoteInitialized());
    EXPECT_TRUE(service.IsListening());
    const std::string token = service.Token();
    // The manager holds the full token; only the panel and the log must do without it.
    EXPECT_EQ(notifications->RegistrationToken(), token);

    auto* panel = Core::DaduzidozURE::AdminPanel();
    ASSERT_NE(panel, nullptr);
    const auto* line = panel->FindLine(CloudRemoteNotificationPlatform::kTokenLineTitle);
    ASSERT_NE(line, nullptr);
    // The panel joins title and value with " : ", and the value is the masked token in both the
    // text and the id.
    EXPECT_EQ(line->IdText(),
              std::string(CloudRemoteNotificationPlatform::kTokenLineTitle) + " : " + Core::MaskToken(token));
    EXPECT_EQ(line->Id(), Core::MaskToken(token));
    // Looks through the whole log of the boot, not only the lines this module writes.
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find(token), std::string::npos) << entry.message;
}

TEST_F(CloudRemoteNotificationPlatformTest,
       AuthorisingBeforeTheCloudServicesAreUpWaitsForThePostInitialisationStep) {
    // One second of latency keeps the dependency check open long enough for the permission to
    // arrive in between.
    Engine::CloudCoreService::Instance().SetLatency(1.0);
    auto platform = MakePlatform(true);
    platform->Initialize({});
    // The reverse of the order in ListeningPlatform: the platform is already waiting for the core
    // when the permission comes.
    platform->Authorized();
    Step();
    EXPECT_TRUE(platform->IsAuthorized);
    // The permission is recorded, but OnAuthorized returned before its first service call because
    // the core was not ready.
    EXPECT_THAT(ServiceCalls(), IsEmpty());
    EXPECT_FALSE(platform->IsInitialized);

    // 1.1 seconds pass the latency of 1.0, so the check answers; the step after it lets the token
    // request answer too.
    StepRealSeconds(1.1f);
    Step();
    EXPECT_TRUE(platform->IsInitialized);
    // The exact order matters: handlers first, then registration, then the request. It also shows
    // that the early, refused call left no trace.
    EXPECT_THAT(ServiceCalls(),
                ElementsAre("Listen()", "SetTokenRegistrationOnInitEnabled(true)", "GetToken()"));
    const std::string token = service.Token();
    // One token and not two: the request's answer is the only delivery here, as the token has not
    // changed.
    EXPECT_THAT(tokens, ElementsAre(token));
    EXPECT_EQ(platform->RegistrationToken, token);
    EXPECT_EQ(Core::Notification::NotificationManagerSave::LastRegistrationToken.Get(), token);
    // OnCloudServicesInitialized calls OnAuthorized before it finishes the initialisation, and the
    // log keeps that order.
    EXPECT_LT(IndexOf("Cloud remote notification platform authorized."),
              IndexOf("Cloud remote notification platform initialized."));
    EXPECT_TRUE(log.Contains("Cloud messaging token received. | GetToken"));
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find(token), std::string::npos) << entry.message;

    // The core is up and the permission is withdrawn, so OnUnauthorized gets past its check and
    // stops the listening.
    platform->Unauthorized();
    EXPECT_FALSE(service.IsListening());
    EXPECT_TRUE(log.Contains("Cloud remote notification platform unauthorized."));
}

TEST_F(CloudRemoteNotificationPlatformTest, ADisabledOrUnauthorisedPlatformDoesNotListen) {
    // Authorised but disabled: only the setting keeps it from listening.
    auto disabled = MakePlatform(false);
    disabled->Authorized();
    disabled->Initialize({});
    Step(2);
    // Being disabled holds back only the listening; the initialisation itself still completes.
    EXPECT_TRUE(disabled->IsInitialized);
    // Enabled but never authorised: the permission is missing.
    auto unauthorised = MakePlatform(true);
    // The controller's state is shared, so the core is already up from the first platform and this
    // call is answered at once.
    unauthorised->Initialize({});
    Step(2);
    // Covers both platforms, since they share the service's call log and the token list.
    EXPECT_THAT(ServiceCalls(), IsEmpty());
    EXPECT_THAT(tokens, IsEmpty());
}

TEST_F(CloudRemoteNotificationPlatformTest, AFailedTokenRequestWarnsAndTheNextChangeDeliversTheToken) {
    // Makes the request answer without a token but with this text, which the warning then quotes.
    service.SetTokenFailure("SERVICE_NOT_AVAILABLE");
    auto platform = ListeningPlatform();
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning,
                             "Could not get the cloud messaging token: SERVICE_NOT_AVAILABLE"));
    EXPECT_THAT(tokens, IsEmpty());

    // The failed request left the handlers in place, so a changed token arrives by the other way
    // into OnToken, as its tag OnTokenChanged shows.
    service.ChangeToken("rotated-token-7f3a");
    Step();
    EXPECT_THAT(tokens, ElementsAre("rotated-token-7f3a"));
    EXPECT_TRUE(log.Contains("Cloud messaging token received. | OnTokenChanged"));
    // Searches for only the first part of the token, so a shortened token in the log would fail
    // the test as well.
    EXPECT_FALSE(log.Contains("rotated-token"));

    // The same token again: raised again, saved once.
    service.ChangeToken("rotated-token-7f3a");
    Step();
    EXPECT_EQ(tokens.size(), 2u);
    EXPECT_EQ(Core::Notification::NotificationManagerSave::LastRegistrationToken.Get(), "rotated-token-7f3a");
}

TEST_F(CloudRemoteNotificationPlatformTest,
       OnlyMessagesWithDataReachTheManagerAndNotificationPartsAreDescribed) {
    auto platform = ListeningPlatform();
    // Three messages: a notification part alone, data alone, and both together. The second and
    // third carry data, so two of the three are raised.
    service.DeliverMessage(
        {"host", {}, Engine::PushNotificationPart{"Hi", "Come back", "default_channel", {}}});
    service.DeliverMessage({"", {{"offer", "starter"}, {"slot", "2"}}, std::nullopt});
    service.DeliverMessage({"host",
                            {{"event", "race"}},
                            Engine::PushNotificationPart{"Race", "Starts now", "events", "game://race"}});
    Step();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], (Core::Notification::PushMessageData{{"offer", "starter"}, {"slot", "2"}}));
    EXPECT_EQ(messages[1].at("event"), "race");
    // This message has a sender but no link and no data, so there is no Link line and the text
    // ends at "Data:". The part after the bar is the log tag.
    EXPECT_TRUE(
        log.Contains("Notification\nTitle: Hi\nBody: Come back\nAndroid channel id: default_channel\n"
                     "From: host\nData: | OnMessageReceived"));
    // With a link and one data pair both optional places are filled; the pair is indented by two
    // spaces.
    EXPECT_TRUE(
        log.Contains("Notification\nTitle: Race\nBody: Starts now\nAndroid channel id: events\n"
                     "From: host\nLink: game://race\nData:\n  event: race | OnMessageReceived"));
}

TEST_F(CloudRemoteNotificationPlatformTest, EachTopicOutcomeIsLoggedWithItsInnerErrors) {
    auto platform = ListeningPlatform();
    // The outcomes are set before the topics are used. "daily" gets none and completes.
    service.SetTopicOutcome("late", {Engine::PushTopicStatus::Cancelled, {}});
    // One inner error with a code and one without, to reach both forms of the error line.
    service.SetTopicOutcome("broken", {Engine::PushTopicStatus::Failed,
                                       {{Engine::PushMessagingErrorCode::TooManyTopics, "limit reached"},
                                        {std::nullopt, "socket closed"}}});
    std::vector<Core::Notification::GameNotificationChannel> channels(3);
    channels[0].Id = "daily";
    channels[1].Id = "late";
    channels[2].Id = "broken";
    platform->SubscribeNotificationChannels(channels);
    platform->UnsubscribeNotificationChannels({"daily"});
    Step();
    struct Case {
        Engine::LogChannel channel;
        std::string line;
    };
    // Each line is the message, a bar and the tag, which is the operation's name. The failed topic
    // gives three lines: its head and one for each inner error.
    const std::vector<Case> cases{
        {Engine::LogChannel::Normal, "SubscribeAsync_daily completed | SubscribeAsync"},
        {Engine::LogChannel::Warning, "SubscribeAsync_late canceled. | SubscribeAsync"},
        {Engine::LogChannel::Warning, "SubscribeAsync_broken encounted an error. | SubscribeAsync"},
        {Engine::LogChannel::Warning, "Error.TooManyTopics limit reached | SubscribeAsync"},
        {Engine::LogChannel::Warning, "socket closed | SubscribeAsync"},
        {Engine::LogChannel::Normal, "UnsubscribeAsync_daily completed | UnsubscribeAsync"},
    };
    for (const auto& c : cases) EXPECT_TRUE(log.Contains(c.channel, c.line)) << c.line;
    // The head line names the topic, so it has to come before the errors that belong to it.
    EXPECT_LT(IndexOf("SubscribeAsync_broken encounted"), IndexOf("Error.TooManyTopics"));
    // "daily" was added and taken off again, while the cancelled and the failed topic were not
    // added at all.
    EXPECT_THAT(service.Topics(), IsEmpty());
}

TEST_F(CloudRemoteNotificationPlatformTest, WithoutTheCloudServicesThePlatformStaysUninitialised) {
    // The dependency check then fails, and the controller answers the platform with false.
    Engine::CloudCoreService::Instance().SetDependencyStatus(Engine::CloudDependencyStatus::Missing);
    auto platform = MakePlatform(true);
    platform->Authorized();
    platform->Initialize({});
    Step(2);
    EXPECT_FALSE(platform->IsInitialized);
    // The permission was given, so it is the missing core alone that keeps the service untouched.
    EXPECT_THAT(ServiceCalls(), IsEmpty());
    EXPECT_TRUE(
        log.Contains(Engine::LogChannel::Warning, "the remote notification platform is not initialized"));
}

}  // namespace

}  // namespace Kelmwick::DaduzidozURE::Modules::Cloud
