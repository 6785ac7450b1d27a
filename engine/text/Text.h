#pragma once

// Small UTF-8 string helpers. Comparisons are ordinal; "IgnoreCase" compares after the simple
// upper-case mapping of each character (Latin, Greek, Cyrillic), as ordinal-ignore-case did.

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Text {

// Simple one-to-one case mapping: ASCII, Latin-1, Latin Extended-A, Vietnamese, Greek and Cyrillic.
// Other characters map to themselves.
char32_t ToUpper(char32_t c) noexcept;
char32_t ToLower(char32_t c) noexcept;

// Culture-invariant casing of the whole text.
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);
// Casing in a language (a code such as "tr" or "en-US"): Turkish and Azerbaijani dot their i.
std::string ToUpper(std::string_view text, std::string_view languageCode);
std::string ToLower(std::string_view text, std::string_view languageCode);
// ASCII letters only (keys, hexadecimal, protocol words); other bytes unchanged.
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b) noexcept;
// <0, 0 or >0, by code point after upper-casing.
int CompareIgnoreCase(std::string_view a, std::string_view b) noexcept;
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) noexcept;
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) noexcept;

// White space as the runtime's Trim knows it (ASCII controls, no-break and typographic spaces...).
bool IsWhiteSpace(char32_t c) noexcept;
std::string_view Trim(std::string_view text) noexcept;
std::string_view TrimStart(std::string_view text) noexcept;
std::string_view TrimEnd(std::string_view text) noexcept;

// Every part between separators, empty parts included unless asked; an empty separator raises
// std::invalid_argument.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool removeEmpty = false);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

// Every occurrence, left to right, without rescanning the replacement; an empty `from` raises
// std::invalid_argument.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Engine::Text
