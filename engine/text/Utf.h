#pragma once

// UTF-8 text measured and cut the way the managed strings the design was written against count it:
// in UTF-16 code units (a character outside the basic plane counts 2). Invalid UTF-8 counts as one
// replacement character per maximal invalid subpart, as the runtime decodes bytes. A cut through the
// middle of a surrogate pair yields U+FFFD for the half that cannot stand alone.

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Text {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

struct DecodedCodePoint {
    char32_t value;
    size_t length;  // bytes consumed (at least 1)
};

// The code point starting at byte `offset` (which must be < text.size()).
DecodedCodePoint DecodeUtf8(std::string_view text, size_t offset) noexcept;
void AppendUtf8(std::string& out, char32_t codePoint);

size_t Utf16Length(std::string_view text) noexcept;

// The longest start of `text` of at most `maxBytes` bytes that cuts no UTF-8 sequence apart.
std::string_view Utf8Prefix(std::string_view text, size_t maxBytes) noexcept;

// Characters [start, start + count) in UTF-16 units; count npos takes the rest. Raises
// std::out_of_range when start or start + count lies beyond the text's UTF-16 length.
std::string Utf16Substring(std::string_view text, size_t start, size_t count = std::string_view::npos);

// UTF-16 index of the first occurrence of `value` (ordinal), or -1.
std::ptrdiff_t Utf16IndexOf(std::string_view text, std::string_view value) noexcept;

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

}  // namespace Engine::Text
