/*
 * Text helpers for UTF-8, working on code points where case or white space matters and on bytes
 * where it does not. Case mapping is one code point to one, built from fixed ranges; MapText
 * applies it to whole strings, and the comparisons upper-case both sides with it. Only the
 * overloads with a language code treat Turkish and Azerbaijani apart.
 */
#include "engine/text/Text.h"

#include <stdexcept>

#include "engine/text/Utf.h"

namespace Engine::Text {

namespace {

// Pairs laid out upper, lower, upper, lower... from `first` to `last` (inclusive).
bool InAlternatingRange(char32_t c, char32_t first, char32_t last) noexcept {
    return c >= first && c <= last;
}

// An odd distance from `first` means lower case, so ranges may start on an even or an odd code:
// 0x0101 gives 0x0100, and 0x013A gives 0x0139.
char32_t UpperOfAlternating(char32_t c, char32_t first) noexcept {
    return ((c - first) % 2 == 1) ? c - 1 : c;
}
char32_t LowerOfAlternating(char32_t c, char32_t first) noexcept {
    return ((c - first) % 2 == 0) ? c + 1 : c;
}

struct AlternatingRange {
    char32_t first, last;  // `first` is an upper-case letter
};

// Split wherever the upper-lower rhythm breaks. Of the codes left out, 0x0130, 0x0131 and 0x0178
// have their own lines in ToUpper or ToLower.
constexpr AlternatingRange alternating[] = {
    {0x0100, 0x012F}, {0x0132, 0x0137}, {0x0139, 0x0148}, {0x014A, 0x0177}, {0x0179, 0x017E},
    {0x0460, 0x0481}, {0x048A, 0x04BF}, {0x04D0, 0x04FF}, {0x1EA0, 0x1EFF},
};

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    // An upper bound, since a code point takes at least one byte.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto d = DecodeUtf8(text, i);
        out.push_back(d.value);
        // The loops here move on by this length, so it must not be 0, even for malformed bytes.
        i += d.length;
    }
    return out;
}

template <class Map>
std::string MapText(std::string_view text, Map map) {
    std::string out;
    // Only a first guess: a mapping can change the byte length, as 0x0131 (two bytes) becomes 'I'
    // (one).
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {  // the common case, without decoding
            AppendUtf8(out, map(byte));
            ++i;
            continue;
        }
        const auto d = DecodeUtf8(text, i);
        AppendUtf8(out, map(d.value));
        i += d.length;
    }
    return out;
}

// Looks only at the part before the first '-' or '_', so "tr-TR" counts as "tr"; a code with
// neither is taken whole.
bool IsTurkic(std::string_view languageCode) noexcept {
    const auto language = languageCode.substr(0, languageCode.find_first_of("-_"));
    return EqualsIgnoreCase(language, "tr") || EqualsIgnoreCase(language, "az");
}

}  // namespace

// Letters outside the ranges below come back unchanged, and so does 0x00DF, whose full upper case
// is two letters.
char32_t ToUpper(char32_t c) noexcept {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
    // The micro sign shares its capital with the Greek mu 0x03BC, so the two compare equal when
    // case is ignored.
    if (c == 0x00B5) return 0x039C;
    if (c == 0x00FF) return 0x0178;
    // Skips the division sign 0x00F7, which sits among the letters.
    if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return c - 0x20;
    if (c == 0x0131) return 'I';
    if (c == 0x017F) return 'S';
    for (const auto& r : alternating)
        if (InAlternatingRange(c, r.first, r.last)) return UpperOfAlternating(c, r.first);
    if (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2) return c - 0x20;
    // The final sigma cannot use the offset above, as 0x03A2 is no letter. It shares 0x03A3 with
    // the ordinary sigma, so lower-casing again gives 0x03C3.
    if (c == 0x03C2) return 0x03A3;
    if (c == 0x03AC) return 0x0386;
    // The accented Greek letters lie at other distances: 0x03AD - 0x25 is 0x0388, and 0x03CD -
    // 0x3F below is 0x038E.
    if (c >= 0x03AD && c <= 0x03AF) return c - 0x25;
    if (c == 0x03CC) return 0x038C;
    if (c >= 0x03CD && c <= 0x03CE) return c - 0x3F;
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
    return c;
}

// Not an exact inverse of ToUpper: 0x0130 becomes 'i', whose upper case is plain 'I'.
char32_t ToLower(char32_t c) noexcept {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    if (c == 0x0178) return 0x00FF;
    if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return c + 0x20;
    if (c == 0x0130) return 'i';
    for (const auto& r : alternating)
        if (InAlternatingRange(c, r.first, r.last)) return LowerOfAlternating(c, r.first);
    if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) return c + 0x20;
    if (c == 0x0386) return 0x03AC;
    if (c >= 0x0388 && c <= 0x038A) return c + 0x25;
    if (c == 0x038C) return 0x03CC;
    if (c >= 0x038E && c <= 0x038F) return c + 0x3F;
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
    return c;
}

