#include "engine/crypto/RecordCipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/crypto/SecureRandom.h"

namespace Engine::Crypto {

namespace {
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

Context NewContext(bool encrypt, const RecordCipher::Key& key, const uint8_t* nonce) {
    Context ctx(EVP_CIPHER_CTX_new());
    const auto init = encrypt ? EVP_EncryptInit_ex : EVP_DecryptInit_ex;
    if (!ctx || init(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, RecordCipher::kNonceSize, nullptr) != 1 ||
        init(ctx.get(), nullptr, nullptr, key.data(), nonce) != 1) {
        throw std::runtime_error("libcrypto cannot start AES-256-GCM");
    }
    return ctx;
}

RecordCipher::Key KeyFromSpan(std::span<const uint8_t> key) {
    if (key.size() != RecordCipher::kKeySize) throw std::invalid_argument("RecordCipher needs a 32-byte key");
    RecordCipher::Key out{};
    std::copy(key.begin(), key.end(), out.begin());
    return out;
}
}  // namespace

RecordCipher::RecordCipher(const Key& key) : key_(key) {}
RecordCipher::RecordCipher(std::span<const uint8_t> key) : key_(KeyFromSpan(key)) {}

Bytes RecordCipher::Seal(std::span<const uint8_t> plain, std::span<const uint8_t> associatedData) const {
    Bytes out(kNonceSize + plain.size() + kTagSize);
    SecureRandom::Fill(std::span<uint8_t>(out.data(), kNonceSize));
    Context ctx = NewContext(true, key_, out.data());
    int written = 0;
    if (!associatedData.empty() && EVP_EncryptUpdate(ctx.get(), nullptr, &written, associatedData.data(),
                                                     CheckedLength(associatedData.size())) != 1)
        throw std::runtime_error("AES-256-GCM seal failed");
    uint8_t* body = out.data() + kNonceSize;
    if (EVP_EncryptUpdate(ctx.get(), body, &written, plain.data(), CheckedLength(plain.size())) != 1)
        throw std::runtime_error("AES-256-GCM seal failed");
    int final = 0;
    if (EVP_EncryptFinal_ex(ctx.get(), body + written, &final) != 1 ||
        static_cast<size_t>(written + final) != plain.size() ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, body + plain.size()) != 1)
        throw std::runtime_error("AES-256-GCM seal failed");
    return out;
}

std::optional<Bytes> RecordCipher::Open(std::span<const uint8_t> sealed,
                                        std::span<const uint8_t> associatedData) const {
    if (sealed.size() < kOverhead) return std::nullopt;
    const size_t bodySize = sealed.size() - kOverhead;
    Context ctx = NewContext(false, key_, sealed.data());
    int written = 0;
    if (!associatedData.empty() && EVP_DecryptUpdate(ctx.get(), nullptr, &written, associatedData.data(),
                                                     CheckedLength(associatedData.size())) != 1)
        return std::nullopt;
    Bytes plain(bodySize);
    if (EVP_DecryptUpdate(ctx.get(), plain.data(), &written, sealed.data() + kNonceSize,
                          CheckedLength(bodySize)) != 1)
        return std::nullopt;
    // The tag is copied out because the control call takes a non-const buffer.
    std::array<uint8_t, kTagSize> tag{};
    std::copy_n(sealed.data() + kNonceSize + bodySize, kTagSize, tag.begin());
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1) return std::nullopt;
    int final = 0;
    if (EVP_DecryptFinal_ex(ctx.get(), plain.data() + written, &final) != 1) return std::nullopt;
    return plain;
}

}  // namespace Engine::Crypto
