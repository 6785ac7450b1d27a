#include "sdk/core/utilities/Utils.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Guid.h"
#include "engine/loop/Application.h"
#include "engine/platform/Platform.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

namespace {

bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }

// Length of the UTF-8 sequence starting with this byte (1 for a stray continuation byte).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    return 1;
}

// The regular-expression class "\s": ASCII blanks and the Unicode separators.
bool IsWhitespaceSequence(std::string_view text, size_t at, size_t length) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    if (length == 1) {
        const char c = text[at];
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }
    if (length == 2) return byte(0) == 0xC2 && (byte(1) == 0x85 || byte(1) == 0xA0);
    if (length != 3) return false;
    const uint32_t code = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    return code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 || code == 0x2029 ||
           code == 0x202F || code == 0x205F || code == 0x3000;
}

std::string RemoveWhitespace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        if (!IsWhitespaceSequence(text, i, length)) out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace

std::optional<std::string> Utils::ToSnakeCase(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Capitalise each blank-separated word, so word starts become capitals too.
    std::string words(text);
    bool wordStart = true;
    for (char& c : words) {
        if (c == ' ') {
            wordStart = true;
            continue;
        }
        if (wordStart && IsAsciiLower(c)) c = static_cast<char>(c - 'a' + 'A');
        wordStart = false;
    }
    const std::string compact = RemoveWhitespace(words);
    std::string snake;
    snake.reserve(compact.size() * 2);
    for (char c : compact) {
        if (IsAsciiUpper(c)) {
            snake += '_';
            snake += static_cast<char>(c - 'A' + 'a');
        } else {
            snake += c;
        }
    }
    if (!snake.empty() && snake.front() == '_') snake.erase(0, 1);
    return snake;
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
    for (uint8_t b : *bytes) ascii += b < 0x80 ? static_cast<char>(b) : '?';
    return ascii;
}

bool Utils::IsSDKTest() { return Engine::Application::Identifier() == "com.kelmwick.sdktest"; }

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
