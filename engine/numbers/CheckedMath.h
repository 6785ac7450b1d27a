#pragma once

#include <cstdint>

namespace Engine::Numbers {

// 64-bit arithmetic that sticks at the type's limits instead of overflowing.
int64_t SaturatingAdd(int64_t a, int64_t b);
int64_t SaturatingSubtract(int64_t a, int64_t b);
int64_t SaturatingMultiply(int64_t a, int64_t b);
// Clamps a 64-bit value into the 32-bit range.
int32_t SaturatingToInt32(int64_t value);

// The managed runtime's checked conversion: throws std::overflow_error
// "Value was either too large or too small for an Int32." outside the 32-bit range.
int32_t ToInt32Checked(int64_t value);

}  // namespace Engine::Numbers
