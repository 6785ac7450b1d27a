/*
 * Compares both digests with known values, and checks that the hexadecimal text keeps two digits
 * for every byte.
 */
#include "engine/crypto/Hash.h"

#include <gtest/gtest.h>

namespace Engine::Crypto {

TEST(HashTest, KnownDigestsAsLowerCaseHex) {
    struct Case {
        std::string_view text, md5, sha1;
    };
    // The empty row shows that a zero-length input still has a digest; the last row has three
    // letters but hashes four bytes.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        // UTF-8 bytes of U+00EB are hashed, not a code-page form.
        {"Zo\xC3\xAB", "fb44af73417cf03c023d098e7f07c114", "4771a7b47db3a5a31ed1e4375e91e7cdc675060b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Md5Hex(c.text), c.md5) << c.text;
        EXPECT_EQ(Sha1Hex(c.text), c.sha1) << c.text;
    }
}

TEST(HashTest, HexOfBytesKeepsLeadingZeros) {
    // 0x00 and 0x0a would lose digits if each byte were printed as a plain number.
    const uint8_t bytes[] = {0x00, 0x0a, 0xff};
    EXPECT_EQ(ToHex(bytes), "000aff");
}

}  // namespace Engine::Crypto
