#pragma once

#include <cstdint>

namespace Engine::Numbers {

// Nearest integer value, halves to the even neighbour (banker's rounding): 2.5 -> 2, 3.5 -> 4.
double RoundHalfToEven(double value);
// Nearest integer value, halves away from zero: 2.5 -> 3, -2.5 -> -3.
double RoundHalfAwayFromZero(double value);
// The same at a number of decimals (0..15), scaling by a power of ten first as the managed runtime does.
double RoundHalfToEven(double value, int decimals);
double RoundHalfAwayFromZero(double value, int decimals);

// The managed runtime's explicit (unchecked) conversion: truncation toward zero, and the smallest
// value of the type for NaN and anything out of range.
int32_t ToInt32Explicit(double value);
int64_t ToInt64Explicit(double value);

// Banker's rounding to a 32-bit integer through the explicit conversion (out of range: int32 min).
int32_t RoundToInt32(double value);
// Half away from zero, the same conversion.
int32_t RoundToInt32AwayFromZero(double value);

}  // namespace Engine::Numbers
