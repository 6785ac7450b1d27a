/*
 * Gives the crypto code its byte buffer type, conversions between text and bytes, and a guard for
 * lengths handed to libcrypto.
 */
#pragma once

#include <climits>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Crypto {

using Bytes = std::vector<uint8_t>;

// The span borrows the text's memory, so the text must outlive it; ToBytes makes a copy instead.
inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}
inline std::string ToText(std::span<const uint8_t> bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// libcrypto takes int lengths; larger inputs are refused rather than truncated.
inline int CheckedLength(size_t size) {
    // With this limit, the Base64 length of the largest input, about 4/3 of its size, still fits
    // in an int.
    if (size > static_cast<size_t>(INT_MAX / 2)) throw std::length_error("input too large for libcrypto");
    return static_cast<int>(size);
}

}  // namespace Engine::Crypto
