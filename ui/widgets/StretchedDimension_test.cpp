/*
 * Checks that equality, hash and text agree on the same four values.
 */
#include "ui/widgets/StretchedDimension.h"

#include <gtest/gtest.h>

#include <functional>

namespace UI::Common {
namespace {

TEST(StretchedDimensionTest, EqualValuesCompareAndHashAlikeAndTheTextListsTheSidesInOrder) {
    const StretchedDimension a{1, 2, 3, 4.5f};
    const StretchedDimension b{1, 2, 3, 4.5f};
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<StretchedDimension>{}(a), std::hash<StretchedDimension>{}(b));
    // The same numbers with Left and Top swapped must count as different.
    EXPECT_NE(a, (StretchedDimension{2, 1, 3, 4.5f}));
    EXPECT_EQ(std::hash<StretchedDimension>{}({0.0f, 0, 0, 0}),
              std::hash<StretchedDimension>{}({-0.0f, 0, 0, 0}));
    EXPECT_EQ(a.ToString(), "StretchedDimension { Left = 1, Top = 2, Right = 3, Bottom = 4.5 }");
    // Unpacking relies on the struct having exactly four public fields; the sum is 1 + 2 + 3 +
    // 4.5.
    const auto [left, top, right, bottom] = a;
    EXPECT_EQ(left + top + right + bottom, 10.5f);
}

}  // namespace
}  // namespace UI::Common
