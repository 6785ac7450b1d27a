/*
 * Computes MD5 and SHA-1 in one call each through a shared libcrypto wrapper, and turns bytes into
 * hexadecimal text. The text overloads hash the string's bytes as they stand.
 */
#include "engine/crypto/Hash.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Engine::Crypto {

namespace {
// N must equal the digest size of `md`: a different reported length throws, as does a failed call,
// so a partly filled array is not returned.
template <size_t N>
std::array<uint8_t, N> Digest(const EVP_MD* md, std::span<const uint8_t> data) {
    std::array<uint8_t, N> out{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &length, md, nullptr) != 1 || length != N)
        throw std::runtime_error("libcrypto digest failed");
    return out;
}
}  // namespace

Md5Digest Md5(std::span<const uint8_t> data) {
    return Digest<16>(EVP_md5(), data);
}
Md5Digest Md5(std::string_view text) {
    return Md5(AsBytes(text));
}
Sha1Digest Sha1(std::span<const uint8_t> data) {
    return Digest<20>(EVP_sha1(), data);
}
Sha1Digest Sha1(std::string_view text) {
    return Sha1(AsBytes(text));
}

std::string ToHex(std::span<const uint8_t> data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (uint8_t b : data) {
        // The high four bits go first, so 0x0a gives "0" and then "a".
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0F]);
    }
    return out;
}

}  // namespace Engine::Crypto
