/*
 * Pins the country enum to its table: values run from 1 without gaps, each member name is a
 * two-letter code, and each value has one distinct English name. The second test checks which
 * texts turn back into a country.
 */
#include "sdk/core/abtest/Countries.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Kelmwick::DaduzidozURE::Core::ABTest::Helper {
namespace {

TEST(CountriesTest, CodesAreNumberedInTheOrderOfTheirEnglishNames) {
    struct Case {
        Countries country;
        int number;
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {Countries::AF, 1, "AF", "Afghanistan"}, {Countries::AX, 2, "AX", "Åland Islands"},
        {Countries::AL, 3, "AL", "Albania"},     {Countries::US, 236, "US", "United States of America"},
        {Countries::YE, 247, "YE", "Yemen"},     {Countries::ZM, 248, "ZM", "Zambia"},
        {Countries::ZW, 249, "ZW", "Zimbabwe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(static_cast<int>(c.country), c.number);
        EXPECT_EQ(Engine::ToString(c.country), c.code);
        EXPECT_EQ(EnglishName(c.country), c.name);
    }

    const auto members = Engine::EnumMembers<Countries>();
    // Stops the test at once on a wrong size, since the loop below numbers by index.
    ASSERT_EQ(members.size(), 249u);
    std::set<std::string> names;
    for (size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(members[i].name);
        // Index 0 holds value 1 and index 248 holds 249, so an entry inserted mid-list shifts all
        // that follow.
        EXPECT_EQ(static_cast<int>(members[i].value), static_cast<int>(i) + 1);
        EXPECT_EQ(members[i].name.size(), 2u);
        const std::string name(EnglishName(members[i].value));
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(names.insert(name).second) << "one name per code";
    }
    // One past the last value has no alias.
    EXPECT_EQ(EnglishName(static_cast<Countries>(250)), "");
}

TEST(CountriesTest, OnlyATwoLetterCodeReadsAsACountry) {
    EXPECT_EQ(CountryFromCode("US"), Countries::US);
    EXPECT_EQ(CountryFromCode("gb"), Countries::GB);
    // "236" is the number of US and "Yemen" an English name; neither is matched, only member names
    // are.
    for (const char* text : {"", "XK", "USA", "236", "Yemen"})
        EXPECT_EQ(CountryFromCode(text), std::nullopt) << text;
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::ABTest::Helper
