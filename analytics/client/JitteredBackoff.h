#pragma once

#include <cstdint>
#include <random>

namespace Kelmwick::Pondmetrics::Client {

// Waits that double per failure up to a cap, each drawn whole in [floor(0.9 d), d) so that many
// devices failing together do not retry together. One generator per sequence of attempts.
class JitteredBackoff {
public:
    JitteredBackoff(int64_t baseMs, int64_t capMs);
    JitteredBackoff(int64_t baseMs, int64_t capMs, uint32_t seed);

    // d = min(base * 2^failures, cap).
    int64_t CeilingMs(int failures) const;
    // The wait after `failures` failures in a row (0 for the first).
    int64_t NextMs(int failures);

private:
    int64_t baseMs_;
    int64_t capMs_;
    std::mt19937 generator_;
};

}  // namespace Kelmwick::Pondmetrics::Client
