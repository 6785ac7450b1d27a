#pragma once

#include <array>
#include <cstdint>

namespace Engine {

// Knuth's subtractive generator in the exact form of the managed runtime's seeded random class, so
// that seeded orders (the level shuffle) come out bit for bit as on the original platform.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);

    // [0, 2147483647)
    int32_t Next();
    // [0, maxValue); throws std::out_of_range for a negative bound.
    int32_t Next(int32_t maxValue);
    // [minValue, maxValue); minValue == maxValue gives minValue; throws when minValue > maxValue.
    int32_t Next(int32_t minValue, int32_t maxValue);
    // [0, 1)
    double NextDouble();

private:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;

    int32_t InternalSample();
    double Sample();
    double GetSampleForLargeRange();

    std::array<int32_t, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace Engine
