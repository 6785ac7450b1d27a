#include "sdk/core/utilities/Utils.h"

#include <cstdint>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Guid.h"
#include "engine/loop/Application.h"
#include "sdk/core/utilities/GenericUtilities.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

namespace {

bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }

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
    const std::string compact = GenericUtilities::RemoveWhitespace(words);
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
