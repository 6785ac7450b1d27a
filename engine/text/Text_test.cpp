/*
 * Checks the casing, comparison, trimming, splitting, joining and replacing helpers against
 * literal results. Non-ASCII text is spelled as UTF-8 byte escapes, so the expected bytes do not
 * depend on the encoding of the source. The tests share no state and can run in any order.
 */
#include "engine/text/Text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Engine::Text;

TEST(TextCase, InvariantMappingCoversLatinGreekAndCyrillic) {
    struct Case {
        const char* lower;
        const char* upper;
    };
    // Each pair must map both ways, so only letters with a one-to-one partner belong here. A
    // literal is split where a hex digit follows an escape: "\xB3d" would be read as one escape.
    const Case pairs[] = {
        {"abc xyz 09", "ABC XYZ 09"},
        {"\xC3\xA9t\xC3\xA9 \xC3\xBF", "\xC3\x89T\xC3\x89 \xC5\xB8"},  // été ÿ / ÉTÉ Ÿ
        {"\xC5\x82\xC3\xB3"
         "d\xC5\xBA",
         "\xC5\x81\xC3\x93"
         "D\xC5\xB9"},                             // łódź / ŁÓDŹ
        {"\xC5\x9F\xC4\x9F", "\xC5\x9E\xC4\x9E"},  // şğ / ŞĞ
        {"\xCE\xB1\xCF\x89", "\xCE\x91\xCE\xA9"},  // αω / ΑΩ
        {"\xD0\xB6\xD1\x91", "\xD0\x96\xD0\x81"},  // жё / ЖЁ
        {"\xE1\xBA\xA1", "\xE1\xBA\xA0"},          // ạ / Ạ
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(ToUpperInvariant(p.lower), p.upper) << p.lower;
        EXPECT_EQ(ToLowerInvariant(p.upper), p.lower) << p.upper;
    }
    // Kept out of the table because it maps one way only: the capital sigma is also the upper case
    // of the ordinary small sigma.
    EXPECT_EQ(ToUpperInvariant("\xCF\x82"), "\xCE\xA3");  // final sigma
    EXPECT_EQ(ToUpperInvariant("stra\xC3\x9F"
                               "e"),
              "STRA\xC3\x9F"
              "E");  // ß has no one-letter upper case
    EXPECT_EQ(ToUpperInvariant("a\xFF"
                               "b"),
              "A\xEF\xBF\xBD"
              "B");  // broken byte -> U+FFFD
}

TEST(TextCase, TurkicLanguagesDotTheirI) {
    EXPECT_EQ(ToUpper("istanbul", "tr-TR"), "\xC4\xB0STANBUL");
    EXPECT_EQ(ToLower("ISPARTA", "az"), "\xC4\xB1sparta");
    EXPECT_EQ(ToUpper("istanbul", "en"), "ISTANBUL");
    // The two bytes of é pass through untouched, while the t between them is raised.
    EXPECT_EQ(ToUpperAscii("\xC3\xA9t\xC3\xA9-x"), "\xC3\xA9T\xC3\xA9-X");
    EXPECT_EQ(ToLowerAscii("ABC-\xC3\x89"), "abc-\xC3\x89");
}

TEST(TextCompare, IgnoreCaseComparesCharactersNotBytes) {
    // Ölçü / ÖLÇÜ
    EXPECT_TRUE(EqualsIgnoreCase("\xC3\x96l\xC3\xA7\xC3\xBC", "\xC3\x96L\xC3\x87\xC3\x9C"));
    EXPECT_FALSE(EqualsIgnoreCase("abc", "abcd"));
    // Raw bytes would order these the other way, since 'a' (0x61) is above 'B' (0x42); after
    // upper-casing, A comes before B.
    EXPECT_LT(CompareIgnoreCase("apple", "BANANA"), 0);
    EXPECT_GT(CompareIgnoreCase("b", "A"), 0);
    // Equal up to the end of the shorter text, so the shorter one sorts first.
    EXPECT_LT(CompareIgnoreCase("ab", "AB C"), 0);
    EXPECT_TRUE(StartsWithIgnoreCase("Kelmwick.Sdk", "KELMWICK"));
    EXPECT_FALSE(StartsWithIgnoreCase("Kel", "Kelmwick"));
    EXPECT_TRUE(EndsWithIgnoreCase("abc\xC4\xB1", "I"));  // ı is upper-cased to I: different byte lengths
    EXPECT_TRUE(EndsWithIgnoreCase("file.JSON", ".json"));
    // A suffix longer than the text must give false, not read before its start.
    EXPECT_FALSE(EndsWithIgnoreCase("a", "ba"));
}

TEST(TextTrim, RemovesUnicodeWhiteSpaceAtBothEnds) {
    EXPECT_EQ(Trim(" \t\xC2\xA0 a b \xE3\x80\x80\n"), "a b");  // no-break and ideographic spaces
    EXPECT_EQ(TrimStart("  a "), "a ");
    EXPECT_EQ(TrimEnd("  a "), "  a");
    // Nothing but white space trims to an empty text.
    EXPECT_EQ(Trim(" \t "), "");
}

TEST(TextSplitJoin, KeepsOrDropsEmptyParts) {
    // The doubled separator yields one empty part in the middle, the trailing one an empty part at
    // the end.
    EXPECT_EQ(Split("1_2__3_", "_"), (std::vector<std::string>{"1", "2", "", "3", ""}));
    EXPECT_EQ(Split("1_2__3_", "_", true), (std::vector<std::string>{"1", "2", "3"}));
    // An empty text still has one part, the empty one.
    EXPECT_EQ(Split("", ","), (std::vector<std::string>{""}));
    EXPECT_EQ(Split("a, b, c", ", "), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_THROW(Split("abc", ""), std::invalid_argument);
    EXPECT_EQ(Join({"a", "b", ""}, ", "), "a, b, ");
    EXPECT_EQ(Join({}, ","), "");
}

TEST(TextReplace, ReplacesEveryOccurrenceWithoutRescanning) {
    EXPECT_EQ(ReplaceAll("a+b+c", "+", "%20"), "a%20b%20c");
    // Scanning the inserted text again would find "a" without end.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    // The match at 0 uses up the first three bytes, so the search resumes at the last b and the
    // overlapping "ab" is not considered.
    EXPECT_EQ(ReplaceAll("abab", "aba", "x"), "xb");
    EXPECT_EQ(ReplaceAll("none", "z", "y"), "none");
    EXPECT_THROW(ReplaceAll("abc", "", "x"), std::invalid_argument);
}

}  // namespace
