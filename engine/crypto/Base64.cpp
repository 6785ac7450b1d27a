/*
 * Converts bytes to and from Base64 with libcrypto's block functions, and layers the URL-safe form
 * on top by swapping characters and padding. Encoding ends in Base64EncodeTo, while decoding ends
 * in Base64Decode, which checks the text's shape before libcrypto sees it.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Engine::Crypto {

namespace {
bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
}  // namespace

std::string Base64Encode(std::span<const uint8_t> data) {
    std::string out;
    Base64EncodeTo(data, out);
    return out;
}

void Base64EncodeTo(std::span<const uint8_t> data, std::string& out) {
    if (data.empty()) return;
    // Remembers where the new text begins, since `out` may already hold some. Five input bytes
    // need 4 * ((5 + 2) / 3) = 8 characters.
    const size_t start = out.size();
    // EVP_EncodeBlock also writes a terminating zero.
    out.resize(start + 4 * ((data.size() + 2) / 3) + 1);
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + start), data.data(),
                                        CheckedLength(data.size()));
    out.resize(start + static_cast<size_t>(written));
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return Bytes{};
    size_t padding = 0;
    // The size is at least four here, so looking at the second-last character is in range. "Zm8="
    // gives 1 and "Zg==" gives 2; a third "=" stays in the body and fails the alphabet check.
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::string_view body = text.substr(0, text.size() - padding);
    if (!std::all_of(body.begin(), body.end(), IsAlphabet)) return std::nullopt;
    // EVP_DecodeBlock tolerates surrounding blanks and counts padding as zero bytes; the checks
    // above rule out the first, the padding count corrects the second.
    Bytes out(3 * (text.size() / 4));
    const int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        CheckedLength(text.size()));
    if (written < 0 || static_cast<size_t>(written) != out.size()) return std::nullopt;
    // "Zg==" decodes to three bytes, and dropping two leaves just "f".
    out.resize(out.size() - padding);
    return out;
}

std::string Base64UrlEncode(std::span<const uint8_t> data) {
    std::string text = Base64Encode(data);
    while (!text.empty() && text.back() == '=') text.pop_back();
    std::replace(text.begin(), text.end(), '+', '-');
    std::replace(text.begin(), text.end(), '/', '_');
    return text;
}

std::optional<Bytes> Base64UrlDecode(std::string_view text) {
    std::string standard(text);
    // Must come before the replacements, after which a "+" or "/" in the input would look like a
    // translated "-" or "_".
    if (standard.find_first_of("+/") != std::string::npos) return std::nullopt;
    std::replace(standard.begin(), standard.end(), '-', '+');
    std::replace(standard.begin(), standard.end(), '_', '/');
    // One leftover character carries six bits, too few for a byte. Two leftovers get "==" and
    // three get "="; text that is already padded has no remainder and passes unchanged.
    if (standard.size() % 4 == 1) return std::nullopt;
    if (standard.size() % 4 != 0) standard.append(4 - standard.size() % 4, '=');
    return Base64Decode(standard);
}

}  // namespace Engine::Crypto
