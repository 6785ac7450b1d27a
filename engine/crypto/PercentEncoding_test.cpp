/*
 * Checks the encoder against fixed pairs covering empty text, unreserved characters, URL
 * delimiters, multi-byte characters and control characters.
 */
#include "engine/crypto/PercentEncoding.h"

#include <gtest/gtest.h>

namespace Engine::Crypto {

TEST(PercentEncodingTest, EncodesUtf8BytesAndSpacesAsPercent20) {
    struct Case {
        std::string_view text, encoded;
    };
    // The percent sign is itself escaped, so "100%" cannot be mistaken for the start of an escape.
    const Case cases[] = {
        {"", ""},
        {"Level 12 help", "Level%2012%20help"},
        {"a+b=c&d", "a%2Bb%3Dc%26d"},  // a literal plus stays distinguishable from a space
        {"Az09-_.~", "Az09-_.~"},
        {"Zo\xC3\xAB\n", "Zo%C3%AB%0A"},
        {"100%/?#", "100%25%2F%3F%23"},
    };
    for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
}

}  // namespace Engine::Crypto
