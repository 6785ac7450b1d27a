/*
 * Fills a 55-slot table from the seed, then produces each number by subtracting two table entries
 * and storing the result back. Every public draw goes through InternalSample(), so the order and
 * number of calls decide all later values. Sample() scales that integer to a fraction, which the
 * bounded overloads stretch to their range.
 */
#include "engine/random/SubtractiveRandom.h"

#include <cstdlib>
#include <stdexcept>

namespace Engine {

namespace {
// The managed original computes in unchecked 32-bit arithmetic: one seeding step can wrap.
int32_t WrappingSubtract(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // std::abs(INT32_MIN) would overflow.
    const int32_t subtraction = seed == INT32_MIN ? INT32_MAX : std::abs(seed);
    int32_t mj = MSEED - subtraction;
    seedArray_[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1..54 reaches each slot 1..54 once; slot 0 stays
        // unused.
        const int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = WrappingSubtract(mj, mk);
        if (mk < 0) mk += MBIG;
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            seedArray_[i] = WrappingSubtract(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0) seedArray_[i] += MBIG;
        }
    }
}

int32_t SubtractiveRandom::InternalSample() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    int32_t result = WrappingSubtract(seedArray_[inext_], seedArray_[inextp_]);
    // Keeps the result below MBIG, so Sample() stays under 1.
    if (result == MBIG) --result;
    if (result < 0) result += MBIG;
    seedArray_[inext_] = result;
    return result;
}

double SubtractiveRandom::Sample() { return InternalSample() * (1.0 / MBIG); }

double SubtractiveRandom::GetSampleForLargeRange() {
    int32_t result = InternalSample();
    // The second draw only chooses the sign, so a wide range uses up two numbers.
    if (InternalSample() % 2 == 0) result = -result;
    double d = result;
    d += INT32_MAX - 1;
    d /= 2.0 * INT32_MAX - 1;
    return d;
}

int32_t SubtractiveRandom::Next() { return InternalSample(); }

int32_t SubtractiveRandom::Next(int32_t maxValue) {
    if (maxValue < 0) throw std::out_of_range("'maxValue' must be greater than zero.");
    return static_cast<int32_t>(Sample() * maxValue);
}

int32_t SubtractiveRandom::Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) throw std::out_of_range("'minValue' cannot be greater than maxValue.");
    // Widened first: INT32_MIN to INT32_MAX spans 4294967295, beyond int32_t.
    const int64_t range = int64_t{maxValue} - minValue;
    if (range <= INT32_MAX) return static_cast<int32_t>(Sample() * static_cast<double>(range)) + minValue;
    // minValue is added in 64 bits because the scaled offset may exceed int32_t.
    return static_cast<int32_t>(static_cast<int64_t>(GetSampleForLargeRange() * static_cast<double>(range)) + minValue);
}

double SubtractiveRandom::NextDouble() { return Sample(); }

}  // namespace Engine
