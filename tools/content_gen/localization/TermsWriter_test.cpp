/*
 * Checks the terms at two levels: the real table from BuildTerms for the general terms, and a
 * small handmade table for the exact JSON text. The second stays independent of the game's
 * wording.
 */
#include "tools/content_gen/localization/TermsWriter.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Text.h"

namespace ContentGen {

TEST(TermsWriterTest, TheGameWideTermsExistInEveryLanguage) {
    const TermTable table = BuildTerms();
    for (const char* term : {"Common/DateShorts", "ProfileInfo/PlayerName", "Common/AND", "Common/OR",
                             "Common/Level", "Common/Star", "Common/Day"}) {
        // Adds the term's name to a failure message, since the assertions are the same for each
        // pass.
        SCOPED_TRACE(term);
        // An assertion that ends the test at once, so at() below is not reached with a missing
        // key, where it would throw.
        ASSERT_TRUE(table.terms.contains(term));
        const TermTexts& texts = table.terms.at(term);
        EXPECT_FALSE(texts.en.empty() || texts.fr.empty() || texts.ar.empty());
    }

    // Four suffixes, day to second, in every language.
    const TermTexts& shorts = table.terms.at("Common/DateShorts");
    EXPECT_EQ(shorts.en, "d,h,m,s");
    // Only the plain comma separates: "j,h,min,s" gives four pieces, though "min" has three
    // letters. An Arabic comma in the Arabic text would not split it.
    for (const std::string& text : {shorts.fr, shorts.ar})
        EXPECT_EQ(Engine::Text::Split(text, ",").size(), 4u) << text;

    // Unlock conditions read in English as the profile's texts show them.
    const auto en = [&table](const char* term) { return table.terms.at(term).en; };
    // The numbered arguments fill the gaps in order: {0} is "Level", {1} "AND", {2} "Star", {3}
    // "OR" and {4} "Day".
    EXPECT_EQ(fmt::format("10 {0} {1} 5 {2} {3} 3 {4}", en("Common/Level"), en("Common/AND"), en("Common/Star"),
                          en("Common/OR"), en("Common/Day")),
              "10 Level AND 5 Star OR 3 Day");
}

// The form the localization service reads.
TEST(TermsWriterTest, WritesTheLanguagesThenEachTermsTextsInLanguageOrder) {
    // "Common/OR" is listed first on purpose: the expected text has "Common/AND" first, which
    // shows that terms are written in key order.
    const TermTable table{.terms = {{"Common/OR", {.en = "OR", .fr = "OU", .ar = "أو"}},
                                    {"Common/AND", {.en = "AND", .fr = "ET", .ar = "و"}}}};
    // Compares the whole text, so a change in key order, spacing or the escaping of accented and
    // Arabic letters fails the test.
    EXPECT_EQ(Engine::ToJsonText(Engine::Json(table)),
              R"({"languages":[{"code":"en","name":"English","rightToLeft":false},)"
              R"({"code":"fr","name":"Français","rightToLeft":false},)"
              R"({"code":"ar","name":"العربية","rightToLeft":true}],)"
              R"("terms":{"Common/AND":{"en":"AND","fr":"ET","ar":"و"},"Common/OR":{"en":"OR","fr":"OU","ar":"أو"}}})");
}

}  // namespace ContentGen
