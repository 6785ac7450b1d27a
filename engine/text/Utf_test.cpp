/*
 * Checks UTF-16 counting, cutting and searching of UTF-8 text, the conversions both ways, and the
 * encoder and decoder beneath them. Malformed input gets as much attention as valid text, because
 * the number of replacement characters it yields decides every later index. A four-byte emoji
 * serves as the character that takes two units.
 */
#include "engine/text/Utf.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Engine::Text;

const char* const Grin = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
const char* const Fffd = "\xEF\xBF\xBD";

TEST(Utf16, LengthCountsUtf16Units) {
    struct Case {
        std::string text;
        size_t units;
    };
    // The encoded surrogate counts 3 because after ED a second byte may reach only 9F: A0 ends the
    // sequence after one byte, then A0 and 80 are each a stray byte.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xC3\xA9", 1},
        {"\xE2\x82\xAC", 1},
        {Grin, 2},
        {"a\xFF"
         "b",
         3},                  // a broken byte is one replacement character
        {"\xC0\x80", 2},      // an overlong form is two broken bytes
        {"\xED\xA0\x80", 3},  // an encoded surrogate is invalid UTF-8
        {"\xE2\x82", 1},      // a truncated sequence is one replacement
        {"\xE2\x82"
         "a",
         2},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
}

TEST(Utf16, SubstringCutsByUtf16Units) {
    const std::string text = std::string("a\xC3\xA9") + Grin + "z";  // a é 😀 z: units 0,1,2-3,4
    EXPECT_EQ(Utf16Substring(text, 0, 2), "a\xC3\xA9");
    EXPECT_EQ(Utf16Substring(text, 2, 2), Grin);
    EXPECT_EQ(Utf16Substring(text, 4), "z");
    // A start equal to the length (5) is allowed and gives an empty text; 6 is the first that
    // throws.
    EXPECT_EQ(Utf16Substring(text, 5), "");
    // Units 1 and 2 are é and the first half of the emoji.
    EXPECT_EQ(Utf16Substring(text, 1, 2), std::string("\xC3\xA9") + Fffd);  // half of the pair
    EXPECT_EQ(Utf16Substring(text, 3, 2), std::string(Fffd) + "z");
    EXPECT_THROW(Utf16Substring(text, 6), std::out_of_range);
    // Start 4 is valid, but 4 + 2 passes the length of 5.
    EXPECT_THROW(Utf16Substring(text, 4, 2), std::out_of_range);
}

TEST(Utf16, IndexOfAndConversionsRoundTrip) {
    const std::string text = std::string(Grin) +
                             "ab\xC3\xA9"
                             "ab";
    // The emoji fills four bytes but two units, so a byte index would give 4 here.
    EXPECT_EQ(Utf16IndexOf(text, "ab"), 2);
    EXPECT_EQ(Utf16IndexOf(text,
                           "\xC3\xA9"
                           "a"),
              4);
    EXPECT_EQ(Utf16IndexOf(text, "x"), -1);
    EXPECT_EQ(Utf16IndexOf(text, ""), 0);

    const std::u16string wide = ToUtf16(text);
    EXPECT_EQ(wide.size(), Utf16Length(text));
    EXPECT_EQ(wide[0], 0xD83D);
    EXPECT_EQ(wide[1], 0xDE00);
    EXPECT_EQ(FromUtf16(wide), text);
    EXPECT_EQ(FromUtf16(u"a\xD800"
                        "b"),
              std::string("a") + Fffd + "b");  // lone surrogate
}

TEST(Utf8, EncodesAndDecodesEveryLength) {
    // One character for each encoded length, from one byte to four.
    for (char32_t c : {U'A', U'\u00E9', U'\u20AC', U'\U0001F600'}) {
        std::string s;
        AppendUtf8(s, c);
        const auto d = DecodeUtf8(s, 0);
        EXPECT_EQ(d.value, c);
        EXPECT_EQ(d.length, s.size());
    }
    std::string bad;
    AppendUtf8(bad, 0x110000);
    EXPECT_EQ(bad, Fffd);
}

TEST(Utf8, PrefixNeverCutsASequenceApart) {
    const std::string text = "a\u00E9\u20AC\U0001F600";  // 1 + 2 + 3 + 4 bytes
    // With 9 bytes the cut lands on the emoji's last byte and steps back three to its lead at 6,
    // leaving the first six bytes.
    const struct {
        size_t maxBytes;
        std::string_view expected;
    } cases[] = {{0, ""}, {1, "a"}, {2, "a"}, {3, "a\u00E9"}, {5, "a\u00E9"}, {6, "a\u00E9\u20AC"},
                 {9, "a\u00E9\u20AC"}, {10, text}, {50, text}};
    for (const auto& c : cases) EXPECT_EQ(Utf8Prefix(text, c.maxBytes), c.expected) << c.maxBytes;
    // From index 5 the cut moves to 2 and stops by the limit, although text[2] is a continuation
    // byte too.
    EXPECT_EQ(Utf8Prefix("ab\x80\x80\x80\x80z", 5), "ab");  // stray continuations: at most three back
}

}  // namespace
