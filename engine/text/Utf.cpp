/*
 * Converts between UTF-8, code points and UTF-16, and measures and cuts UTF-8 text in UTF-16
 * units. DecodeUtf8 is the base: the length, substring and ToUtf16 loops call it at an offset and
 * advance by the length it returns, which is at least 1, so broken input cannot stall them.
 * AppendUtf8 is the matching encoder, used by Utf16Substring and FromUtf16. The functions keep no
 * state between calls.
 */
#include "engine/text/Utf.h"

#include <stdexcept>

namespace Engine::Text {

DecodedCodePoint DecodeUtf8(std::string_view text, size_t offset) noexcept {
    // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and fail
    // the range checks.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    char32_t value = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // The lead byte fixes the length and supplies the top bits. C0 and C1 are left out because
    // they could only start overlong forms of ASCII; they end in the last branch with stray
    // continuation bytes and F5 to FF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07;
        // A second byte below 0x90 would encode a value under 0x10000, which fits in three bytes.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return {ReplacementCharacter, 1};
    }
    // An invalid sequence is replaced as a whole up to the byte that breaks it (its maximal subpart),
    // as the runtime's decoder does.
    for (size_t k = 1; k < length; ++k) {
        if (offset + k >= text.size()) return {ReplacementCharacter, k};
        const unsigned char next = byte(offset + k);
        const bool inRange = k == 1 ? (next >= low && next <= high) : (next >= 0x80 && next <= 0xBF);
        // The offending byte is not consumed, so the next call decodes it afresh: E2 82 'a' gives
        // U+FFFD of length 2, then 'a'.
        if (!inRange) return {ReplacementCharacter, k};
        // Each continuation byte adds six bits. For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    return {value, length};
}

std::string_view Utf8Prefix(std::string_view text, size_t maxBytes) noexcept {
    if (text.size() <= maxBytes) return text;
    // text[cut] is the first byte left out, and it exists because the text is longer than
    // maxBytes. If it is a continuation byte, the cut falls inside a sequence.
    size_t cut = maxBytes;
    // Step back over continuation bytes (at most three) to the start of the sequence being cut.
    for (int k = 0; k < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++k) --cut;
    return text.substr(0, cut);
}

void AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past the Unicode range have no UTF-8 form; replacing them keeps what
    // is appended valid. FromUtf16 relies on this for lone surrogates.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = ReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // For U+00E9, the top bits give C0 | 3 = C3 and the low six give 80 | 29 = A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace {
size_t UnitsOf(char32_t c) noexcept {
    return c >= 0x10000 ? 2 : 1;
}
}  // namespace

size_t Utf16Length(std::string_view text) noexcept {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const auto d = DecodeUtf8(text, i);
        units += UnitsOf(d.value);
        i += d.length;
    }
    return units;
}

std::string Utf16Substring(std::string_view text, size_t start, size_t count) {
    const size_t total = Utf16Length(text);
    if (start > total) throw std::out_of_range("startIndex cannot be larger than length of string.");
    // Must come before the range check, which would reject npos.
    if (count == std::string_view::npos) count = total - start;
    // Compared by subtraction because start + count could overflow for a large count; start <=
    // total is already known here.
    if (count > total - start)
        throw std::out_of_range("Index and length must refer to a location within the string.");
    const size_t end = start + count;
    std::string out;
    size_t unit = 0;
    for (size_t i = 0; i < text.size() && unit < end;) {
        const auto d = DecodeUtf8(text, i);
        const size_t units = UnitsOf(d.value);
        // A character wholly inside the range is copied, one that straddles an edge leaves U+FFFD.
        // With the range [1, 3) and a pair at units 2 and 3, unit + units is 4, past end, so only
        // the replacement is written.
        if (unit >= start && unit + units <= end) {
            // Broken bytes also decode to this value, so it is encoded anew rather than copied;
            // otherwise the invalid bytes would reach the result.
            if (d.value == ReplacementCharacter)
                AppendUtf8(out, ReplacementCharacter);
            else
                out.append(text.substr(i, d.length));
        } else if (unit + units > start && unit < end) {
            AppendUtf8(out, ReplacementCharacter);  // one half of a surrogate pair
        }
        unit += units;
        i += d.length;
    }
    return out;
}

std::ptrdiff_t Utf16IndexOf(std::string_view text, std::string_view value) noexcept {
    // A byte search is enough for valid UTF-8, since a lead byte cannot be mistaken for a
    // continuation byte and a match starts on a character. An empty value is found at 0.
    const size_t byte = text.find(value);
    if (byte == std::string_view::npos) return -1;
    return static_cast<std::ptrdiff_t>(Utf16Length(text.substr(0, byte)));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for the whole result: a sequence of one to three bytes gives one unit, one of four
    // bytes gives two.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto d = DecodeUtf8(text, i);
        if (d.value >= 0x10000) {
            // The 20 bits left after the subtraction are split in halves. U+1F600 leaves 0xF600,
            // giving D800 + 3D = D83D and DC00 + 200 = DE00.
            const char32_t v = d.value - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(d.value);
        }
        i += d.length;
    }
    return out;
}

std::string FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // Skips the low half, which the pair has already used; otherwise it would be appended
            // again as a lone surrogate.
            ++i;
        } else {
            AppendUtf8(out, u);  // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

}  // namespace Engine::Text
