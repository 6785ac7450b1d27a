/*
 * Computes the wait before a retry: CeilingMs doubles the base per failure up to the cap, and
 * NextMs draws just below that ceiling.
 */
#include "analytics/client/JitteredBackoff.h"

#include <algorithm>

#include "engine/crypto/SecureRandom.h"

namespace Kelmwick::Pondmetrics::Client {

JitteredBackoff::JitteredBackoff(int64_t baseMs, int64_t capMs)
    : JitteredBackoff(baseMs, capMs, Engine::Crypto::SecureRandom::UniformBelow(UINT32_MAX)) {}

// Both are raised to at least 1, as a base of 0 would stay 0 however often it doubled.
JitteredBackoff::JitteredBackoff(int64_t baseMs, int64_t capMs, uint32_t seed)
    : baseMs_(std::max<int64_t>(1, baseMs)), capMs_(std::max<int64_t>(1, capMs)), generator_(seed) {}

int64_t JitteredBackoff::CeilingMs(int failures) const {
    int64_t d = baseMs_;
    for (int i = 0; i < failures && d < capMs_; ++i) d *= 2;  // stops doubling at the cap: no overflow
    return std::min(d, capMs_);
}

int64_t JitteredBackoff::NextMs(int failures) {
    const int64_t d = CeilingMs(failures);
    // 200 gives 180 to 199.
    const int64_t low = d * 9 / 10;
    if (low >= d) return low;
    return std::uniform_int_distribution<int64_t>(low, d - 1)(generator_);
}

}  // namespace Kelmwick::Pondmetrics::Client
