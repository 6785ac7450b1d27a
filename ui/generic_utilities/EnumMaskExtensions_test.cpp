#include "ui/generic_utilities/EnumMaskExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kelmwick::Utility::GenericUtilities {
namespace {

// Declared out of value order, with a member of no bit and a negative one.
ENGINE_FLAGS(MaskTestFlags, int, (C, 4), (A, 1), (B, 2), (Nothing, 0), (High, -2147483647 - 1))

TEST(EnumMaskExtensionsTest, NamesComeInAscendingValueOrderForTheSharedBits) {
    struct Case {
        int value;
        std::vector<std::string> names;
        std::string joined;
    };
    const Case cases[] = {
        {5, {"A", "C"}, "A,C"},
        {7, {"A", "B", "C"}, "A,B,C"},
        {0, {}, ""},
        {8, {}, ""},
        // The high bit's AND is negative as a signed number, so it never counts.
        {-1, {"A", "B", "C"}, "A,B,C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(EnumMaskExtensions::ToNames(MaskTestFlags{c.value}), c.names);
        EXPECT_EQ(EnumMaskExtensions::ToNamesStr(MaskTestFlags{c.value}), c.joined);
    }
}

TEST(EnumMaskExtensionsTest, IsInAsksForEveryBitOfTheValue) {
    EXPECT_TRUE(EnumMaskExtensions::IsIn(MaskTestFlags{5}, MaskTestFlags::C));
    EXPECT_FALSE(EnumMaskExtensions::IsIn(MaskTestFlags{5}, MaskTestFlags{6}));
    EXPECT_TRUE(EnumMaskExtensions::IsIn(MaskTestFlags{5}, MaskTestFlags::Nothing));
}

}  // namespace
}  // namespace Kelmwick::Utility::GenericUtilities
