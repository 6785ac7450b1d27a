/*
 * Small text helpers for the SDK: analytics names, GUIDs, Base64 in two alphabets and a check for
 * the test application. The encoders pass straight to the engine; ToSnakeCase works in steps,
 * raising word starts, dropping whitespace, marking capitals with underscores and lower-casing the
 * result.
 */
#include "sdk/core/utilities/Utils.h"

#include <cstdint>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Guid.h"
#include "engine/loop/Application.h"
#include "engine/text/Text.h"
#include "engine/text/Utf.h"
#include "sdk/core/utilities/GenericUtilities.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

namespace {

bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::optional<std::string> Utils::ToSnakeCase(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Capitalise each blank-separated word (any letter), so word starts become capitals too.
    std::string words;
    words.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // Copies blanks and the bytes after a word's first letter unchanged, so decoding starts
        // only at the first byte of a word. A tab does not end a word: in "blanks\tand" the second
        // a stays small.
        if (text[i] == ' ' || (i > 0 && text[i - 1] != ' ')) {
            words += text[i++];
            continue;
        }
        const auto first = Engine::Text::DecodeUtf8(text, i);
        Engine::Text::AppendUtf8(words, Engine::Text::ToUpper(first.value));
        i += first.length;
    }
    // Only A to Z mark a word boundary; the lower-casing then covers every letter.
    const std::string compact = GenericUtilities::RemoveWhitespace(words);
    std::string marked;
    marked.reserve(compact.size() * 2);
    for (char c : compact) {
        if (IsAsciiUpper(c)) marked += '_';
        marked += c;
    }
    // Drops the underscore put before a leading capital, and just that one: "_Leading" is marked
    // as "__Leading" and keeps one.
    if (!marked.empty() && marked.front() == '_') marked.erase(0, 1);
    return Engine::Text::ToLowerInvariant(marked);
}

std::string Utils::GenerateUUID() { return Engine::Crypto::Guid::NewGuid(); }

std::string Utils::Base64Encode(std::string_view text) { return Engine::Crypto::Base64Encode(text); }

std::optional<std::string> Utils::Base64Decode(std::string_view base64) {
    auto bytes = Engine::Crypto::Base64Decode(base64);
    if (!bytes) return std::nullopt;
    return Engine::Crypto::ToText(*bytes);
}

std::string Utils::EncodeBase64Url(std::string_view text) { return Engine::Crypto::Base64UrlEncode(text); }

std::optional<std::string> Utils::DecodeBase64Url(std::string_view base64Url) {
    auto bytes = Engine::Crypto::Base64UrlDecode(base64Url);
    if (!bytes) return std::nullopt;
    std::string ascii;
    ascii.reserve(bytes->size());
    // "é" is two bytes in UTF-8 and so becomes two question marks.
    for (uint8_t b : *bytes) ascii += b < 0x80 ? static_cast<char>(b) : '?';
    return ascii;
}

bool Utils::IsSDKTest() { return Engine::Application::Identifier() == "com.kelmwick.sdktest"; }

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
