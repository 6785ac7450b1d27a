/*
 * Turns text into int32, int64, double or float and reports failure as an empty optional. The
 * public functions only choose the type for two templates, which both trim the text first.
 * ParseInteger accumulates the digits itself; ParseFloating handles the named values, has
 * CheckFloat approve the syntax, and only then lets std::from_chars compute the value. No state is
 * kept between calls.
 */
#include "engine/numbers/NumberParse.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Engine::Numbers {

namespace {
// The cast matters because std::isspace is undefined for a negative char other than EOF.
bool IsSpace(char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; }
// A plain range test keeps the locale out and guarantees that ch - '0' is 0 to 9.
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Only the view's ends move, so the result still points into the caller's text; all-blank input
// gives an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Equal lengths also keep b[i] in range below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // Just one sign is taken off; in "+-1" the minus stays behind and fails the digit test.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches blank text and a sign with nothing after it.
    if (text.empty()) return std::nullopt;
    // Accumulate toward the negative side, which holds one more value than the positive side.
    T value = 0;
    for (char ch : text) {
        if (!IsDigit(ch)) return std::nullopt;
        // Either step may overflow, and the short circuit skips the subtraction once the
        // multiplication has. For int32, "-2147483648" arrives at -214748364, then times ten minus
        // 8 lands exactly on the minimum.
        if (__builtin_mul_overflow(value, T{10}, &value) || __builtin_sub_overflow(value, T(ch - '0'), &value))
            return std::nullopt;
    }
    if (negative) return value;
    // Without a minus sign, the minimum stands for one more than the maximum, such as 2147483648
    // for int32, and negating it would overflow.
    if (value == std::numeric_limits<T>::min()) return std::nullopt;
    return static_cast<T>(-value);
}

// Checks the invariant float syntax and returns the text from_chars should read (no '+', no blanks).
struct FloatSyntax {
    // Stays false on each early return of CheckFloat; the other two fields are filled in only on
    // success.
    bool valid = false;
    std::string_view number;  // sign included
    int exponentSign = 0;     // for an out-of-range result: >0 too large, <0 too small
};

// The text must be trimmed and not empty, since text[0] is read without a length test.
FloatSyntax CheckFloat(std::string_view text) {
    FloatSyntax result;
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    // from_chars reads a leading minus but not a plus, so only the plus is left out.
    const size_t start = text[0] == '+' ? 1 : 0;
    size_t integerDigits = 0;
    size_t leadingZeros = 0;
    bool seenNonZero = false;
    while (pos < text.size() && IsDigit(text[pos])) {
        if (text[pos] != '0') seenNonZero = true;
        else if (!seenNonZero) ++leadingZeros;
        ++integerDigits;
        ++pos;
    }
    size_t fractionDigits = 0;
    size_t fractionLeadingZeros = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            if (text[pos] != '0') seenNonZero = true;
            else if (!seenNonZero) ++fractionLeadingZeros;
            ++fractionDigits;
            ++pos;
        }
    }
    // One digit on either side of the point is enough: ".5" and "5." pass, "." and "-" do not.
    if (integerDigits + fractionDigits == 0) return result;
    long long exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negativeExponent = text[pos++] == '-';
        size_t exponentDigits = 0;
        while (pos < text.size() && IsDigit(text[pos])) {
            // Later digits are still consumed but no longer accumulated, so an endless exponent
            // cannot overflow; the value stays at 999999 or less.
            if (exponent < 100000) exponent = exponent * 10 + (text[pos] - '0');
            ++exponentDigits;
            ++pos;
        }
        if (exponentDigits == 0) return result;
        if (negativeExponent) exponent = -exponent;
    }
    if (pos != text.size()) return result;
    result.valid = true;
    result.number = text.substr(start);
    // Decimal position of the first significant digit, to tell an overflow from an underflow.
    const long long significantInteger = static_cast<long long>(integerDigits - leadingZeros);
    // For "1e400" this is 1 + 400, so too large. For a fraction with 500 zeros before its 1 and an
    // exponent of 100 it is -500 + 100, so too small, although the exponent itself is positive.
    const long long magnitude =
        (significantInteger > 0 ? significantInteger : -static_cast<long long>(fractionLeadingZeros)) + exponent;
    result.exponentSign = magnitude > 0 ? 1 : -1;
    return result;
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    // The names are matched here because CheckFloat rejects letters; that in turn keeps out "inf"
    // and "nan(1)", which from_chars would accept.
    if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<T>::quiet_NaN();
    if (EqualsIgnoreCase(text, "Infinity") || EqualsIgnoreCase(text, "+Infinity")) return std::numeric_limits<T>::infinity();
    if (EqualsIgnoreCase(text, "-Infinity")) return -std::numeric_limits<T>::infinity();
    const FloatSyntax syntax = CheckFloat(text);
    if (!syntax.valid) return std::nullopt;
    T value = 0;
    const char* begin = syntax.number.data();
    const char* end = begin + syntax.number.size();
    const auto [ptr, error] = std::from_chars(begin, end, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // from_chars gives the same error for both directions and leaves value untouched, so the
        // sign from CheckFloat decides.
        if (syntax.exponentSign > 0) return std::nullopt;
        // A tiny negative number keeps its sign as negative zero.
        return syntax.number.front() == '-' ? -T{0} : T{0};
    }
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}
}  // namespace

std::optional<int32_t> TryParseInt32(std::string_view text) { return ParseInteger<int32_t>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return ParseFloating<float>(text); }

}  // namespace Engine::Numbers
