#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace Engine::Crypto {

using Md5Digest = std::array<uint8_t, 16>;
using Sha1Digest = std::array<uint8_t, 20>;

// Digests through libcrypto. MD5 and SHA-1 are kept only where stored data or peers need them
// (cipher keys of old data, tokens); nothing new should rely on them for security.
Md5Digest Md5(std::span<const uint8_t> data);
Md5Digest Md5(std::string_view text);  // of the UTF-8 bytes
Sha1Digest Sha1(std::span<const uint8_t> data);
Sha1Digest Sha1(std::string_view text);

// Lower-case hexadecimal, two digits per byte, no separators.
std::string ToHex(std::span<const uint8_t> data);
inline std::string Sha1Hex(std::string_view text) {
    return ToHex(Sha1(text));
}
inline std::string Md5Hex(std::string_view text) {
    return ToHex(Md5(text));
}

}  // namespace Engine::Crypto
