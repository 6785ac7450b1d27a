/*
 * Runs the validator and the replacer over one table, so that each byte string states both its
 * verdict and its repaired text.
 */
#include "engine/crypto/Utf8.h"

#include <gtest/gtest.h>

namespace Engine::Crypto {

TEST(Utf8Test, ValidatesAndReplacesEachMaximalInvalidSubpart) {
    struct Case {
        std::string_view bytes;
        bool valid;
        std::string_view replaced;
    };
    const std::string_view fffd = "\xEF\xBF\xBD";
    const std::string twoMarks = std::string(fffd) + std::string(fffd);
    // The number of marks depends on how far a sequence stays valid. ED allows no second byte
    // above 9F, so ED, A0 and 80 each get a mark, while E2 82 is a sound beginning and gets one
    // mark for both bytes.
    const Case cases[] = {
        {"plain", true, "plain"},
        {"Zo\xC3\xAB \xF0\x9F\x98\x80", true, "Zo\xC3\xAB \xF0\x9F\x98\x80"},
        {"\xC3", false, fffd},                                            // truncated sequence
        {"\xC0\xAF", false, twoMarks},                                    // overlong form
        {"\xED\xA0\x80", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xF4\x90\x80\x80", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // above U+10FFFF
        {"a\xE2\x82z", false, "a\xEF\xBF\xBDz"},  // one mark for the cut sequence
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
        EXPECT_EQ(ReplaceInvalidUtf8(c.bytes), c.replaced);
    }
}

}  // namespace Engine::Crypto
