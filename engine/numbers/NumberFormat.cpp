/*
 * Turns numbers into text by way of a decimal digit string, so rounding and layout work on
 * characters instead of binary fractions. The Format overloads build a Decimal, FormatNumber
 * chooses a layout from the format text, and the layouts round their own copy before writing it.
 * Floating-point values bring two Decimals: one limited to 15 or 7 significant digits for fixed
 * and custom layouts, and one with the shortest digits for the general layout. NaN and the
 * infinities are answered before the format is looked at.
 */
#include "engine/numbers/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <string>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Engine {

const NumberCulture& NumberCulture::Invariant() {
    // Built on the first call and alive until the program ends, so the returned reference can
    // serve as a default argument.
    static const NumberCulture culture;
    return culture;
}

namespace Numbers {

namespace {
constexpr const char* kBadFormat = "Format specifier was invalid.";
constexpr int kDoubleDigits = 15;  // significant digits the managed runtime formats doubles at
constexpr int kFloatDigits = 7;

// A decimal value 0.digits x 10^scale; no leading or trailing zero digits; empty digits is zero.
struct Decimal {
    // 1234.5 is "12345" with scale 4, and 0.05 is "5" with scale -1.
    std::string digits;
    int scale = 0;
    bool negative = false;
};

void StripTrailingZeros(Decimal& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    // Resets scale and sign too, so zero has a single form and cannot print a minus sign.
    if (number.digits.empty()) number = {};
}

Decimal FromInteger(int64_t value) {
    Decimal number;
    number.negative = value < 0;
    // Negating in unsigned arithmetic keeps INT64_MIN right: its magnitude, 2^63, does not fit in
    // int64_t.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    if (magnitude == 0) return {};
    number.digits = std::to_string(magnitude);
    // Must be taken before the zeros are stripped: 1200 has scale 4, and its digits then shrink to
    // "12".
    number.scale = static_cast<int>(number.digits.size());
    StripTrailingZeros(number);
    return number;
}

// Reads "d.ddde+XX" as written by to_chars in scientific form.
Decimal FromScientific(std::string_view text, bool negative) {
    Decimal number;
    number.negative = negative;
    const size_t e = text.find('e');
    for (char ch : text.substr(0, e))
        if (ch != '.') number.digits += ch;
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // std::from_chars accepts a leading '-' but not a '+'.
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // The text has one digit before the point while Decimal has none, hence the extra one:
    // "1.25e-03" becomes "125" with scale -2.
    number.scale = exponent + 1;
    StripTrailingZeros(number);
    return number;
}

// The value at a number of significant digits, or the shortest digits that read back (precision 0).
template <typename T>
Decimal FromFloating(T value, int precision) {
    // Negative zero also compares equal to 0, so it loses its sign here.
    if (value == 0) return {};
    char buffer[64];
    const T magnitude = std::fabs(value);
    // The digit before the point counts as significant, so 15 digits ask for 14 decimals. The
    // shortest form must be taken in the value's own type: 0.1f widened to double would need many
    // more digits than "0.1".
    const auto result = precision > 0
                            ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude),
                                            std::chars_format::scientific, precision - 1)
                            : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    return FromScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)), std::signbit(value));
}

// Keeps `pos` digits, rounding half away from zero; a result of zero loses its sign.
void RoundAt(Decimal& number, int pos) {
    const int size = static_cast<int>(number.digits.size());
    int i = std::clamp(pos, 0, size);
    // `i == pos` fails when `pos` was clamped, so a negative position never rounds up. At two
    // decimals 0.005 ("5", scale -2) has position 0 and becomes 0.01, while 0.0005 has position -1
    // and becomes zero.
    if (i == pos && i < size && number.digits[static_cast<size_t>(i)] >= '5') {
        while (i > 0 && number.digits[static_cast<size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            ++number.digits[static_cast<size_t>(i - 1)];
        } else {
            // Every kept digit was a 9, or none was kept, so the carry adds a place in front: 9.99
            // at one decimal goes from "999" with scale 1 to "1" with scale 2, which is 10.
            ++number.scale;
            number.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && number.digits[static_cast<size_t>(i - 1)] == '0') --i;
    }
    if (i == 0) {
        number = {};
        return;
    }
    number.digits.resize(static_cast<size_t>(i));
}

// Positions outside the stored digits read as '0'. This supplies both the stripped trailing zeros
// and the zeros between the point and a small fraction's first digit.
char DigitAt(const Decimal& number, int index) {
    return index >= 0 && index < static_cast<int>(number.digits.size()) ? number.digits[static_cast<size_t>(index)] : '0';
}

std::string Grouped(const std::string& integer, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < integer.size(); ++i) {
        // A separator goes where a multiple of three digits remains: "1234567" gets one before
        // index 1 (six left) and one before index 4 (three left).
        if (i > 0 && (integer.size() - i) % 3 == 0) out += separator;
        out += integer[i];
    }
    return out;
}

