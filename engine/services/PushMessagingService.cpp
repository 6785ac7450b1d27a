/*
 * Simulates a push client: its device token, its topic subscriptions and the messages sent to it.
 * Client calls are logged first, and their results, like token changes and messages, go to
 * callbacks through Answer. What a request will report is settled when it is made, whereas
 * listeners are looked up when the answer runs. The token comes from memory, then from the file,
 * and is made up only when both have none.
 */
#include "engine/services/PushMessagingService.h"

#include <fmt/format.h>

#include <utility>

#include "engine/crypto/Guid.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/json/JsonParse.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

std::filesystem::path TokenPath() {
    return Paths::PersistentDataPath() / PushMessagingService::kTokenFile;
}

// A token of the length and alphabet such tokens have: two random GUIDs' hexadecimal digits.
std::string MadeUpToken() {
    std::string token = "push-";
    // Each GUID gives 32 hexadecimal digits once its dashes are dropped, so the token has 5 + 2 *
    // 32 = 69 characters.
    for (int part = 0; part < 2; ++part)
        for (char c : Crypto::Guid::NewGuid())
            if (c != '-') token += c;
    return token;
}

// The token kept in the data folder; none when there is no file yet or it cannot be read (an error line).
std::optional<std::string> StoredToken() {
    const auto path = TokenPath();
    if (!FileSystem::FileExists(path)) return std::nullopt;
    const auto text = FileSystem::ReadAllText(path);
    // A missing file is the normal first run and has already returned quietly. A failed read,
    // invalid JSON, a non-object, or a token that is absent, not a text or empty all end at the
    // one error line below. The checks run in this order so that the token is read as a text only
    // once it is known to be one.
    const auto stored = text ? TryParseJson(text.Value()) : std::nullopt;
    if (stored && stored->is_object() && stored->contains("token") && (*stored)["token"].is_string() &&
        !(*stored)["token"].get<std::string>().empty())
        return (*stored)["token"].get<std::string>();
    Log::Error(fmt::format("PushMessagingService: {} is unreadable, the device registers a new token",
                           PushMessagingService::kTokenFile));
    return std::nullopt;
}

}  // namespace

// ---- client side ----

void PushMessagingService::SetTokenRegistrationOnInitEnabled(bool enabled) {
    Record("SetTokenRegistrationOnInitEnabled", {{"", enabled}});
    registrationOnInit_ = enabled;
}

void PushMessagingService::Listen(TokenListener onTokenChanged, MessageListener onMessage) {
    Record("Listen");
    listening_ = true;
    tokenListener_ = std::move(onTokenChanged);
    messageListener_ = std::move(onMessage);
    // The exchange empties the queue before the loop, so each waiting message is handed over once,
    // in order of arrival, and a second Listen finds none of them.
    for (auto& message : std::exchange(waitingMessages_, {})) Hand(std::move(message));
}

void PushMessagingService::StopListening() {
    Record("StopListening");
    listening_ = false;
    tokenListener_ = nullptr;
    messageListener_ = nullptr;
}

void PushMessagingService::GetTokenAsync(std::function<void(const PushTokenAnswer&)> onDone) {
    Record("GetToken");
    PushTokenAnswer answer;
    // Decided now, so a SetTokenFailure or ChangeToken made before the answer runs does not alter
    // it. A steered failure skips Token(), so no token is made or stored for it.
    if (tokenFailure_)
        answer.error = *tokenFailure_;
    else
        answer.token = Token();
    Answer([answer = std::move(answer), onDone = std::move(onDone)] {
        if (onDone) onDone(answer);
    });
}

void PushMessagingService::SubscribeAsync(const std::string& topic,
                                          std::function<void(const PushTopicOutcome&)> onDone) {
    ChangeTopic("Subscribe", topic, true, std::move(onDone));
}

void PushMessagingService::UnsubscribeAsync(const std::string& topic,
                                            std::function<void(const PushTopicOutcome&)> onDone) {
    ChangeTopic("Unsubscribe", topic, false, std::move(onDone));
}

// ---- steering ----

void PushMessagingService::SetTopicOutcome(const std::string& topic, PushTopicOutcome outcome) {
    topicOutcomes_[topic] = std::move(outcome);
}

void PushMessagingService::ChangeToken(const std::string& token) {
    token_ = token;
    StoreToken();
    // Unlike a message, a change nobody listens for is not queued: a later Listen does not report
    // it, and the game finds the new token through GetTokenAsync.
    if (!listening_) return;
    Answer([this, token] {
        if (tokenListener_) tokenListener_(token);
    });
}

void PushMessagingService::DeliverMessage(PushMessage message) {
    if (listening_)
        Hand(std::move(message));
    else
        waitingMessages_.push_back(std::move(message));
}

// ---- records ----

const std::string& PushMessagingService::Token() {
    // A made-up token is stored at once, so the next run on this data folder reads the same one
    // back.
    if (!token_) {
        token_ = StoredToken();
        if (!token_) {
            token_ = MadeUpToken();
            StoreToken();
        }
    }
    return *token_;
}

// ---- inside ----

void PushMessagingService::Record(std::string name, ServiceCall::Arguments arguments) {
    callLog_.Record(ServiceCall(std::move(name), std::move(arguments)));
}

void PushMessagingService::StoreToken() const {
    const auto path = TokenPath();
    auto created = FileSystem::CreateDirectory(path.parent_path());
    // If the folder cannot be created, its failure is carried into written, so one check reports
    // either error. A failure is only logged: the token stays in use in memory. token_ must be set
    // before this is called.
    auto written = created ? FileSystem::WriteAtomic(path, Json{{"token", *token_}}.dump()) : created;
    if (!written)
        Log::Error(fmt::format("PushMessagingService: could not keep the token: {}", written.Error()));
}

void PushMessagingService::Hand(PushMessage message) {
    Answer([this, message = std::move(message)] {
        // After StopListening the message is dropped here, not put back in the queue; after a new
        // Listen the newer listener receives it.
        if (messageListener_) messageListener_(message);
    });
}

void PushMessagingService::ChangeTopic(std::string call, const std::string& topic, bool subscribe,
                                       std::function<void(const PushTopicOutcome&)> onDone) {
    Record(std::move(call), {{"", topic}});
    // The outcome is looked up at the call, but topics_ changes only when the answer runs, and
    // before onDone, so the callback already sees the new set. A cancelled or failed outcome
    // leaves the set alone.
    Answer([this, topic, subscribe, outcome = OutcomeFor(topic), onDone = std::move(onDone)] {
        if (outcome.status == PushTopicStatus::Completed) {
            if (subscribe)
                topics_.insert(topic);
            else
                topics_.erase(topic);
        }
        if (onDone) onDone(outcome);
    });
}

PushTopicOutcome PushMessagingService::OutcomeFor(const std::string& topic) const {
    const auto found = topicOutcomes_.find(topic);
    return found != topicOutcomes_.end() ? found->second : PushTopicOutcome{};
}

}  // namespace Engine
