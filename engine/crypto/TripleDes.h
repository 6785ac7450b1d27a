#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/crypto/Bytes.h"

struct evp_cipher_ctx_st;

namespace Engine::Crypto {

// Two-key Triple-DES (EDE, K1 K2 K1) in ECB mode with PKCS#7 padding, through libcrypto's
// "DES-EDE-ECB". Kept only because stored files and the obfuscated texts of old versions use it:
// it is neither confidential by today's standards nor authenticated. New data uses RecordCipher.
class TripleDes {
public:
    using Key = std::array<uint8_t, 16>;

    // The key of the pass-phrase cipher: the MD5 digest of the pass phrase's UTF-8 bytes.
    static Key KeyFromPassPhrase(std::string_view passPhrase);

    static Bytes EncryptEcb(const Key& key, std::span<const uint8_t> plain);
    // Empty when the length is not a whole number of 8-byte blocks or the padding is wrong
    // (which is what a wrong key usually gives).
    static std::optional<Bytes> DecryptEcb(const Key& key, std::span<const uint8_t> cipher);

    // Throws std::runtime_error when libcrypto cannot provide the cipher at all.
    static void EnsureAvailable();
};

// The encrypting half of TripleDes for many texts under one key: the context and its key schedule
// are set up once, and the output buffer is the caller's, so repeated calls allocate nothing once
// the buffer has grown. Not thread-safe: one user at a time.
class TripleDesEcbEncryptor {
public:
    // Throws std::runtime_error when libcrypto cannot provide or start the cipher.
    explicit TripleDesEcbEncryptor(const TripleDes::Key& key);

    // Replaces `out` with the padded cipher text of `plain`.
    void Encrypt(std::span<const uint8_t> plain, Bytes& out);

private:
    struct ContextDeleter {
        void operator()(evp_cipher_ctx_st* context) const;
    };
    std::unique_ptr<evp_cipher_ctx_st, ContextDeleter> context_;
};

}  // namespace Engine::Crypto
