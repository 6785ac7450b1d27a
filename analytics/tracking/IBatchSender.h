#pragma once

#include <vector>

#include "analytics/client/PutRecordsExchange.h"
#include "engine/json/Json.h"

namespace Kelmwick::Pondmetrics::Tracking {

// Puts one batch to the stream (blocking, on the upload loop's thread) and says what became of it.
class IBatchSender {
public:
    virtual ~IBatchSender() = default;
    virtual Client::PutOutcome SendBatchedEvents(const std::vector<Engine::Json>& events) = 0;
};

}  // namespace Kelmwick::Pondmetrics::Tracking
