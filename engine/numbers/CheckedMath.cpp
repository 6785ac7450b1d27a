/*
 * Relies on the compiler's overflow builtins, which report an overflow instead of running into the
 * undefined behaviour of signed arithmetic.
 */
#include "engine/numbers/CheckedMath.h"

#include <stdexcept>

namespace Engine::Numbers {

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t result = 0;
    // A sum overflows only when both operands have the same sign, so b alone tells the direction.
    if (__builtin_add_overflow(a, b, &result)) return b > 0 ? INT64_MAX : INT64_MIN;
    return result;
}

int64_t SaturatingSubtract(int64_t a, int64_t b) {
    int64_t result = 0;
    if (__builtin_sub_overflow(a, b, &result)) return b < 0 ? INT64_MAX : INT64_MIN;
    return result;
}

int64_t SaturatingMultiply(int64_t a, int64_t b) {
    int64_t result = 0;
    // An overflowing product has no zero operand, so equal signs mean it was positive: INT64_MIN *
    // -1 gives INT64_MAX.
    if (__builtin_mul_overflow(a, b, &result)) return (a < 0) == (b < 0) ? INT64_MAX : INT64_MIN;
    return result;
}

int32_t SaturatingToInt32(int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

int32_t ToInt32Checked(int64_t value) {
    if (value > INT32_MAX || value < INT32_MIN)
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<int32_t>(value);
}

}  // namespace Engine::Numbers
