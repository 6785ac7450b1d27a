/*
 * Checks both Base64 forms in both directions against fixed pairs, then appending to existing text
 * and the refusal of malformed input.
 */
#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

namespace Engine::Crypto {

TEST(Base64Test, RoundTripsEveryPaddingLength) {
    struct Case {
        std::string_view plain, standard, url;
    };
    // Plain lengths 0 to 3 give each padding case. The last row's bytes split into the six-bit
    // values 62, 63, 62, 63, the only ones whose characters differ between the two forms.
    const Case cases[] = {
        {"", "", ""},
        {"f", "Zg==", "Zg"},
        {"fo", "Zm8=", "Zm8"},
        {"foo", "Zm9v", "Zm9v"},
        {"\xFB\xFF\xBF", "+/+/", "-_-_"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64Encode(c.plain), c.standard);
        EXPECT_EQ(Base64UrlEncode(c.plain), c.url);
        EXPECT_EQ(Base64Decode(c.standard), ToBytes(c.plain)) << c.standard;
        EXPECT_EQ(Base64UrlDecode(c.url), ToBytes(c.plain)) << c.url;
    }
    EXPECT_EQ(Base64UrlDecode("Zg=="), ToBytes("f"));  // the padded form is accepted too
}

TEST(Base64Test, EncodeToAppendsAfterWhatTheTextHolds) {
    std::string text = "line:";
    Base64EncodeTo(AsBytes("fo"), text);
    Base64EncodeTo(AsBytes(""), text);
    Base64EncodeTo(AsBytes("foo"), text);
    EXPECT_EQ(text, "line:Zm8=Zm9v");
}

TEST(Base64Test, DecodeRejectsMalformedText) {
    for (std::string_view bad : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v\n", " Zm9v", "Zm9*", "=Zm9", "Zm=v"})
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    // "Z" and "Zm9v$" fail on a remainder of one, "Zm9v+" and "ab/c" on characters of the standard
    // form.
    for (std::string_view bad : {"Z", "Zm9v+", "ab/c", "Zm9v$"})
        EXPECT_FALSE(Base64UrlDecode(bad).has_value()) << bad;
}

}  // namespace Engine::Crypto
