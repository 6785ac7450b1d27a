#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/numbers/NumberCulture.h"

namespace Engine::Numbers {

// The managed platform's number formats, written with decimal digit arithmetic (no float drift):
// - "" / "G" / "R": plain integers; floating point in the shortest text that reads back exactly,
//   scientific ("1E-05", "1E+17") only for very small or very large magnitudes;
// - "D[n]" (integers only), "F[n]", "N[n]" (group separators), "n" defaulting to 2 for F and N;
// - custom patterns of '0', '#', '.', ',' (groups, or a division by 1000 for each comma right before the
//   point or the end), '%', quoted literals and backslash escapes: "#,#", "0.00", "0,.##K", "0,,.##M".
// Rounding is half away from zero on the decimal digits; doubles are taken at 15 significant digits and
// floats at 7 first, as the managed runtime does. A value that rounds to zero drops its minus sign.
// A malformed or unsupported format throws std::invalid_argument.
std::string Format(int64_t value, std::string_view format = {}, const NumberCulture& culture = NumberCulture::Invariant());
std::string Format(int32_t value, std::string_view format = {}, const NumberCulture& culture = NumberCulture::Invariant());
std::string Format(double value, std::string_view format = {}, const NumberCulture& culture = NumberCulture::Invariant());
std::string Format(float value, std::string_view format = {}, const NumberCulture& culture = NumberCulture::Invariant());

// Shortest round-trip texts in the invariant culture ("0.1", "1E+20", "NaN").
std::string RoundTrip(double value);
std::string RoundTrip(float value);

// A price in the culture's general float format followed directly by the currency symbol ("4.99$").
std::string PriceText(float price, std::string_view currencySymbol, const NumberCulture& culture);

}  // namespace Engine::Numbers
