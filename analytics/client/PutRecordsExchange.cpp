#include "analytics/client/PutRecordsExchange.h"

#include <fmt/format.h>

#include "analytics/utilities/CompactJson.h"
#include "engine/crypto/Base64.h"
#include "engine/json/JsonParse.h"

namespace Kelmwick::Pondmetrics::Client {

namespace {

PutOutcome Outcome(PutOutcome::Kind kind, std::string detail) {
    PutOutcome outcome;
    outcome.kind = kind;
    outcome.detail = std::move(detail);
    return outcome;
}

}  // namespace

std::string BuildPutRecordsBody(const std::vector<Engine::Json>& events) {
    // Written directly: Base64 needs no escaping, and a document tree of the long data texts would
    // cost more than the request itself.
    std::string body = "{\"records\":[";
    std::string text;
    for (size_t i = 0; i < events.size(); ++i) {
        const auto& event = events[i];
        if (i > 0) body.push_back(',');
        body += "{\"data\":\"";
        text.clear();
        Utilities::AppendCompactJson(event, text);
        Engine::Crypto::Base64EncodeTo(Engine::Crypto::AsBytes(text), body);
        body += "\",\"partition_key\":";
        const auto uuid = event.find("event_uuid");
        if (uuid != event.end() && uuid->is_string())
            Utilities::AppendCompactJson(*uuid, body);
        else
            body += "\"\"";
        body.push_back('}');
    }
    body += "]}";
    return body;
}

PutOutcome InterpretPutAnswer(const Engine::HttpResponse& response, size_t recordCount) {
    using Kind = PutOutcome::Kind;
    if (response.statusCode == 0) return Outcome(Kind::RetryLater, response.error);
    const long status = response.statusCode;
    if (status == 401) return Outcome(Kind::Unauthorized, "401 Unauthorized");
    if (status == 400 || status == 413) return Outcome(Kind::Rejected, fmt::format("{} {}", status, response.body));
    if (!response.Succeeded()) return Outcome(Kind::RetryLater, fmt::format("HTTP {}", status));

    std::string error;
    const auto answer = Engine::TryParseJson(response.body, [&](const std::string& line) { error = line; });
    const Engine::Json* count = answer && answer->is_object() ? &(*answer)["failed_record_count"] : nullptr;
    const Engine::Json* entries = answer && answer->is_object() ? &(*answer)["records"] : nullptr;
    if (!count || !count->is_number_integer() || !entries->is_array())
        return Outcome(Kind::KeepAll, error.empty() ? "the answer is not a put result" : error);

    PutOutcome outcome;
    outcome.entries = entries->size();
    outcome.failedCount = count->get<int64_t>();
    if (outcome.failedCount < 1) {
        outcome.kind = Kind::AllSent;
        return outcome;
    }
    for (size_t i = 0; i < entries->size(); ++i) {
        const auto& entry = (*entries)[i];
        const auto shard = entry.is_object() ? entry.find("shard_id") : entry.end();
        if (shard == entry.end() || (shard->is_string() && shard->get<std::string>().empty()))
            outcome.failedIndexes.push_back(i);
    }
    // Only an answer that names every failed record, one entry per record sent, may shrink the batch.
    if (outcome.entries != recordCount || static_cast<int64_t>(outcome.failedIndexes.size()) != outcome.failedCount) {
        outcome.kind = Kind::KeepAll;
        outcome.detail = fmt::format("{} failed records reported, {} identified among {} entries for {} records",
                                     outcome.failedCount, outcome.failedIndexes.size(), outcome.entries, recordCount);
        outcome.failedIndexes.clear();
        return outcome;
    }
    outcome.kind = Kind::SomeFailed;
    return outcome;
}

}  // namespace Kelmwick::Pondmetrics::Client
