#pragma once

#include <functional>

#include "analytics/caching/EventCacherManager.h"
#include "analytics/tracking/IBatchSender.h"

namespace Kelmwick::Pondmetrics::Tracking {

// One upload pass: every batch the cache lists at its start, sent one after the other, each file then
// deleted, rewritten with the failed records or set aside. A put that fails whole ends the pass so the
// loop can back off. `mayUpload` is asked before every put (consent); false ends the pass, the
// events waiting in the cache.
class UploadPass {
public:
    enum class Result {
        Completed,   // every batch had an answer
        PutFailed,   // a put failed whole: back off before the next pass
        NotAllowed,  // uploads are not allowed now
    };

    UploadPass(Caching::EventCacherManager& cacher, IBatchSender& sender, std::function<bool()> mayUpload)
        : cacher_(cacher), sender_(sender), mayUpload_(std::move(mayUpload)) {}

    Result Run();

private:
    Result SendAndDeleteFile(const Caching::FileSystemCachedData& batch);

    Caching::EventCacherManager& cacher_;
    IBatchSender& sender_;
    std::function<bool()> mayUpload_;
};

}  // namespace Kelmwick::Pondmetrics::Tracking
