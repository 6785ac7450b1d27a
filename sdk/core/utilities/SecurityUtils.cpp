/*
 * Turns text into Base64 cipher text and back under a caller's pass phrase, and makes salted
 * tokens. The secrets sit in one shared optional that is empty until SetSecrets fills it or the
 * first Secrets() call loads the settings asset. GenerateToken goes through Secrets(), so it can
 * trigger that load, while Encrypt and Decrypt derive the key anew on each call and touch no
 * shared state.
 */
#include "sdk/core/utilities/SecurityUtils.h"

#include "engine/core/Resettables.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Hash.h"
#include "engine/crypto/TripleDes.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

namespace {

std::optional<SecuritySecrets>& Current() {
    static std::optional<SecuritySecrets> secrets;
    return secrets;
}

// After this reset the optional is empty, so the next Secrets() call reads the settings asset
// again.
const bool registered = Engine::Resettables::Register("Kelmwick.DaduzidozURE.Core.Utilities.SecurityUtils",
                                                      [] { Current().reset(); });

void ReportMissing(const SecuritySecrets& secrets) {
    const std::pair<const char*, const std::string*> fields[] = {
        {"UserIdPassPhrase", &secrets.userIdPassPhrase},
        {"UserPasswordPassPhrase", &secrets.userPasswordPassPhrase},
        {"LegacyDataPassPhrase", &secrets.legacyDataPassPhrase},
        {"TokenSalt", &secrets.tokenSalt},
    };
    for (const auto& [name, value] : fields) {
        if (value->empty()) SDKLog::Error(std::string("The settings hold no ") + name + ".", "SecurityUtils");
    }
}

}  // namespace

std::string SecurityUtils::Encrypt(std::string_view text, std::string_view passPhrase) {
    using namespace Engine::Crypto;
    const auto key = TripleDes::KeyFromPassPhrase(passPhrase);
    return Base64Encode(TripleDes::EncryptEcb(key, AsBytes(text)));
}

std::optional<std::string> SecurityUtils::Decrypt(std::string_view base64, std::string_view passPhrase) {
    using namespace Engine::Crypto;
    auto cipher = Base64Decode(base64);
    if (!cipher) return std::nullopt;
    auto plain = TripleDes::DecryptEcb(TripleDes::KeyFromPassPhrase(passPhrase), *cipher);
    if (!plain) return std::nullopt;
    return ToText(*plain);
}

std::string SecurityUtils::GenerateToken(std::string_view text) {
    std::string salted(text);
    salted += Secrets().tokenSalt;
    return Engine::Crypto::Sha1Hex(salted);
}

const SecuritySecrets& SecurityUtils::Secrets() {
    auto& current = Current();
    if (!current) {
        auto settings = Settings::LoadFromResources();
        // Without an asset, empty secrets are stored, so later calls return those instead of
        // trying the asset again.
        SetSecrets(settings ? SecretsFrom(*settings) : SecuritySecrets{});
    }
    return *current;
}

void SecurityUtils::SetSecrets(SecuritySecrets secrets) {
    // Must come before the move, which leaves the strings of the argument unspecified.
    ReportMissing(secrets);
    Current() = std::move(secrets);
}

SecuritySecrets SecurityUtils::SecretsFrom(const Settings& settings) {
    // Filled by position: the order must match the fields of SecuritySecrets. All four are
    // strings, so the compiler accepts a swapped pair.
    return {settings.UserIdPassPhrase, settings.UserPasswordPassPhrase, settings.LegacyDataPassPhrase,
            settings.TokenSalt};
}

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
