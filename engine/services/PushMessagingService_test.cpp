/*
 * Checks the push service from the game's side: a test makes calls, steps a frame so that the
 * answers arrive, and compares what the callbacks collected. Reset stands for a new run on the
 * same data folder, which separates what the service holds in memory from what it keeps in the
 * token file.
 */
#include "engine/services/PushMessagingService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ServiceCallTexts.h"

namespace Engine {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PushMessagingServiceTest : public Testing::EngineTest {
protected:
    PushMessagingService& service = PushMessagingService::Instance();
    std::vector<std::string> tokens;
    std::vector<PushMessage> messages;

    void Listen() {
        service.Listen([this](const std::string& token) { tokens.push_back(token); },
                       [this](const PushMessage& message) { messages.push_back(message); });
    }

    PushTokenAnswer RequestToken() {
        PushTokenAnswer received;
        service.GetTokenAsync([&](const PushTokenAnswer& answer) { received = answer; });
        // The callback writes to a local by reference, so the answer has to arrive in this frame,
        // before the function returns.
        StepFrame();
        return received;
    }
};

TEST_F(PushMessagingServiceTest, TheTokenIsMadeOncePerDataFolderAndNeverRecorded) {
    const auto first = RequestToken();
    ASSERT_TRUE(first.token);
    // "push-" has 5 characters and the two GUIDs give 32 digits each: 5 + 64 = 69.
    EXPECT_EQ(first.token->size(), 69u);
    EXPECT_EQ(RequestToken().token, first.token);

    // A new run on the same folder keeps the token; the calls never show it.
    service.Reset();
    EXPECT_EQ(RequestToken().token, first.token);
    for (const auto& text : Testing::CallTextsAfter(service.CallLog()))
        EXPECT_EQ(text.find(*first.token), std::string::npos) << text;

    // Another device: another token.
    service.Reset();
    // Reset alone is not enough, since the old token would be read back from the file. With the
    // file gone too, a new one has to be made.
    ASSERT_TRUE(FileSystem::DeleteFile(Paths::PersistentDataPath() / PushMessagingService::kTokenFile));
    EXPECT_NE(RequestToken().token, first.token);
}

TEST_F(PushMessagingServiceTest, ASteeredFailureKeepsTheTokenBackAndADamagedFileGivesANewOne) {
    service.SetTokenFailure("SERVICE_NOT_AVAILABLE");
    const auto failed = RequestToken();
    EXPECT_FALSE(failed.token);
    EXPECT_EQ(failed.error, "SERVICE_NOT_AVAILABLE");
    // The failure stays in force until cleared; the refused request above never looked for a
    // token, so the next one is the first to do so.
    service.SetTokenFailure(std::nullopt);
    EXPECT_TRUE(RequestToken().token);

    service.Reset();
    // Cut-off JSON in a file that exists, so loading takes the path with the error line and not
    // the quiet one for a missing file.
    ASSERT_TRUE(
        FileSystem::WriteAllText(Paths::PersistentDataPath() / PushMessagingService::kTokenFile, "{tok"));
    const auto renewed = RequestToken();
    ASSERT_TRUE(renewed.token);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "is unreadable, the device registers a new token"));
    // After another reset the token can only match if the replacement was written over the damaged
    // file.
    service.Reset();
    EXPECT_EQ(RequestToken().token, renewed.token);
}

TEST_F(PushMessagingServiceTest, TokenChangesAndMessagesReachTheGameOnlyWhileItListens) {
    // Both arrive too early but fare differently: the token change is stored without being
    // announced later, while the message waits for Listen.
    service.ChangeToken("before-listening");
    service.DeliverMessage({"host", {{"reward", "gold"}}, std::nullopt});
    StepFrame();
    EXPECT_THAT(tokens, IsEmpty());
    EXPECT_THAT(messages, IsEmpty());

    Listen();
    StepFrame();
    ASSERT_EQ(messages.size(), 1u);  // the waiting message
    EXPECT_EQ(messages[0].data.at("reward"), "gold");
    service.ChangeToken("rotated");
    StepFrame();
    // "before-listening" is absent although it was the device's token until this change.
    EXPECT_THAT(tokens, ElementsAre("rotated"));
    EXPECT_EQ(RequestToken().token, "rotated");

    service.StopListening();
    service.ChangeToken("unheard");
    StepFrame();
    EXPECT_THAT(tokens, ElementsAre("rotated"));
    // ChangeToken and DeliverMessage leave no entries, so the log holds just the three client
    // calls.
    EXPECT_THAT(Testing::CallTextsAfter(service.CallLog()),
                ElementsAre("Listen()", "GetToken()", "StopListening()"));
}

TEST_F(PushMessagingServiceTest, TopicsEndAsSteeredAndOnlyCompletedOnesChangeTheSubscriptions) {
    service.SetTopicOutcome("cancelled", {PushTopicStatus::Cancelled, {}});
    // One inner error has a messaging code and the other only a text; together they give the 2 in
    // "broken Failed 2".
    service.SetTopicOutcome(
        "broken",
        {PushTopicStatus::Failed, {{PushMessagingErrorCode::TooManyTopics, "limit"}, {std::nullopt, "io"}}});
    std::vector<std::string> outcomes;
    // The topic is captured by value because the loop variable is gone by the time StepFrame runs
    // the answers.
    for (const std::string topic : {"news", "cancelled", "broken"})
        service.SubscribeAsync(topic, [&outcomes, topic](const PushTopicOutcome& outcome) {
            outcomes.push_back(topic + " " + ToString(outcome.status) + " " +
                               std::to_string(outcome.errors.size()));
        });
    StepFrame();
    EXPECT_THAT(outcomes, ElementsAre("news Completed 0", "cancelled Cancelled 0", "broken Failed 2"));
    EXPECT_THAT(service.Topics(), ElementsAre("news"));

    // A null callback is allowed: the topic is removed before the callback is checked.
    service.UnsubscribeAsync("news", nullptr);
    StepFrame();
    EXPECT_THAT(service.Topics(), IsEmpty());
    EXPECT_THAT(Testing::CallTextsAfter(service.CallLog()),
                ElementsAre("Subscribe(\"news\")", "Subscribe(\"cancelled\")", "Subscribe(\"broken\")",
                            "Unsubscribe(\"news\")"));
}

}  // namespace

}  // namespace Engine
