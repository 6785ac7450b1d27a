/*
 * Checks the form and uniqueness of generated GUIDs, what the validator accepts and refuses, and
 * the random strings, numbers and bytes of SecureRandom, on which the GUIDs depend.
 */
#include "engine/crypto/Guid.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/crypto/SecureRandom.h"

namespace Engine::Crypto {

TEST(GuidTest, NewGuidsAreVersion4InTheLowerCaseDForm) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string guid = Guid::NewGuid();
        ASSERT_EQ(guid.size(), 36u);
        EXPECT_TRUE(Guid::IsValid(guid)) << guid;
        // Index 14 is the first digit of the third group (8 + 1 + 4 + 1), which holds the version;
        // index 19 opens the fourth group, which holds the variant bits.
        EXPECT_EQ(guid[14], '4') << guid;
        EXPECT_NE(std::string_view("89ab").find(guid[19]), std::string_view::npos) << guid;
        EXPECT_EQ(guid.find_first_of("ABCDEF"), std::string::npos) << guid;
        seen.insert(guid);
    }
    // A set drops duplicates, so 200 entries mean that no GUID came up twice.
    EXPECT_EQ(seen.size(), 200u);
}

TEST(GuidTest, ValidatesTheDForm) {
    EXPECT_TRUE(Guid::IsValid(Guid::kEmpty));
    EXPECT_TRUE(Guid::IsValid("3F2504E0-4F89-11D3-9A0C-0305E82C3301"));
    // The first five entries have the wrong length. The last two have 36 characters and so reach
    // the per-character check: one has "+" at hyphen position 18, the other a "g" among the
    // digits.
    for (std::string_view bad :
         {"", "3f2504e04f8911d39a0c0305e82c3301", "{3f2504e0-4f89-11d3-9a0c-0305e82c3301}",
          "3f2504e0-4f89-11d3-9a0c-0305e82c330", "3f2504e0-4f89-11d3-9a0c-0305e82c3301 ",
          "3f2504e0-4f89-11d3+9a0c-0305e82c3301", "3g2504e0-4f89-11d3-9a0c-0305e82c3301"})
        EXPECT_FALSE(Guid::IsValid(bad)) << bad;
}

TEST(SecureRandomTest, PasswordsUseOnlyTheAlphabetAndCoverIt) {
    // Ten digits, 24 lower-case letters (no y or z) and 26 capitals make the 60 symbols, a count
    // that is not a power of two.
    constexpr std::string_view alphabet = "0123456789abcdefghijklmnopqrstuvwxABCDEFGHIJKLMNOPQRSTUVWXYZ";
    ASSERT_EQ(alphabet.size(), 60u);
    std::set<char> used;
    for (int i = 0; i < 100; ++i) {
        const std::string password = SecureRandom::RandomString(24, alphabet);
        ASSERT_EQ(password.size(), 24u);
        for (char c : password) {
            ASSERT_NE(alphabet.find(c), std::string_view::npos) << password;
            used.insert(c);
        }
    }
    EXPECT_EQ(used.size(), alphabet.size());  // 2400 draws miss a symbol with odds below 1e-15
    EXPECT_THROW(SecureRandom::RandomString(4, ""), std::invalid_argument);
    EXPECT_THROW(SecureRandom::UniformBelow(0), std::invalid_argument);
    // Zero is the only number below one, so this result is certain; a bound of zero leaves nothing
    // to return and must throw.
    EXPECT_EQ(SecureRandom::UniformBelow(1), 0u);
    EXPECT_NE(SecureRandom::RandomBytes(32), SecureRandom::RandomBytes(32));
}

}  // namespace Engine::Crypto
