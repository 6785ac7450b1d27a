/*
 * Rounds doubles to whole numbers or to a number of decimals, and converts them to integers with a
 * defined result for every input. The versions with decimals scale up, round and scale back; the
 * RoundToInt32 pair rounds first and then goes through ToInt32Explicit.
 */
#include "engine/numbers/Rounding.h"

#include <cmath>
#include <stdexcept>

namespace Engine::Numbers {

namespace {
// The index is the exponent, so the table's length and the range check in PowerOfTen must change
// together.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// Beyond this every double is already a whole number at any of the allowed decimals.
constexpr double kRoundLimit = 1e16;

double PowerOfTen(int decimals) {
    if (decimals < 0 || decimals > 15) throw std::out_of_range("Rounding digits must be between 0 and 15, inclusive.");
    return kPowersOfTen[decimals];
}
}  // namespace

double RoundHalfToEven(double value) {
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double fraction = value - floor;  // exact for every double
    if (fraction > 0.5) return floor + 1;
    if (fraction < 0.5) return floor;
    // A tie takes whichever neighbour is even. For -2.5 the floor is -3, fmod gives -1, and the
    // result is -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

double RoundHalfAwayFromZero(double value) { return std::round(value); }

double RoundHalfToEven(double value, int decimals) {
    // Looked up before the early return, so a bad digit count throws even for NaN or a huge value.
    const double power = PowerOfTen(decimals);
    if (std::fabs(value) >= kRoundLimit || !std::isfinite(value)) return value;
    return RoundHalfToEven(value * power) / power;
}

double RoundHalfAwayFromZero(double value, int decimals) {
    const double power = PowerOfTen(decimals);
    if (std::fabs(value) >= kRoundLimit || !std::isfinite(value)) return value;
    return std::round(value * power) / power;
}

int32_t ToInt32Explicit(double value) {
    // Both bounds are exclusive because truncation follows: -2147483648.9 still becomes INT32_MIN.
    // The negated test also catches NaN, for which each comparison is false.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
    return static_cast<int32_t>(value);
}

int64_t ToInt64Explicit(double value) {
    // The lower bound is inclusive here, as no double lies between -2^63 - 1 and -2^63.
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) return INT64_MIN;
    return static_cast<int64_t>(value);
}

int32_t RoundToInt32(double value) { return ToInt32Explicit(RoundHalfToEven(value)); }

int32_t RoundToInt32AwayFromZero(double value) { return ToInt32Explicit(RoundHalfAwayFromZero(value)); }

}  // namespace Engine::Numbers
