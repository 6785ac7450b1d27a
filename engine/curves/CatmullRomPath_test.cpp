#include "engine/curves/CatmullRomPath.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(CatmullRomPathTest, PassesThroughEveryPointAndSmoothsBetween) {
    const CatmullRomPath path({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 2);
    ASSERT_EQ(path.Samples().size(), 5u);
    EXPECT_EQ(path.Samples()[2], Vector3(1, 1, 0));
    EXPECT_EQ(path.Samples()[4], Vector3(2, 0, 0));
    // Half-way along the first segment, the first point standing in for its missing neighbour.
    EXPECT_NEAR(path.Samples()[1].x, 0.4375f, 1e-6f);
    EXPECT_NEAR(path.Samples()[1].y, 0.5625f, 1e-6f);
}

TEST(CatmullRomPathTest, WalksByDistance) {
    // Collinear points give a straight line, uneven point spacing notwithstanding.
    const CatmullRomPath line({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}}, 10);
    EXPECT_NEAR(line.Length(), 4.0f, 1e-4f);
    EXPECT_NEAR(line.PointAt(0.5f).x, 2.0f, 1e-3f);
    EXPECT_EQ(line.PointAtDistance(-1.0f), Vector3(0, 0, 0));
    EXPECT_EQ(line.PointAtDistance(99.0f), Vector3(4, 0, 0));

    EXPECT_EQ(CatmullRomPath().PointAt(0.5f), Vector3::Zero());
    const CatmullRomPath still({{3, 3, 3}, {3, 3, 3}}, 0);  // zero length, and at least one sample
    EXPECT_EQ(still.Length(), 0.0f);
    EXPECT_EQ(still.PointAt(0.7f), Vector3(3, 3, 3));
}

}  // namespace Engine