// "F" and "N": fixed decimals, optionally grouped.
std::string FormatFixed(Decimal number, int decimals, bool grouped, const NumberCulture& culture) {
    // Digits before the point plus the wanted decimals is the count to keep. A carry can raise the
    // scale, so the lines below read it again after rounding.
    RoundAt(number, number.scale + decimals);
    std::string integer;
    for (int i = 0; i < number.scale; ++i) integer += DigitAt(number, i);
    if (integer.empty()) integer = "0";
    // Read after rounding, so -0.001 with "F2" gives "0.00" without a sign.
    std::string out = number.negative ? culture.negativeSign : "";
    out += grouped ? Grouped(integer, culture.groupSeparator) : integer;
    if (decimals > 0) {
        out += culture.decimalSeparator;
        // For 0.05 the scale is -1, so the indexes are -1 and 0 and the decimals come out as "05".
        for (int i = 0; i < decimals; ++i) out += DigitAt(number, number.scale + i);
    }
    return out;
}

// Shortest digits laid out as the managed runtime's general format does.
std::string FormatGeneral(const Decimal& number, int plainDigits, const NumberCulture& culture) {
    if (number.digits.empty()) return "0";
    std::string out = number.negative ? culture.negativeSign : "";
    const int count = static_cast<int>(number.digits.size());
    const int digPos = number.scale;
    // With 15 plain digits, 1e14 (scale 15) is written out and 1e15 (scale 16) becomes "1E+15".
    // Taking the larger of the two limits keeps a 16-digit whole number plain when all its digits
    // are significant. At the small end 0.0001 (scale -3) is still plain.
    if (digPos > std::max(count, plainDigits) || digPos < -3) {
        out += number.digits[0];
        if (count > 1) out += culture.decimalSeparator + number.digits.substr(1);
        const int exponent = digPos - 1;
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
        return out;
    }
    if (digPos > 0) {
        for (int i = 0; i < digPos; ++i) out += DigitAt(number, i);
    } else {
        out += '0';
    }
    if (count > std::max(digPos, 0)) {
        out += culture.decimalSeparator;
        // Zeros between the point and the first digit: 0.0012 is "12" with scale -2, so two are
        // written.
        for (int i = digPos; i < 0; ++i) out += '0';
        out += number.digits.substr(static_cast<size_t>(std::max(digPos, 0)));
    }
    return out;
}

// An unclosed quote reaches to the end of the pattern, which is why callers clamp the position
// after the closing quote.
size_t QuoteEnd(std::string_view format, size_t from, char quote) {
    const size_t close = format.find(quote, from);
    return close == std::string_view::npos ? format.size() : close;
}

// An 'E' counts as an exponent only when followed by "0", "+0" or "-0"; otherwise it is an
// ordinary letter of the pattern.
bool IsScientificMarker(std::string_view format, size_t next) {
    if (next < format.size() && format[next] == '0') return true;
    return next + 1 < format.size() && (format[next] == '+' || format[next] == '-') && format[next + 1] == '0';
}

