/*
 * Seals and opens records with AES-256-GCM on two long-lived libcrypto contexts, one per
 * direction, both keyed in the constructor. A seal or open sets a nonce, feeds the associated
 * data, then the body, and finishes with the tag; libcrypto needs that order. One mutex covers
 * both contexts and the nonce source, so operations on the same cipher run one at a time.
 */
#include "engine/crypto/RecordCipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace Engine::Crypto {

namespace {
using Init = int (*)(EVP_CIPHER_CTX*, const EVP_CIPHER*, ENGINE*, const unsigned char*, const unsigned char*);

// A context keyed once; each seal or open then only sets its nonce, which restarts the cipher state.
EVP_CIPHER_CTX* NewKeyedContext(Init init, const RecordCipher::Key& key) {
    // The cipher is chosen first, then the nonce length, and the key last, because the length
    // setting needs a chosen cipher. Freeing a null context does nothing, so one failure path
    // serves all four steps.
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx || init(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, RecordCipher::kNonceSize, nullptr) != 1 ||
        init(ctx, nullptr, nullptr, key.data(), nullptr) != 1) {
        EVP_CIPHER_CTX_free(ctx);
        throw std::runtime_error("libcrypto cannot start AES-256-GCM");
    }
    return ctx;
}

// Runs before the delegated constructor, so a key of the wrong length throws before a context
// exists.
RecordCipher::Key KeyFromSpan(std::span<const uint8_t> key) {
    if (key.size() != RecordCipher::kKeySize) throw std::invalid_argument("RecordCipher needs a 32-byte key");
    RecordCipher::Key out{};
    std::copy(key.begin(), key.end(), out.begin());
    return out;
}
}  // namespace

void RecordCipher::ContextDeleter::operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }

RecordCipher::RecordCipher(const Key& key)
    : sealer_(NewKeyedContext(EVP_EncryptInit_ex, key)), opener_(NewKeyedContext(EVP_DecryptInit_ex, key)) {}
RecordCipher::RecordCipher(std::span<const uint8_t> key) : RecordCipher(KeyFromSpan(key)) {}
RecordCipher::~RecordCipher() = default;

Bytes RecordCipher::Seal(std::span<const uint8_t> plain, std::span<const uint8_t> associatedData) const {
    Bytes out;
    SealAppend(plain, associatedData, out);
    return out;
}

void RecordCipher::SealAppend(std::span<const uint8_t> plain, std::span<const uint8_t> associatedData,
                              Bytes& out) const {
    // For a 5-byte record and an empty `out`, the buffer grows to 12 + 5 + 16 = 33 bytes: nonce at
    // 0, body at 12, tag at 17.
    const size_t start = out.size();
    out.resize(start + kNonceSize + plain.size() + kTagSize);
    // Taken only after the resize, which may move the buffer.
    uint8_t* nonce = out.data() + start;
    // Held to the end, because the calls below build up state in the shared context and another
    // seal between them would mix two records.
    std::lock_guard lock(mutex_);
    nonces_.Fill(std::span<uint8_t>(nonce, kNonceSize));
    EVP_CIPHER_CTX* ctx = sealer_.get();
    // The null cipher and key keep those already set, so only the nonce changes. Reusing a nonce
    // under the same key would break GCM's protection, hence the fresh fill above.
    if (EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, nonce) != 1)
        throw std::runtime_error("libcrypto cannot start AES-256-GCM");
    int written = 0;
    // A null output buffer tells libcrypto that the input is associated data: it counts towards
    // the tag but yields no bytes.
    if (!associatedData.empty() && EVP_EncryptUpdate(ctx, nullptr, &written, associatedData.data(),
                                                     CheckedLength(associatedData.size())) != 1)
        throw std::runtime_error("AES-256-GCM seal failed");
    uint8_t* body = nonce + kNonceSize;
    if (EVP_EncryptUpdate(ctx, body, &written, plain.data(), CheckedLength(plain.size())) != 1)
        throw std::runtime_error("AES-256-GCM seal failed");
    int final = 0;
    // GCM adds no padding, so the output must be exactly as long as the plain text. The tag can be
    // read only after the final call.
    if (EVP_EncryptFinal_ex(ctx, body + written, &final) != 1 ||
        static_cast<size_t>(written + final) != plain.size() ||
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, body + plain.size()) != 1)
        throw std::runtime_error("AES-256-GCM seal failed");
}

std::optional<Bytes> RecordCipher::Open(std::span<const uint8_t> sealed,
                                        std::span<const uint8_t> associatedData) const {
    // Also keeps the subtraction below from wrapping round. Exactly 28 bytes is valid and holds an
    // empty record.
    if (sealed.size() < kOverhead) return std::nullopt;
    const size_t bodySize = sealed.size() - kOverhead;
    std::lock_guard lock(mutex_);
    EVP_CIPHER_CTX* ctx = opener_.get();
    if (EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, sealed.data()) != 1)
        throw std::runtime_error("libcrypto cannot start AES-256-GCM");
    int written = 0;
    if (!associatedData.empty() && EVP_DecryptUpdate(ctx, nullptr, &written, associatedData.data(),
                                                     CheckedLength(associatedData.size())) != 1)
        return std::nullopt;
    // These bytes are unverified until the final call has checked the tag, so each failure before
    // that returns empty and discards them.
    Bytes plain(bodySize);
    if (EVP_DecryptUpdate(ctx, plain.data(), &written, sealed.data() + kNonceSize,
                          CheckedLength(bodySize)) != 1)
        return std::nullopt;
    // The tag is copied out because the control call takes a non-const buffer.
    std::array<uint8_t, kTagSize> tag{};
    std::copy_n(sealed.data() + kNonceSize + bodySize, kTagSize, tag.begin());
    // The expected tag must be set before the final call, which compares it with the computed one.
    if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1) return std::nullopt;
    int final = 0;
    if (EVP_DecryptFinal_ex(ctx, plain.data() + written, &final) != 1) return std::nullopt;
    return plain;
}

}  // namespace Engine::Crypto
