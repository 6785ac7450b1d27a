/*
 * Sends batches of events to one region's ingestion endpoint with a bearer token from its identity
 * pool. The constructor fixes both URLs. The token is fetched at the first batch and then kept
 * across batches until a 401 forces a renewal. Waiting between retries blocks the calling thread.
 */
#include "analytics/client/Events.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "analytics/client/EndpointRules.h"
#include "analytics/logging/PondmetricsLogs.h"
#include "engine/crypto/PercentEncoding.h"
#include "engine/json/JsonParse.h"

namespace Kelmwick::Pondmetrics::Client {

namespace {

// Failures of the request as a whole, which may pass with time: no answer at all, throttling or a
// server error. Other statuses go straight to the interpretation of the answer.
bool IsWholeFailure(const Engine::HttpResponse& response) {
    return response.statusCode == 0 || response.statusCode == 429 || response.statusCode >= 500;
}

using Kind = PutOutcome::Kind;

PutOutcome WithoutCredentials(Kind kind, std::string why) {
    PutOutcome outcome;
    outcome.kind = kind;
    outcome.detail = std::move(why);
    return outcome;
}

}  // namespace

Events::Events(const Region& region, const std::map<std::string, std::string>& regionEndpoints, Sleep sleep)
    : retryWaits_(kRetryBaseMs, kRetryCapMs), sleep_(std::move(sleep)) {
    const auto endpoint = regionEndpoints.find(region.region);
    if (endpoint == regionEndpoints.end())
        throw std::invalid_argument("No endpoint for the region '" + region.region + "'");
    if (!IsAllowedEndpoint(endpoint->second))
        throw std::invalid_argument("The endpoint of the region '" + region.region + "' is not HTTPS");
    // Trailing slashes are removed because the paths added below begin with one.
    std::string base = endpoint->second;
    while (base.ends_with("/")) base.pop_back();
    credentialsUrl_ = base + "/identity/" + Engine::Crypto::PercentEncode(region.poolId) + "/credentials";
    putUrl_ = base + "/streams/" + Engine::Crypto::PercentEncode(region.streamName) + "/records";
    if (!sleep_) sleep_ = [](int64_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
}

// Returns the reason for a failure, or an empty string on success. token_ is replaced only on
// success, so a failed renewal leaves the old one in place.
std::string Events::RenewToken() {
    const auto response = session_.Send(Engine::HttpRequest::Post(credentialsUrl_, "{}", "application/json", kPutTimeoutSeconds));
    if (!response.Succeeded())
        return "no credentials from the identity pool: " +
               (response.error.empty() ? std::string(Engine::ToString(response.result)) : response.error);
    std::string parseError;
    const auto answer = Engine::TryParseJson(response.body, [&](const std::string& line) { parseError = line; });
    std::string token;
    if (answer && answer->is_object()) {
        if (const auto member = answer->find("token"); member != answer->end() && member->is_string())
            token = member->get<std::string>();
    }
    if (token.empty())
        return "the identity pool's answer holds no token" + (parseError.empty() ? "" : " (" + parseError + ")");
    token_ = std::move(token);
    return {};
}

Client::PutOutcome Events::SendBatchedEvents(const std::vector<Engine::Json>& events) {
    PondmetricsLogs::Debug("Put Records Called", "Events");
    // Tested once up front so that the events are not turned into text when the lines would be
    // dropped.
    if (PondmetricsLogs::CurrentLevel() >= PondmetricsLogs::LogLevel::Debug)
        for (const auto& event : events) PondmetricsLogs::Debug("Putting event : " + Engine::ToJsonText(event), "Events");
    // One request for every attempt (the body is most of it); only the token may change.
    auto request =
        Engine::HttpRequest::Post(putUrl_, BuildPutRecordsBody(events), "application/json", kPutTimeoutSeconds);
    // This refers to an element inside the headers vector. Adding another header after this point
    // could move the elements and leave the reference dangling.
    std::string& authorization = request.headers.emplace_back("Authorization", std::string()).second;
    PondmetricsLogs::Debug("Record Formatted", "PutRecords");

    // Without a first token nothing is sent, and the batch is reported as RetryLater. A failed
    // renewal after a 401 is reported as Unauthorized instead.
    if (token_.empty()) {
        if (std::string why = RenewToken(); !why.empty()) return WithoutCredentials(Kind::RetryLater, std::move(why));
    }
    bool renewed = false;
    Engine::HttpResponse response;
    for (int attempt = 0;; ++attempt) {
        authorization = "Bearer " + token_;
        response = session_.Send(request);
        // Only one renewal per batch. A second 401 is not a whole failure, so it leaves the loop
        // and is interpreted as the final answer.
        if (response.statusCode == 401 && !renewed) {
            renewed = true;
            if (std::string why = RenewToken(); !why.empty())
                return WithoutCredentials(Kind::Unauthorized, "401 Unauthorized, then " + why);
            // A 401 at attempt 2 sets the counter to 1 and the loop's increment restores 2, so the
            // repeat uses up no retry. One batch can thus cause up to kMaxRetries + 2 puts.
            --attempt;  // the renewal is not one of the retries
            continue;
        }
        if (!IsWholeFailure(response) || attempt >= kMaxRetries) break;
        sleep_(retryWaits_.NextMs(attempt));
    }
    return InterpretPutAnswer(response, events.size());
}

}  // namespace Kelmwick::Pondmetrics::Client
