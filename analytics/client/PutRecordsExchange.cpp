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

enum class EntryResult { Stored, Failed, Unclear };

// Stored: a shard id and no error code. Failed: no shard id (with an error code or without).
// Anything else (not an object, a shard id that is no text, a shard id beside an error code) says
// nothing certain about the record.
EntryResult ClassifyEntry(const Engine::Json& entry) {
    if (!entry.is_object()) return EntryResult::Unclear;
    const auto shard = entry.find("shard_id");
    const auto error = entry.find("error_code");
    const bool hasError = error != entry.end() && !error->is_null() &&
                          !(error->is_string() && error->get<std::string>().empty());
    if (shard == entry.end() || shard->is_null()) return EntryResult::Failed;
    if (!shard->is_string()) return EntryResult::Unclear;
    if (shard->get<std::string>().empty()) return EntryResult::Failed;
    return hasError ? EntryResult::Unclear : EntryResult::Stored;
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
    // find, not []: a const document has no member to make up for a missing key.
    const auto member = [&](const char* key) -> const Engine::Json* {
        if (!answer || !answer->is_object()) return nullptr;
        const auto found = answer->find(key);
        return found != answer->end() ? &*found : nullptr;
    };
    const Engine::Json* count = member("failed_record_count");
    const Engine::Json* entries = member("records");
    if (!count || !count->is_number_integer() || !entries || !entries->is_array())
        return Outcome(Kind::KeepAll, error.empty() ? "the answer is not a put result" : error);

    // Only an answer that accounts for every record sent, one entry each, may delete any of them.
    PutOutcome outcome;
    outcome.entries = entries->size();
    const auto unaccounted = [&](const std::string& why) {
        outcome.kind = Kind::KeepAll;
        outcome.detail =
            fmt::format("the answer does not account for the {} records sent: {}", recordCount, why);
        outcome.failedIndexes.clear();
        return outcome;
    };
    // A parsed count of zero or more is unsigned; a negative one is not.
    const bool countInRange = count->is_number_unsigned() && count->get<uint64_t>() <= recordCount;
    if (!countInRange) return unaccounted(fmt::format("failed_record_count {}", count->dump()));
    outcome.failedCount = count->get<int64_t>();
    if (outcome.entries != recordCount) return unaccounted(fmt::format("{} result entries", outcome.entries));
    for (size_t i = 0; i < entries->size(); ++i) {
        switch (ClassifyEntry((*entries)[i])) {
            case EntryResult::Stored:
                break;
            case EntryResult::Failed:
                outcome.failedIndexes.push_back(i);
                break;
            case EntryResult::Unclear:
                return unaccounted(fmt::format("entry {} is neither stored nor failed", i));
        }
    }
    if (static_cast<int64_t>(outcome.failedIndexes.size()) != outcome.failedCount)
        return unaccounted(fmt::format("failed_record_count {}, {} entries without a shard",
                                       outcome.failedCount, outcome.failedIndexes.size()));
    outcome.kind = outcome.failedIndexes.empty() ? Kind::AllSent : Kind::SomeFailed;
    return outcome;
}

}  // namespace Kelmwick::Pondmetrics::Client
