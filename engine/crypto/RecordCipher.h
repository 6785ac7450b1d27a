#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/SecureRandom.h"

struct evp_cipher_ctx_st;

namespace Engine::Crypto {

// Authenticated encryption of small records: AES-256-GCM with a fresh random 12-byte nonce per seal
// (taken from a block of the secure generator, refilled as it runs out).
// Sealed form: nonce (12) | cipher text (same length as the plain text) | tag (16).
// The associated data (for example the record's key) is authenticated but not stored: opening with
// other associated data fails, so a record cannot be moved under another key unnoticed.
//
// Thread-safe; not copyable (it keeps its keyed cipher contexts, so a seal does not expand the key again).
class RecordCipher {
public:
    static constexpr size_t kKeySize = 32;
    static constexpr size_t kNonceSize = 12;
    static constexpr size_t kTagSize = 16;
    static constexpr size_t kOverhead = kNonceSize + kTagSize;
    using Key = std::array<uint8_t, kKeySize>;

    explicit RecordCipher(const Key& key);
    // Throws std::invalid_argument unless the key is exactly 32 bytes.
    explicit RecordCipher(std::span<const uint8_t> key);
    ~RecordCipher();
    RecordCipher(const RecordCipher&) = delete;
    RecordCipher& operator=(const RecordCipher&) = delete;

    Bytes Seal(std::span<const uint8_t> plain, std::span<const uint8_t> associatedData = {}) const;
    // Seal, appending the sealed form to `out` (after a caller's own header, say).
    void SealAppend(std::span<const uint8_t> plain, std::span<const uint8_t> associatedData, Bytes& out) const;
    // Empty when the record is truncated, tampered with, or sealed under another key or other
    // associated data.
    std::optional<Bytes> Open(std::span<const uint8_t> sealed,
                              std::span<const uint8_t> associatedData = {}) const;

private:
    struct ContextDeleter {
        void operator()(evp_cipher_ctx_st* context) const;
    };
    using Context = std::unique_ptr<evp_cipher_ctx_st, ContextDeleter>;

    mutable std::mutex mutex_;
    mutable SecureRandomBlock nonces_;
    Context sealer_;
    Context opener_;
};

}  // namespace Engine::Crypto