std::string ToUpperInvariant(std::string_view text) {
    return MapText(text, [](char32_t c) { return ToUpper(c); });
}

std::string ToLowerInvariant(std::string_view text) {
    return MapText(text, [](char32_t c) { return ToLower(c); });
}

std::string ToUpper(std::string_view text, std::string_view languageCode) {
    if (!IsTurkic(languageCode)) return ToUpperInvariant(text);
    // Only the dotted 'i' needs a case of its own; ToUpper already turns the dotless 0x0131 into
    // 'I'.
    return MapText(text, [](char32_t c) -> char32_t { return c == 'i' ? 0x0130 : ToUpper(c); });
}

std::string ToLower(std::string_view text, std::string_view languageCode) {
    if (!IsTurkic(languageCode)) return ToLowerInvariant(text);
    return MapText(text, [](char32_t c) -> char32_t { return c == 'I' ? 0x0131 : ToLower(c); });
}

// Works on bytes: those of a multi-byte UTF-8 character are 0x80 or more, so they pass unchanged.
std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Orders by upper-cased code point, so "a" comes before "_" (0x41 against 0x5F). If one text runs
// out first, it is the smaller.
int CompareIgnoreCase(std::string_view a, std::string_view b) noexcept {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const auto x = DecodeUtf8(a, i);
        const auto y = DecodeUtf8(b, j);
        const char32_t ux = ToUpper(x.value), uy = ToUpper(y.value);
        if (ux != uy) return ux < uy ? -1 : 1;
        // Each side has its own index, because equal characters can differ in byte length: 's'
        // takes one byte and 0x017F two, yet both become 'S'.
        i += x.length;
        j += y.length;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) noexcept {
    return CompareIgnoreCase(a, b) == 0;
}

// An empty prefix matches every text.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) noexcept {
    size_t i = 0, j = 0;
    while (j < prefix.size()) {
        if (i >= text.size()) return false;
        const auto x = DecodeUtf8(text, i);
        const auto y = DecodeUtf8(prefix, j);
        if (ToUpper(x.value) != ToUpper(y.value)) return false;
        i += x.length;
        j += y.length;
    }
    return true;
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) noexcept {
    const auto t = Decode(text);
    const auto s = Decode(suffix);
    // Also keeps the subtraction below from wrapping around.
    if (s.size() > t.size()) return false;
    for (size_t k = 0; k < s.size(); ++k)
        if (ToUpper(t[t.size() - s.size() + k]) != ToUpper(s[k])) return false;
    return true;
}

bool IsWhiteSpace(char32_t c) noexcept {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// The trimmed result is a view into `text`, so the caller must keep that storage alive.
std::string_view TrimStart(std::string_view text) noexcept {
    size_t i = 0;
    while (i < text.size()) {
        const auto d = DecodeUtf8(text, i);
        if (!IsWhiteSpace(d.value)) break;
        i += d.length;
    }
    return text.substr(i);
}

// Walks forward, since characters vary in length, and remembers where the last non-white one
// ended. For "a b  " the end moves to 1, then to 3.
std::string_view TrimEnd(std::string_view text) noexcept {
    size_t end = 0;  // byte just past the last non-white character
    for (size_t i = 0; i < text.size();) {
        const auto d = DecodeUtf8(text, i);
        i += d.length;
        if (!IsWhiteSpace(d.value)) end = i;
    }
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text) noexcept {
    return TrimEnd(TrimStart(text));
}

// "a,,b" gives "a", "" and "b", or just "a" and "b" with removeEmpty. An empty text gives one
// empty part, or none with removeEmpty.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool removeEmpty) {
    // An empty separator would be found at 0 each time, and the loop would never advance.
    if (separator.empty()) throw std::invalid_argument("The separator cannot be empty.");
    std::vector<std::string> parts;
    while (true) {
        const size_t at = text.find(separator);
        const auto part = text.substr(0, at);
        if (!removeEmpty || !part.empty()) parts.emplace_back(part);
        // Tested after the part is added, so the text behind the last separator is kept.
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + separator.size());
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

// Replaces from left to right and never searches what it inserted: in "aaa", replacing "aa" with
// "b" gives "ba".
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) throw std::invalid_argument("String cannot be of zero length.");
    std::string out;
    out.reserve(text.size());
    while (true) {
        const size_t at = text.find(from);
        out.append(text.substr(0, at));
        if (at == std::string_view::npos) break;
        out.append(to);
        text.remove_prefix(at + from.size());
    }
    return out;
}

}  // namespace Engine::Text
