/*
 * Simulates a bidding service: each load is stored as a numbered request, and its success or
 * failure is handed to Answer. Price, network and failure are fixed when the request is made, so
 * changing them while an answer is pending does not affect it. Disposal is the exception: it is
 * checked when the answer runs, and it silences both callbacks.
 */
#include "engine/services/HeaderBiddingService.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace Engine {

void HeaderBiddingService::Initialize(std::string appId, bool testing, bool logging) {
    ++initializeCalls_;
    // The check comes before the move, which leaves appId with unspecified content.
    initialized_ = !appId.empty();
    appId_ = std::move(appId);
    testing_ = testing;
    logging_ = logging;
}

uint64_t HeaderBiddingService::LoadBanner(int width, int height, const std::string& slotId, SuccessCallback onSuccess,
                                          FailureCallback onFailure) {
    return Request(HeaderBiddingRequestKind::Banner, width, height, slotId, std::move(onSuccess), std::move(onFailure));
}

uint64_t HeaderBiddingService::LoadVideo(int width, int height, const std::string& slotId, SuccessCallback onSuccess,
                                         FailureCallback onFailure) {
    return Request(HeaderBiddingRequestKind::Video, width, height, slotId, std::move(onSuccess), std::move(onFailure));
}

void HeaderBiddingService::Dispose(uint64_t requestId) {
    // Ids that were never handed out, 0 included, are ignored.
    if (requestId >= 1 && requestId <= requests_.size()) requests_[requestId - 1].disposed = true;
}

uint64_t HeaderBiddingService::Request(HeaderBiddingRequestKind kind, int width, int height, const std::string& slotId,
                                       SuccessCallback onSuccess, FailureCallback onFailure) {
    // Ids count from 1, so a request's record sits at index id - 1.
    const uint64_t id = requests_.size() + 1;
    requests_.push_back({id, kind, width, height, slotId, mediationNetwork_, false});
    std::optional<HeaderBiddingError> failure = nextFailure_ ? std::move(nextFailure_) : failure_;
    // Moving from an optional leaves it engaged, so without this reset the one-time failure would
    // also hit the next request.
    nextFailure_.reset();
    // The bid as the service would return it: a small JSON document (built, never pasted together).
    const std::string bid = nlohmann::json{{"slot", slotId}, {"width", width}, {"height", height}, {"price", bidPrice_}}.dump();
    Answer([this, id, failure = std::move(failure), bid, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        // Looked up by id rather than through a kept reference, since later loads may grow
        // requests_ and move its records.
        if (requests_[id - 1].disposed) return;
        if (failure) {
            if (onFailure) onFailure(kErrorKey, *failure);
        } else if (onSuccess) {
            onSuccess(kResponseKey, bid);
        }
    });
    return id;
}

}  // namespace Engine
