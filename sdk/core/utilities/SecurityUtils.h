#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kelmwick::DaduzidozURE::Core {
class Settings;
}

namespace Kelmwick::DaduzidozURE::Core::Utilities {

// The pass phrases by role and the token salt. They come from the SDK settings asset: no secret
// is built into the code.
struct SecuritySecrets {
    std::string userIdPassPhrase;        // the user id (UserUtils)
    std::string userPasswordPassPhrase;  // the backend password (UserUtils)
    std::string legacyDataPassPhrase;    // legacy saves and the analytics event cache
    std::string tokenSalt;
};

// The pass-phrase string cipher that stored texts of earlier versions rely on: Triple-DES (ECB,
// PKCS#7) keyed by the MD5 of the pass phrase, Base64 outside. It is obfuscation, not protection.
class SecurityUtils {
public:
    static std::string Encrypt(std::string_view text, std::string_view passPhrase);
    // Empty when the text is not Base64 or does not decrypt under this pass phrase.
    static std::optional<std::string> Decrypt(std::string_view base64, std::string_view passPhrase);
    // SHA-1 of the text followed by the salt, lower-case hexadecimal.
    static std::string GenerateToken(std::string_view text);

    // Taken from the settings asset (SecretsFrom) by the SDK at start; read from the asset on first
    // use when nobody set them. A missing secret is an error line, never a built-in value.
    static const SecuritySecrets& Secrets();
    static void SetSecrets(SecuritySecrets secrets);
    static SecuritySecrets SecretsFrom(const Settings& settings);
};

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