// The managed runtime's custom numeric pattern, one section.
std::string FormatCustom(Decimal number, std::string_view format, const NumberCulture& culture) {
    // The pattern is read twice. The first pass counts placeholders and locates the point, commas
    // and percent signs; the value is then scaled and rounded to fit, and the second pass writes
    // it. Until they are converted below, `firstDigit` is the number of placeholders before the
    // first '0' and `lastDigit` the number up to and including the last '0'.
    int digitCount = 0, decimalPos = -1, firstDigit = INT_MAX, lastDigit = 0, scaleAdjust = 0;
    int thousandPos = -1, thousandCount = 0;
    bool thousandSeps = false;
    for (size_t src = 0; src < format.size();) {
        const char ch = format[src++];
        switch (ch) {
            case '#': ++digitCount; break;
            case '0':
                if (firstDigit == INT_MAX) firstDigit = digitCount;
                lastDigit = ++digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // Commas before the first placeholder or after the point have no effect.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        // Commas in a row at one place add up. A comma further on proves that the
                        // earlier one stood between digits, so that one asks for grouping.
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            // Multiplies by 100 by moving the point: 0.25 goes from scale 0 to 2 and prints as 25.
            case '%': scaleAdjust += 2; break;
            case '\'':
            // Quoted text is stepped over so that a '0' or '#' inside it is not counted as a
            // placeholder. The second pass has to skip the same span.
            case '"': src = std::min(QuoteEnd(format, src, ch) + 1, format.size()); break;
            case '\\':
                if (src < format.size()) ++src;
                break;
            case ';': throw std::invalid_argument(kBadFormat);  // sections are not used by the system
            case 'E':
            case 'e':
                if (IsScientificMarker(format, src)) throw std::invalid_argument(kBadFormat);
                break;
            default: break;
        }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
        if (thousandPos == decimalPos) scaleAdjust -= thousandCount * 3;  // "0,." divides by 1000 per comma
        else thousandSeps = true;
    }
    if (!number.digits.empty()) {
        number.scale += scaleAdjust;
        // Keeps as many decimals as there are placeholders after the point. 1234567 with "0,.##K"
        // gets scale 7 - 3 = 4 and keeps 4 + 2 = 6 digits, "123457", which prints as "1234.57K".
        RoundAt(number, number.scale + digitCount - decimalPos);
    }
    // From here both limits are positions relative to the point, where 1 is the units digit and 0
    // the first decimal. "000.0#" gives 3 and -1: zeros are forced from the third integer place
    // down to the first decimal.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    // `digPos` is the position of the next digit to write. `adjust` is how many integer digits
    // exceed the placeholders or, when negative, how many placeholders come before the first
    // digit: 12 in "0000" gives -2.
    int digPos = std::max(number.scale, decimalPos);
    int adjust = number.scale - decimalPos;

    // Digit positions (counted from the point) after which a group separator goes.
    std::vector<int> separators;
    if (thousandSeps) {
        // The integer digits that will really be printed: the number's own, or more when '0'
        // placeholders force leading zeros.
        const int numDigits = std::max(firstDigit, digPos + std::min(adjust, 0));
        for (int position = 3; numDigits > position; position += 3) separators.push_back(position);
    }
    // Digits are written from the left, so the separator furthest from the point is used first.
    int separatorIndex = static_cast<int>(separators.size()) - 1;

    std::string out = number.negative ? culture.negativeSign : "";
    size_t cur = 0;
    const auto& digits = number.digits;
    auto separatorAfterDigit = [&] {
        // Has to run before `digPos` is lowered. In 1234567 the 1 is written at position 7, which
        // matches separator 6, and the 4 at position 4, which matches separator 3.
        if (separatorIndex >= 0 && digPos > 1 && digPos == separators[static_cast<size_t>(separatorIndex)] + 1) {
            out += culture.groupSeparator;
            --separatorIndex;
        }
    };
    bool decimalWritten = false;
    for (size_t src = 0; src < format.size();) {
        const char ch = format[src++];
        // The point triggers this as well, so ".##" still writes the integer part: 12.5 gives
        // "12.5".
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: all of them go before the first placeholder.
            while (adjust > 0) {
                out += cur < digits.size() ? digits[cur++] : '0';
                separatorAfterDigit();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                // A zero char means that this placeholder writes nothing.
                char digit = 0;
                if (adjust < 0) {
                    ++adjust;
                    digit = digPos <= firstDigit ? '0' : 0;
                } else {
                    // Once the digits run out, zeros continue only down to the last '0'
                    // placeholder, so "0.0#" writes 5 as "5.0".
                    digit = cur < digits.size() ? digits[cur++] : digPos > lastDigit ? '0' : 0;
                }
                if (digit != 0) {
                    out += digit;
                    separatorAfterDigit();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The separator is written only if a decimal follows, either a forced zero or a
                // remaining digit. With "0.##" the value 5 stays "5".
                if (lastDigit < 0 || (decimalPos < digitCount && cur < digits.size())) {
                    out += culture.decimalSeparator;
                    decimalWritten = true;
                }
                break;
            case '%': out += culture.percentSymbol; break;
            case ',': break;
            case '\'':
            case '"': {
                const size_t close = QuoteEnd(format, src, ch);
                out += format.substr(src, close - src);
                src = std::min(close + 1, format.size());
                break;
            }
            case '\\':
                if (src < format.size()) out += format[src++];
                break;
            default: out += ch; break;
        }
    }
    return out;
}

struct Standard {
    char letter = 0;
    int precision = -1;  // -1 when not given
};

// "F2" -> {'F', 2}; nullopt for a custom pattern.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty()) return Standard{'G', -1};
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
    // A single letter is taken as a standard format even when it is not a known one, and
    // FormatNumber then throws instead of printing it literally.
    if (format.size() == 1) return Standard{letter, -1};
    if (format.size() > 3) return std::nullopt;
    int precision = 0;
    for (char ch : format.substr(1)) {
        // A letter followed by something other than digits is a custom pattern that happens to
        // start with literal text.
        if (ch < '0' || ch > '9') return std::nullopt;
        precision = precision * 10 + (ch - '0');
    }
    return Standard{letter, precision};
}

