#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"

namespace Kelmwick::Pondmetrics::Client {

// What a batched put's answer means for the batch it carried.
struct PutOutcome {
    enum class Kind {
        AllSent,       // delete the batch
        SomeFailed,    // keep exactly the records at failedIndexes
        KeepAll,       // the answer does not say which records failed: keep the whole batch
        RetryLater,    // the put failed whole (transport, 5xx, 429): keep all, end the pass, back off
        Unauthorized,  // 401: renew the token once and put again
        Rejected,      // 400 or 413: the batch can never go; set it aside
    };
    Kind kind = Kind::KeepAll;
    std::vector<size_t> failedIndexes;
    size_t entries = 0;       // result entries of an answered put
    int64_t failedCount = 0;  // the answer's failed_record_count
    std::string detail;       // why, for the log line
};

// {"records": [{"data": Base64 of the envelope's compact UTF-8 JSON, "partition_key": its
// "event_uuid"}]} in batch order.
std::string BuildPutRecordsBody(const std::vector<Engine::Json>& events);

PutOutcome InterpretPutAnswer(const Engine::HttpResponse& response, size_t recordCount);

}  // namespace Kelmwick::Pondmetrics::Client
