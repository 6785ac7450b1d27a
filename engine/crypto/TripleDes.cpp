/*
 * Encrypts and decrypts through libcrypto's EVP calls, with one fetched cipher object shared by
 * the whole process. One-shot encryption builds a temporary encryptor, so it takes the same path
 * as the reusable one, whose context keeps its key schedule between texts. Decryption sets up a
 * new context per call. A setup failure throws, while input that does not decrypt comes back as an
 * empty optional.
 */
#include "engine/crypto/TripleDes.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/crypto/Hash.h"

namespace Engine::Crypto {

namespace {
constexpr size_t kBlock = 8;

struct CipherDeleter {
    void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// Fetched once. Two-key Triple-DES is in OpenSSL 3's default provider; builds that moved it to the
// legacy provider get that provider loaded (beside the default one) on first use.
const EVP_CIPHER* Cipher() {
    // A failed fetch is kept too: the null pointer stays in the static, so later calls throw again
    // without retrying.
    static const std::unique_ptr<EVP_CIPHER, CipherDeleter> cipher = [] {
        EVP_CIPHER* found = EVP_CIPHER_fetch(nullptr, "DES-EDE-ECB", nullptr);
        // Once a provider is loaded explicitly, libcrypto no longer activates the default one by
        // itself, so it must be loaded here as well or its algorithms would go missing.
        if (found == nullptr && OSSL_PROVIDER_load(nullptr, "legacy") != nullptr &&
            OSSL_PROVIDER_load(nullptr, "default") != nullptr) {
            found = EVP_CIPHER_fetch(nullptr, "DES-EDE-ECB", nullptr);
        }
        return std::unique_ptr<EVP_CIPHER, CipherDeleter>(found);
    }();
    if (!cipher) throw std::runtime_error("libcrypto offers no DES-EDE-ECB cipher");
    return cipher.get();
}

std::optional<Bytes> Decrypt(const TripleDes::Key& key, std::span<const uint8_t> input) {
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), Cipher(), key.data(), nullptr, 0, nullptr) != 1)
        throw std::runtime_error("libcrypto cannot start DES-EDE-ECB");
    // Padding only shortens the result, but libcrypto asks for room of one extra block while
    // decrypting.
    Bytes out(input.size() + kBlock);
    int written = 0;
    int final = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), CheckedLength(input.size())) != 1)
        return std::nullopt;
    // The last block is held back until this call, which checks and strips its padding; bad
    // padding fails here.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &final) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + final));
    return out;
}
}  // namespace

TripleDes::Key TripleDes::KeyFromPassPhrase(std::string_view passPhrase) {
    return Md5(passPhrase);
}

Bytes TripleDes::EncryptEcb(const Key& key, std::span<const uint8_t> plain) {
    Bytes out;
    TripleDesEcbEncryptor(key).Encrypt(plain, out);
    return out;
}

std::optional<Bytes> TripleDes::DecryptEcb(const Key& key, std::span<const uint8_t> cipher) {
    // Padding turns even an empty text into one block, so an empty cipher text cannot come from
    // EncryptEcb.
    if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
    return Decrypt(key, cipher);
}

void TripleDes::EnsureAvailable() {
    Cipher();
}

// Defined here so that the header needs only a forward declaration of the context type.
void TripleDesEcbEncryptor::ContextDeleter::operator()(evp_cipher_ctx_st* context) const {
    EVP_CIPHER_CTX_free(context);
}

TripleDesEcbEncryptor::TripleDesEcbEncryptor(const TripleDes::Key& key) : context_(EVP_CIPHER_CTX_new()) {
    if (!context_ || EVP_EncryptInit_ex2(context_.get(), Cipher(), key.data(), nullptr, nullptr) != 1)
        throw std::runtime_error("libcrypto cannot start DES-EDE-ECB");
}

void TripleDesEcbEncryptor::Encrypt(std::span<const uint8_t> plain, Bytes& out) {
    // Padding adds 1 to 8 bytes: 5 bytes become 8 and 8 become 16. One extra block is therefore
    // always enough, and the final resize cuts the rest.
    out.resize(plain.size() + kBlock);
    int written = 0;
    int final = 0;
    // A null cipher and key restart the context on the key schedule it holds.
    if (EVP_EncryptInit_ex2(context_.get(), nullptr, nullptr, nullptr, nullptr) != 1 ||
        EVP_EncryptUpdate(context_.get(), out.data(), &written, plain.data(), CheckedLength(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context_.get(), out.data() + written, &final) != 1)
        throw std::runtime_error("DES-EDE-ECB encryption failed");
    out.resize(static_cast<size_t>(written + final));
}

}  // namespace Engine::Crypto
