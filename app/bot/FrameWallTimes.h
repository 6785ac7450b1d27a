#pragma once

#include <array>
#include <cstdint>

namespace Game::Bot {

// The wall time of the scripted player's frames: mean and maximum exact, the 99th percentile from a
// fixed histogram of buckets 1% wide (from 1 us to 100 s; the last one holds
// everything slower), so that a frame costs no allocation.
class FrameWallTimes {
public:
    static constexpr double kSmallestMs = 0.001;
    static constexpr double kBucketRatio = 1.01;
    static constexpr int kBuckets = 1852;  // kSmallestMs * kBucketRatio^kBuckets > 100 s

    void Add(double ms);
    // Adds another run's frames (the days of a run).
    void Add(const FrameWallTimes& other);

    int64_t Count() const { return count_; }
    double MeanMs() const { return count_ > 0 ? totalMs_ / static_cast<double>(count_) : 0.0; }
    double MaxMs() const { return maxMs_; }
    // The upper bound of the bucket that holds the 99th percentile frame, at most the maximum; 0 without
    // frames.
    double Percentile99Ms() const;

private:
    static int BucketOf(double ms);

    std::array<int64_t, kBuckets> buckets_{};
    int64_t count_ = 0;
    double totalMs_ = 0.0;
    double maxMs_ = 0.0;
};

}  // namespace Game::Bot
