#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/EnumMacro.h"
#include "engine/services/ServiceCallLog.h"
#include "engine/services/SimulatedService.h"

namespace Engine {

ENGINE_ENUM(PushTopicStatus, int, (Completed, 0), (Cancelled, 1), (Failed, 2))

// The error kinds of the messaging service itself, as opposed to errors from below it.
ENGINE_ENUM(PushMessagingErrorCode, int, (Unknown, 0), (InvalidArgument, 1), (ServiceUnavailable, 2),
            (TooManyTopics, 3), (Internal, 4))

// One inner error of a failed operation: a messaging error carries its code, any other error only a text.
struct PushMessagingError {
    std::optional<PushMessagingErrorCode> code;
    std::string message;
};

// How a topic subscription or unsubscription ended.
struct PushTopicOutcome {
    PushTopicStatus status = PushTopicStatus::Completed;
    std::vector<PushMessagingError> errors;
};

// The notification part of a push message, shown by the device when the game is not in front.
struct PushNotificationPart {
    std::string title;
    std::string body;
    std::string channelId;
    std::optional<std::string> link;
};

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
    std::optional<PushNotificationPart> notification;
};

// The answer to a token request: the token, or the error that kept it back.
struct PushTokenAnswer {
    std::optional<std::string> token;
    std::string error;
};

// The simulated push messaging service. It never contacts a host: the registration token is made up
// once per data folder (kept in kTokenFile) and stays until a change is steered. Messages and token
// changes reach the listeners only while the game listens; messages that arrive before that wait and
// are handed over when listening starts. Answers arrive on the main thread through ServiceScheduler
// after the latency; a reset drops them. Every call is recorded in CallLog() ("PushMessaging"); the
// token is never among the recorded arguments.
class PushMessagingService : public SimulatedService<PushMessagingService> {
public:
    static constexpr std::string_view kResetName = "Engine.PushMessagingService";
    static constexpr std::string_view kServiceName = "PushMessaging";
    static constexpr std::string_view kTokenFile = "SimulatedDevice/PushMessaging.json";

    using TokenListener = std::function<void(const std::string& token)>;
    using MessageListener = std::function<void(const PushMessage& message)>;

    // ---- client side ----
    // Whether the device registers for a token by itself at start-up.
    void SetTokenRegistrationOnInitEnabled(bool enabled);
    // Starts handing token changes and messages to the listeners (messages waiting first).
    void Listen(TokenListener onTokenChanged, MessageListener onMessage);
    void StopListening();
    void GetTokenAsync(std::function<void(const PushTokenAnswer&)> onDone);
    void SubscribeAsync(const std::string& topic, std::function<void(const PushTopicOutcome&)> onDone);
    void UnsubscribeAsync(const std::string& topic, std::function<void(const PushTopicOutcome&)> onDone);

    // ---- steering (tests, the runner) ----
    // Token requests fail with this error until set back to none.
    void SetTokenFailure(std::optional<std::string> error) { tokenFailure_ = std::move(error); }
    // The outcome of every later (un)subscription of that topic; topics without one complete.
    void SetTopicOutcome(const std::string& topic, PushTopicOutcome outcome);
    // The device replaces its token (kept for later runs) and reports the change to a listener.
    void ChangeToken(const std::string& token);
    // A message arrives from the push host.
    void DeliverMessage(PushMessage message);

    // ---- records ----
    const ServiceCallLog& CallLog() const { return callLog_; }
    bool IsListening() const { return listening_; }
    bool TokenRegistrationOnInitEnabled() const { return registrationOnInit_; }
    // The subscribed topics, in name order.
    const std::set<std::string>& Topics() const { return topics_; }
    // The device's token (made on first use).
    const std::string& Token();

private:
    friend class SimulatedService<PushMessagingService>;
    PushMessagingService() = default;

    void Record(std::string name, ServiceCall::Arguments arguments = {});
    void StoreToken() const;
    void Hand(PushMessage message);
    // Records the call; once answered, a completed outcome adds or removes the topic.
    void ChangeTopic(std::string call, const std::string& topic, bool subscribe,
                     std::function<void(const PushTopicOutcome&)> onDone);
    PushTopicOutcome OutcomeFor(const std::string& topic) const;

    ServiceCallLog callLog_{kServiceName};
    bool registrationOnInit_ = false;
    bool listening_ = false;
    TokenListener tokenListener_;
    MessageListener messageListener_;
    std::vector<PushMessage> waitingMessages_;
    std::optional<std::string> token_;
    std::optional<std::string> tokenFailure_;
    std::map<std::string, PushTopicOutcome> topicOutcomes_;
    std::set<std::string> topics_;
};

}  // namespace Engine
