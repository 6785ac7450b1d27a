#include "ui/framework/SlicedCuts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace UI::Common::SlicedCuts {
namespace {

constexpr CutInfo::Lengths kNoCuts{};
constexpr CutInfo::Lengths kWhole{1, 1, 1, 1, 1, 1};

// The mirrored frame of the examples: 200 long, caps of 20 (the high one is the low one flipped).
constexpr Axis kBar{200, 20, 20, 0, 0};
constexpr std::array<float, 4> kGrid{0, 20, 180, 200};

struct Case {
    const char* name;
    Axis axis;
    Fill fill;
    CutInfo::Lengths cuts;
    CutInfo::Lengths percentages;
    Engine::Vector2 centerCuts;
    std::array<Engine::Vector2, 3> columns;  // each column's drawn span, low to high
};

// Fill amounts such as 0.6 are not exact in binary: lengths compare to a thousandth of a unit.
void ExpectNear(const CutInfo::Lengths& actual, const CutInfo::Lengths& expected) {
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "entry " << i;
}

void ExpectNear(Engine::Vector2 actual, Engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class SlicedCutsTest : public ::testing::TestWithParam<Case> {};

TEST_P(SlicedCutsTest, CutsPercentagesAndSpans) {
    const Case& c = GetParam();
    const CutInfo info = ForAxis(c.axis, c.fill, false);
    ExpectNear(info.horizontalCuts, c.cuts);
    ExpectNear(info.horizontalPercentages, c.percentages);
    ExpectNear(info.horizontalCenterCuts, c.centerCuts);
    EXPECT_EQ(info.verticalCuts, kNoCuts);
    EXPECT_EQ(info.verticalPercentages, kWhole);
    const AreaPositions positions = FilledQuadPositions(info, kGrid, kGrid);
    for (int column = 0; column < 3; ++column) {
        const Vector2x2 area = positions[column * 3 + 1];
        ExpectNear({area.x.x, area.y.x}, c.columns[column]);
        EXPECT_EQ(area.x.y, 20.0f);  // the uncut axis keeps the grid
        EXPECT_EQ(area.y.y, 180.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SlicedCutsTest,
    ::testing::Values(
        // The far cap goes first, then 60 of the centre's 160: visible 0..120, no right cap.
        Case{"FarCapFirst",
             kBar,
             {0.6f, false, false},
             {0, 0, 60, 0, 20, 0},
             {1, 1, 0.625f, 1, 0, 1},
             {},
             {{{0, 20}, {20, 120}, {180, 180}}}},
        // The centre takes the whole cut; the right cap stays whole at 100..120.
        Case{"CenterFirst",
             kBar,
             {0.6f, false, true},
             {0, 0, 80, 0, 80, 0},
             {1, 1, 0.5f, 1, 1, 1},
             {80, 0},
             {{{0, 20}, {20, 100}, {100, 120}}}},
        Case{"CenterFirstHalf",
             kBar,
             {0.5f, false, true},
             {0, 0, 100, 0, 100, 0},
             {1, 1, 0.375f, 1, 1, 1},
             {100, 0},
             {{{0, 20}, {20, 80}, {80, 100}}}},
        Case{"Full", kBar, {1, false, false}, kNoCuts, kWhole, {}, {{{0, 20}, {20, 180}, {180, 200}}}},
        // Nothing left: every column has zero length.
        Case{"Empty",
             kBar,
             {0, false, false},
             {20, 0, 160, 0, 20, 0},
             {0, 1, 0, 1, 0, 1},
             {},
             {{{0, 0}, {20, 20}, {180, 180}}}},
        // Kept at the right end: the left cap goes first.
        Case{"KeepRight",
             kBar,
             {0.6f, true, false},
             {0, 20, 0, 60, 0, 0},
             {1, 0, 1, 0.625f, 1, 1},
             {},
             {{{20, 20}, {80, 180}, {180, 200}}}},
        Case{"KeepRightCenterFirst",
             kBar,
             {0.6f, true, true},
             {0, 80, 0, 80, 0, 0},
             {1, 1, 1, 0.5f, 1, 1},
             {0, 80},
             {{{80, 100}, {100, 180}, {180, 200}}}},
        // A transparent left padding of 10 absorbs the first 10 of the cut: the frame does not move.
        Case{"PaddingFirst",
             {200, 20, 20, 10, 0},
             {0.96875f, true, false},
             kNoCuts,
             kWhole,
             {},
             {{{0, 20}, {20, 180}, {180, 200}}}},
        // A cut of 25: 10 of padding, the left cap's 10 drawn units, then 5 of the centre.
        Case{"PaddingThenCap",
             {200, 20, 20, 10, 0},
             {0.875f, true, false},
             {0, 10, 0, 5, 0, 0},
             {1, 0, 1, 0.96875f, 1, 1},
             {},
             {{{10, 20}, {25, 180}, {180, 200}}}},
        // Borders that fill the axis: the centre has no length and keeps 0 of its texture.
        Case{"NoCentre",
             {40, 20, 20, 0, 0},
             {0.75f, false, false},
             {0, 0, 0, 0, 10, 0},
             {1, 1, 0, 1, 0.5f, 1},
             {},
             {{{0, 20}, {20, 180}, {180, 190}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SlicedCuts, AVerticalFillCutsTheRowsAndLeavesTheColumnsWhole) {
    const CutInfo info = ForAxis(kBar, {0.6f, true, false}, true);
    EXPECT_EQ(info.horizontalCuts, kNoCuts);
    EXPECT_EQ(info.horizontalPercentages, kWhole);
    ExpectNear(info.verticalCuts, {0, 20, 0, 60, 0, 0});
    const Vector2x2 leftEdge = FilledQuadPositions(info, kGrid, kGrid)[1];
    ExpectNear(leftEdge.x, {0, 80});  // the middle row starts at 80
    ExpectNear(leftEdge.y, {20, 180});
}

TEST(SlicedCuts, PercentagesPickTheAreasColumnAndRow) {
    CutInfo info;
    info.horizontalPercentages = {1, 2, 3, 4, 5, 6};
    info.verticalPercentages = {7, 8, 9, 10, 11, 12};
    EXPECT_EQ(Percentages(0, info), Engine::Vector4(1, 2, 7, 8));
    EXPECT_EQ(Percentages(5, info), Engine::Vector4(3, 4, 11, 12));  // top edge: column 1, row 2
    EXPECT_EQ(Percentages(7, info), Engine::Vector4(5, 6, 9, 10));   // right edge: column 2, row 1
    try {
        Percentages(9, info);
        FAIL() << "area 9 was accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "areaType: 9");
    }
    EXPECT_THROW(Percentages(-1, info), std::out_of_range);
}

TEST(CutInfo, ToStringListsTheFourArrays) {
    const CutInfo info({0, 0, 60, 0, 20, 0}, {1, 1, 0.625f, 1, 0, 1}, {}, false);
    EXPECT_EQ(info.ToString(),
              "HorizontalCuts: 0, 0, 60, 0, 20, 0\nVerticalCuts: 0, 0, 0, 0, 0, 0\n"
              "HorizontalPercentages: 1, 1, 0.625, 1, 0, 1\nVerticalPercentages: 1, 1, 1, 1, 1, 1");
}

TEST(Vector2x2, IndexZeroIsXOneIsYOthersRaise) {
    Vector2x2 v(1, 2, 3, 4);
    v[1] = {5, 6};
    EXPECT_EQ(v[0], Engine::Vector2(1, 2));
    EXPECT_EQ(v.y, Engine::Vector2(5, 6));
    EXPECT_THROW(v[2], std::out_of_range);
    EXPECT_THROW(static_cast<const Vector2x2&>(v)[-1], std::out_of_range);
}

}  // namespace
}  // namespace UI::Common::SlicedCuts
