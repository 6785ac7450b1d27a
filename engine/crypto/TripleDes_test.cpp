#include "engine/crypto/TripleDes.h"

#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"

namespace Engine::Crypto {

namespace {
// Expected texts made with the openssl command line (des-ede-ecb, key = md5 of the pass phrase).
constexpr std::string_view kPassPhrase = "Ab3#kLm9$Qr2!xYz7";

std::string Encipher(std::string_view text) {
    return Base64Encode(TripleDes::EncryptEcb(TripleDes::KeyFromPassPhrase(kPassPhrase), AsBytes(text)));
}
}  // namespace

TEST(TripleDesTest, MatchesTheReferenceCipherTexts) {
    EXPECT_NO_THROW(TripleDes::EnsureAvailable());
    EXPECT_EQ(Encipher("{\"Gold\":120,\"Name\":\"Zo\xC3\xAB\"}"),
              "k1JWPYoh7/152MzxueEEPn+kbHyUhOEsheMG0FeVp6g=");
    EXPECT_EQ(Encipher(""), "UwElCfNlhsI=");                      // one block of padding
    EXPECT_EQ(Encipher("12345678"), "vYNeszs3PnJTASUJ82WGwg==");  // a full block adds a padding block
}

TEST(TripleDesTest, AReusedEncryptorGivesEachTextItsOwnCipherText) {
    // Longest first: a reused context or buffer must not carry blocks or bytes into shorter texts.
    TripleDesEcbEncryptor encryptor(TripleDes::KeyFromPassPhrase(kPassPhrase));
    Bytes out;
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{\"Gold\":120,\"Name\":\"Zo\xC3\xAB\"}", "k1JWPYoh7/152MzxueEEPn+kbHyUhOEsheMG0FeVp6g="},
        {"12345678", "vYNeszs3PnJTASUJ82WGwg=="},
        {"", "UwElCfNlhsI="},
        {"12345678", "vYNeszs3PnJTASUJ82WGwg=="},
    };
    for (const auto& [plain, expected] : cases) {
        encryptor.Encrypt(AsBytes(plain), out);
        EXPECT_EQ(Base64Encode(out), expected) << plain;
    }
}

TEST(TripleDesTest, DecryptsWhatItEncryptsAndRefusesBadInput) {
    const TripleDes::Key key = TripleDes::KeyFromPassPhrase(kPassPhrase);
    const Bytes cipher = TripleDes::EncryptEcb(key, AsBytes("event line"));
    EXPECT_EQ(TripleDes::DecryptEcb(key, cipher), ToBytes("event line"));

    Bytes truncated(cipher.begin(), cipher.end() - 1);
    EXPECT_FALSE(TripleDes::DecryptEcb(key, truncated).has_value());
    EXPECT_FALSE(TripleDes::DecryptEcb(key, {}).has_value());
    // A wrong pass phrase almost always leaves invalid padding; when it does not, the text differs.
    const auto wrong = TripleDes::DecryptEcb(TripleDes::KeyFromPassPhrase("another phrase"), cipher);
    EXPECT_NE(wrong, ToBytes("event line"));
}

}  // namespace Engine::Crypto
