/*
 * Counts frame times in buckets whose bounds grow by a constant ratio; the percentile walks these
 * counts, while total and maximum are kept apart.
 */
#include "app/bot/FrameWallTimes.h"

#include <algorithm>
#include <cmath>

namespace Game::Bot {

int FrameWallTimes::BucketOf(double ms) {
    // Written as a negation so that NaN lands in bucket 0 too.
    if (!(ms > kSmallestMs)) return 0;
    const double index = std::floor(std::log(ms / kSmallestMs) / std::log(kBucketRatio));
    // Capped before the cast, because converting a double too large for an int is undefined.
    return static_cast<int>(std::min(index, static_cast<double>(kBuckets - 1)));
}

void FrameWallTimes::Add(double ms) {
    // NaN fails this comparison as well; added as it is, it would spoil the total for good.
    if (!(ms >= 0.0)) ms = 0.0;
    ++buckets_[static_cast<size_t>(BucketOf(ms))];
    ++count_;
    totalMs_ += ms;
    maxMs_ = std::max(maxMs_, ms);
}

void FrameWallTimes::Add(const FrameWallTimes& other) {
    for (size_t i = 0; i < buckets_.size(); ++i) buckets_[i] += other.buckets_[i];
    count_ += other.count_;
    totalMs_ += other.totalMs_;
    maxMs_ = std::max(maxMs_, other.maxMs_);
}

double FrameWallTimes::Percentile99Ms() const {
    if (count_ == 0) return 0.0;
    // The smallest time that at least 99% of the frames do not exceed.
    const auto rank = static_cast<int64_t>(std::ceil(0.99 * static_cast<double>(count_)));
    int64_t seen = 0;
    for (int i = 0; i < kBuckets; ++i) {
        seen += buckets_[static_cast<size_t>(i)];
        // The last bucket has no upper bound of its own.
        if (seen >= rank)
            return i == kBuckets - 1 ? maxMs_ : std::min(maxMs_, kSmallestMs * std::pow(kBucketRatio, i + 1));
    }
    return maxMs_;
}

}  // namespace Game::Bot
