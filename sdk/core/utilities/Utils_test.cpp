/*
 * Pins the text helpers and the string cipher to fixed expected results, so that a changed output
 * format shows up even where encoding and decoding still agree with each other. The tests that set
 * the application identifier or the secrets end with ResetAll, because both are static state that
 * later tests would see.
 */
#include "sdk/core/utilities/Utils.h"

#include <gtest/gtest.h>

#include "engine/core/Resettables.h"
#include "engine/crypto/Guid.h"
#include "engine/loop/Application.h"
#include "sdk/core/utilities/SecurityUtils.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {
namespace {

TEST(UtilsTest, ToSnakeCaseGivesTheAnalyticsNames) {
    // Some literals are split because a \x escape takes in every hex digit after it: unsplit, the
    // b and e of "ber" would join \x9C.
    const std::pair<const char*, const char*> cases[] = {
        {"LevelCompleted", "level_completed"},
        {"win streak", "win_streak"},
        {"Win streak popup", "win_streak_popup"},
        {"UIButton", "u_i_button"},
        {"already_snake", "already_snake"},
        {"  two  blanks\tand\xC2\xA0nbsp", "two_blanksandnbsp"},
        {"_Leading", "_leading"},
        // Every letter changes case; only A to Z mark a boundary.
        {"\xC3\x9C" "berLevel", "\xC3\xBC" "ber_level"},          // "ÜberLevel"
        {"\xC3\xA9" "lan vital", "\xC3\xA9" "lan_vital"},         // "élan vital"
        {"\xD0\x9C\xD0\x98\xD0\xA0", "\xD0\xBC\xD0\xB8\xD1\x80"},  // "МИР"
    };
    for (const auto& [text, snake] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Utils::ToSnakeCase(text), std::optional<std::string>(snake));
    }
    EXPECT_EQ(Utils::ToSnakeCase(""), std::nullopt);
}

TEST(UtilsTest, Base64HelpersRoundTripAndRejectMalformedText) {
    // This text is chosen for its Base64 form, which holds a '/' and two '='; the URL form must
    // change the first and drop the others.
    EXPECT_EQ(Utils::Base64Encode("hi?>"), "aGk/Pg==");
    EXPECT_EQ(Utils::Base64Decode("aGk/Pg=="), "hi?>");
    EXPECT_EQ(Utils::EncodeBase64Url("hi?>"), "aGk_Pg");
    EXPECT_EQ(Utils::DecodeBase64Url("aGk_Pg"), "hi?>");
    EXPECT_EQ(Utils::DecodeBase64Url("aGk"), "hi");
    EXPECT_EQ(Utils::DecodeBase64Url(Utils::EncodeBase64Url("caf\xC3\xA9")), "caf??");  // read as ASCII
    EXPECT_EQ(Utils::Base64Decode("not base64!"), std::nullopt);
    // One Base64 character carries 6 bits, too few for a byte.
    EXPECT_EQ(Utils::DecodeBase64Url("a"), std::nullopt);
}

TEST(UtilsTest, UuidsAreNewGuidsAndTheTestApplicationIsRecognised) {
    const std::string a = Utils::GenerateUUID();
    EXPECT_TRUE(Engine::Crypto::Guid::IsValid(a));
    EXPECT_NE(a, Utils::GenerateUUID());
    Engine::Application::SetIdentifier("com.kelmwick.sdktest");
    EXPECT_TRUE(Utils::IsSDKTest());
    Engine::Application::SetIdentifier("com.kelmwick.game");
    EXPECT_FALSE(Utils::IsSDKTest());
    Engine::Resettables::ResetAll();
}

// The 11 bytes of "hello world" are padded to two 8-byte blocks, and those 16 bytes make 24 Base64
// characters.
TEST(SecurityUtilsTest, TheStringCipherMatchesTripleDesEcbWithAnMd5KeyAndBase64) {
    // The expected text was made with the openssl command line: des-ede-ecb, key = md5("pass").
    EXPECT_EQ(SecurityUtils::Encrypt("hello world", "pass"), "iEOr4yQv7nP2PxlzxaOmSg==");
    EXPECT_EQ(SecurityUtils::Decrypt("iEOr4yQv7nP2PxlzxaOmSg==", "pass"), "hello world");
    const std::string unicode = "Grüße, 玩家";
    EXPECT_EQ(SecurityUtils::Decrypt(SecurityUtils::Encrypt(unicode, "phrase"), "phrase"), unicode);
    // A wrong key shows through the padding check; with a fixed text and phrase the outcome is the
    // same on each run.
    EXPECT_EQ(SecurityUtils::Decrypt("iEOr4yQv7nP2PxlzxaOmSg==", "other pass phrase"), std::nullopt);
    EXPECT_EQ(SecurityUtils::Decrypt("%%%", "pass"), std::nullopt);
}

TEST(SecurityUtilsTest, TokensAreSha1OfTheTextAndTheConfiguredSalt) {
    SecurityUtils::SetSecrets({"a", "b", "c", "salt"});
    EXPECT_EQ(SecurityUtils::GenerateToken("hello world"), "5e8030a2a88ea2b9f1aea77f53896b7abf04ce75");
    Engine::Resettables::ResetAll();
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