std::string FormatNumber(const Decimal& exact, bool isInteger, const Decimal& shortest, int plainDigits,
                         std::string_view format, const NumberCulture& culture) {
    const auto standard = ParseStandard(format);
    if (!standard) return FormatCustom(exact, format, culture);
    const int precision = standard->precision;
    switch (standard->letter) {
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            // A precision such as "G5" leaves the switch and reaches the throw, while "G0" counts
            // as no precision.
            if (precision > 0) break;
            return isInteger ? FormatFixed(exact, 0, false, culture) : FormatGeneral(shortest, plainDigits, culture);
        case 'F':
        // "F0" really means no decimals, so a missing precision has to be -1 and not 0.
        case 'f': return FormatFixed(exact, precision < 0 ? 2 : precision, false, culture);
        case 'N':
        case 'n': return FormatFixed(exact, precision < 0 ? 2 : precision, true, culture);
        case 'D':
        case 'd': {
            if (!isInteger) break;
            std::string digits = FormatFixed(exact, 0, false, culture);
            const bool negative = exact.negative;
            // The sign comes off before padding because the precision counts digits only: -5 with
            // "D3" gives "-005".
            if (negative) digits.erase(0, culture.negativeSign.size());
            if (static_cast<int>(digits.size()) < precision) digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            return (negative ? culture.negativeSign : "") + digits;
        }
        default: break;
    }
    throw std::invalid_argument(kBadFormat);
}

template <typename T>
std::string FormatFloating(T value, int significantDigits, int plainDigits, std::string_view format,
                           const NumberCulture& culture) {
    // Must come before the digit conversion, since to_chars writes NaN and infinity without the
    // exponent that FromScientific looks for.
    if (std::isnan(value)) return culture.nanSymbol;
    if (std::isinf(value)) return value > 0 ? culture.positiveInfinity : culture.negativeInfinity;
    return FormatNumber(FromFloating(value, significantDigits), false, FromFloating(value, 0), plainDigits, format,
                        culture);
}
}  // namespace

std::string Format(int64_t value, std::string_view format, const NumberCulture& culture) {
    const Decimal number = FromInteger(value);
    // An integer's digits are exact, so one Decimal serves as both. The 0 has no effect because
    // integers never reach FormatGeneral.
    return FormatNumber(number, true, number, 0, format, culture);
}

std::string Format(int32_t value, std::string_view format, const NumberCulture& culture) {
    // The cast selects the int64_t overload; without it the function would call itself.
    return Format(static_cast<int64_t>(value), format, culture);
}

std::string Format(double value, std::string_view format, const NumberCulture& culture) {
    return FormatFloating(value, kDoubleDigits, kDoubleDigits, format, culture);
}

std::string Format(float value, std::string_view format, const NumberCulture& culture) {
    return FormatFloating(value, kFloatDigits, kFloatDigits, format, culture);
}

std::string RoundTrip(double value) { return Format(value, "R"); }
// Kept apart from the double version so that the shortest digits are those of a float.
std::string RoundTrip(float value) { return Format(value, "R"); }

std::string PriceText(float price, std::string_view currencySymbol, const NumberCulture& culture) {
    // The general format does not pad decimals, so 4.5 gives "4.5" and 5 gives "5" before the
    // symbol.
    return Format(price, "G", culture) + std::string(currencySymbol);
}

}  // namespace Numbers
}  // namespace Engine
