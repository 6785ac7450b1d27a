/*
 * Logs both calls at once but decides their outcome when the posted answer runs, so an error
 * steered in between still counts.
 */
#include "engine/services/InAppReviewService.h"

#include <utility>

namespace Engine {

void InAppReviewService::RequestReviewFlow(RequestCallback onComplete) {
    callLog_.Record(ServiceCall("RequestReviewFlow"));
    Answer([this, onComplete = std::move(onComplete)] {
        if (requestError_) {
            if (onComplete) onComplete(std::nullopt, *requestError_);
            return;
        }
        const InAppReviewInfo flow{nextFlowId_++};
        preparedFlows_.insert(flow.id);
        if (onComplete) onComplete(flow, "");
    });
}

void InAppReviewService::LaunchReviewFlow(const InAppReviewInfo& flow, LaunchCallback onComplete) {
    callLog_.Record(ServiceCall("LaunchReviewFlow", {{"flow", flow.id}}));
    Answer([this, flow, onComplete = std::move(onComplete)] {
        std::string error;
        // A steered error leaves the flow prepared. Otherwise erase both checks and spends the id:
        // launching flow 1 twice gives an empty error, then kStaleFlowError.
        if (launchError_)
            error = *launchError_;
        else if (preparedFlows_.erase(flow.id) == 0)
            error = kStaleFlowError;
        else
            ++reviewFlowsShown_;
        if (onComplete) onComplete(error);
    });
}

}  // namespace Engine
