/*
 * Builds GUID text from 16 secure random bytes and checks the shape of GUID text from any source.
 * Both sides share one layout, with hyphens at fixed positions among the hexadecimal digits.
 */
#include "engine/crypto/Guid.h"

#include <algorithm>
#include <array>

#include "engine/crypto/Hash.h"
#include "engine/crypto/SecureRandom.h"

namespace Engine::Crypto {

namespace {
// Each position counts the hyphens before it: 8, then 8 + 1 + 4 = 13, and so on.
constexpr std::array<size_t, 4> kHyphens = {8, 13, 18, 23};

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
}  // namespace

std::string Guid::NewGuid() {
    std::array<uint8_t, 16> bytes{};
    SecureRandom::Fill(bytes);
    // Byte 6 supplies the third group's first digit: 0xA7 becomes 0x47, keeping its low four bits.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Only the top two bits are forced to 10, so 0xFF becomes 0xBF and the fourth group starts
    // with 8, 9, a or b.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    const std::string hex = ToHex(bytes);
    return hex.substr(0, 8) + '-' + hex.substr(8, 4) + '-' + hex.substr(12, 4) + '-' + hex.substr(16, 4) +
           '-' + hex.substr(20);
}

bool Guid::IsValid(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool hyphenPlace = std::find(kHyphens.begin(), kHyphens.end(), i) != kHyphens.end();
        if (hyphenPlace ? text[i] != '-' : !IsHexDigit(text[i])) return false;
    }
    return true;
}

}  // namespace Engine::Crypto
