/*
 * Takes the cached batches one by one, sends each and reports to the cacher what became of it. The
 * result steers the upload loop: PutFailed makes it back off, the other two keep the normal
 * interval. A batch that isn't reported stays with the cacher for a later pass.
 */
#include "analytics/tracking/UploadPass.h"

#include <fmt/format.h>

#include <exception>

#include "analytics/logging/PondmetricsLogs.h"

namespace Kelmwick::Pondmetrics::Tracking {

namespace {
constexpr std::string_view kTag = "StreamEventTracker";
}

UploadPass::Result UploadPass::Run() {
    // An empty function counts as permission.
    if (mayUpload_ && !mayUpload_()) return Result::NotAllowed;
    PondmetricsLogs::Debug("Retrieve events", kTag);
    std::vector<Caching::FileSystemCachedData> batches;
    try {
        batches = cacher_.GetEvents();
    } catch (const std::exception& e) {
        PondmetricsLogs::Warning(std::string("Error when retrieving events: ") + e.what(), kTag);
        // Not PutFailed, as no put was tried, so a read error causes no backoff.
        return Result::Completed;
    }
    for (const auto& batch : batches) {
        const Result result = SendAndDeleteFile(batch);
        // The first batch that doesn't complete ends the pass; the ones after it aren't tried.
        if (result != Result::Completed) return result;
    }
    return Result::Completed;
}

UploadPass::Result UploadPass::SendAndDeleteFile(const Caching::FileSystemCachedData& batch) {
    using Kind = Client::PutOutcome::Kind;
    if (batch.Events.empty()) {
        PondmetricsLogs::Info("Sending events failed", kTag);
        cacher_.OnTrackResult(false, batch, std::nullopt);
        return Result::Completed;
    }
    // Asked again for each batch, since permission can end during a pass.
    if (mayUpload_ && !mayUpload_()) return Result::NotAllowed;
    PondmetricsLogs::Debug("Sending events", kTag);
    Client::PutOutcome outcome;
    try {
        outcome = sender_.SendBatchedEvents(batch.Events);
    } catch (const std::exception& e) {
        PondmetricsLogs::Warning(std::string("Error when sending events: ") + e.what(), kTag);
        // The cacher isn't told, so the whole batch can be sent again.
        return Result::PutFailed;
    }
    switch (outcome.kind) {
        case Kind::AllSent:
            PondmetricsLogs::Info(fmt::format("All Records Successfully Sent : {}", outcome.entries), "Events");
            cacher_.OnTrackResult(true, batch, std::nullopt);
            return Result::Completed;
        case Kind::SomeFailed: {
            PondmetricsLogs::Info(fmt::format("Failed Records: {} \nSuccessful Records Sent : {}", outcome.failedCount,
                                              outcome.entries - static_cast<size_t>(outcome.failedCount)),
                                  "Events");
            std::vector<Engine::Json> failed;
            // With failed indexes 1 and 3 in a batch of five, only those two events go back to the
            // cacher. Each index must lie within the batch.
            for (const size_t index : outcome.failedIndexes) failed.push_back(batch.Events[index]);
            cacher_.OnTrackResult(false, batch, failed);
            return Result::Completed;
        }
        case Kind::KeepAll:
            // The file already holds exactly these events: nothing to rewrite.
            PondmetricsLogs::Warning(
                fmt::format("Failed Records Sent : {}; the {} records stay cached for a later pass",
                            outcome.detail, batch.Events.size()),
                "PutRecords");
            return Result::Completed;
        case Kind::Rejected:
            cacher_.OnRejected(batch);
            return Result::Completed;
        case Kind::RetryLater:
        case Kind::Unauthorized:
            PondmetricsLogs::Warning("Failed Records Sent : " + outcome.detail, "PutRecords");
            return Result::PutFailed;
    }
    // Reached only for a kind the switch doesn't list.
    return Result::PutFailed;
}

}  // namespace Kelmwick::Pondmetrics::Tracking
