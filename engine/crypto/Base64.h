#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace Engine::Crypto {

// Standard Base64 with "=" padding.
std::string Base64Encode(std::span<const uint8_t> data);
// The same text appended to `out`, reusing its capacity.
void Base64EncodeTo(std::span<const uint8_t> data, std::string& out);
inline std::string Base64Encode(std::string_view text) {
    return Base64Encode(AsBytes(text));
}
// Empty when the text is not canonical-shaped Base64: a character outside the alphabet (whitespace
// included), a length that is not a multiple of four, or padding anywhere but at the end.
std::optional<Bytes> Base64Decode(std::string_view text);

// URL-safe form: '+' -> '-', '/' -> '_', trailing "=" removed.
std::string Base64UrlEncode(std::span<const uint8_t> data);
inline std::string Base64UrlEncode(std::string_view text) {
    return Base64UrlEncode(AsBytes(text));
}
// Accepts the unpadded form (padding is restored) and the padded form; empty when malformed.
std::optional<Bytes> Base64UrlDecode(std::string_view text);

}  // namespace Engine::Crypto
