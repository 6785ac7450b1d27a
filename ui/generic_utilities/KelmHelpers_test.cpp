/*
 * Checks the helpers against values worked out by hand: mapping, segment crossing, random draws,
 * plane geometry and the lines of the drawn shapes. Random results are made predictable by
 * scripting the generator or seeding it. Shapes are checked by reading back the list of shown
 * lines, in drawing order, so changing the order in which a shape emits its lines breaks these
 * tests. That list gathers the lines of successive shapes, hence the resets in between.
 */
#include "ui/generic_utilities/KelmHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/debug/DebugLines.h"
#include "engine/log/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"

namespace Kelmwick::Utility::GenericUtilities {
namespace {

using Engine::Vector2;
using Engine::Vector3;

class KelmHelpersTest : public Engine::Testing::EngineTest {
protected:
    // Called by the test that needs it and not in set-up, so that drawing without a main camera
    // can be checked too.
    static void MakeMainCamera() {
        Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>()->SetMain(true);
    }
};

// Compares by component within 1e-4, as sines, roots and rotations do not land on exact values.
void KelmHelpersExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Inside the range, 5 is halfway and gives 150. Beyond it, 20 is twice the range and gives 300.
// With the new range reversed, -5 is half a range below and gives -0.5 * -100 + 200 = 250.
TEST_F(KelmHelpersTest, ReMapIsLinearAndUnclamped) {
    EXPECT_FLOAT_EQ(KelmHelpers::Math::ReMap(5, 0, 10, 100, 200), 150.0f);
    EXPECT_FLOAT_EQ(KelmHelpers::Math::ReMap(20, 0, 10, 100, 200), 300.0f);
    EXPECT_FLOAT_EQ(KelmHelpers::Math::ReMap(-5, 0, 10, 200, 100), 250.0f);
}

TEST_F(KelmHelpersTest, SegmentsCrossOnTheXZPlaneEndPointsIncluded) {
    struct Case {
        const char* what;
        Vector3 a1, a2, b1, b2;
        bool crosses;
        Vector3 hit;
    };
    // The two extended cases fail on different checks: with b too short s is -0.5, and with a too
    // short t is 3. The touching cases sit exactly on t = 1 and t = 0, which must count as
    // crossing.
    const Case cases[] = {
        {"crossing, y along a", {0, 0, 0}, {2, 4, 2}, {0, 9, 2}, {2, 9, 0}, true, {1, 2, 1}},
        {"touching at a's end (t 1)", {0, 0, 0}, {1, 0, 0}, {1, 0, -1}, {1, 0, 1}, true, {1, 0, 0}},
        {"touching at a's start (t 0)", {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 1}, true, {0, 0, 0}},
        {"parallel", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, false, {}},
        {"crossing only when b is extended", {0, 0, 0}, {2, 0, 0}, {1, 0, 1}, {1, 0, 3}, false, {}},
        {"crossing only when a is extended", {0, 0, 0}, {1, 0, 0}, {3, 0, -1}, {3, 0, 1}, false, {}},
        {"apart on y only: they still cross", {0, 5, 0}, {2, 5, 0}, {1, -5, -1}, {1, -5, 1}, true, {1, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at a value no case expects, so a miss has to overwrite it with zero to pass.
        Vector3 hit{9, 9, 9};
        EXPECT_EQ(KelmHelpers::Physics::LineLineIntersection(c.a1, c.a2, c.b1, c.b2, hit), c.crosses);
        KelmHelpersExpectNear(hit, c.hit);
    }
}

// Also fixes the cost of each helper at one draw, on which any replay of a seeded sequence
// depends.
TEST_F(KelmHelpersTest, RandomHelpersDrawFromTheSharedGenerator) {
    const uint64_t before = Engine::Random::DrawCount();
    // Each scripted value is a fraction of the range asked for: 0.25 of a full turn is 90 degrees,
    // and for the integer range 0..2, 0.99 gives 1.98 and so 1, while 0.4 gives 0.8 and so 0.
    Engine::Random::ScriptValues({0.25f, 0.0f, 0.99f, 0.5f, 0.4f});
    const Vector2 circle = KelmHelpers::Random::OnUnitCircle();  // a quarter turn
    EXPECT_NEAR(circle.x, 0.0f, 1e-5f);
    EXPECT_NEAR(circle.y, 1.0f, 1e-5f);
    EXPECT_EQ(KelmHelpers::Random::Sign(), -1);  // 0
    EXPECT_EQ(KelmHelpers::Random::Sign(), 1);   // 1
    EXPECT_TRUE(KelmHelpers::Random::Bool());    // 1
    EXPECT_FALSE(KelmHelpers::Random::Bool());   // 0
    EXPECT_EQ(Engine::Random::DrawCount() - before, 5u);
}

// The range 0..7 is chosen so that a seventh is a sigma of 1 around a mean of 3.5.
TEST_F(KelmHelpersTest, AGaussianRangeStaysInsideWithASpreadOfASeventh) {
    // A fixed seed makes the sample the same on every run.
    Engine::Random::InitState(3);
    double sum = 0.0;
    double squares = 0.0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const float value = KelmHelpers::Random::GetGaussianDistributedRange(0.0f, 7.0f);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 7.0f);
        sum += value;
        squares += static_cast<double>(value) * value;
    }
    const double mean = sum / n;
    // With 20000 values the mean's standard error is about 0.007, so 0.05 leaves ample room.
    EXPECT_NEAR(mean, 3.5, 0.05);
    // The spread is the root of the mean square less the squared mean.
    EXPECT_NEAR(std::sqrt(squares / n - mean * mean), 1.0, 0.05);
}

// The ignored axis carries a large value in several inputs, such as the 9 in (-1, 1, 9), so that a
// helper reading the wrong axis would fail.
TEST_F(KelmHelpersTest, VectorHelpersMeasureAndTurnOnTheirPlanes) {
    const Vector3 a{1, 2, 3};
    const Vector3 b{4, 6, 15};
    // Differences of 3 and 4 give 5; the 12 along z is left out.
    EXPECT_FLOAT_EQ(KelmHelpers::Vector::DistanceXY(a, b), 5.0f);
    EXPECT_FLOAT_EQ(KelmHelpers::Vector::DistanceXZ(a, b), std::sqrt(9.0f + 144.0f));
    const float angle = Engine::Math::Pi / 3.0f;
    KelmHelpersExpectNear(KelmHelpers::Vector::AngleToDirectionXY(angle), {0.5f, std::sqrt(3.0f) / 2.0f, 0});
    KelmHelpersExpectNear(KelmHelpers::Vector::AngleToDirectionXZ(angle), {0.5f, 0, std::sqrt(3.0f) / 2.0f});
    EXPECT_NEAR(KelmHelpers::Vector::DirectionXYToAngle({-1, 1, 9}), 3.0f * Engine::Math::Pi / 4.0f, 1e-5f);
    EXPECT_NEAR(KelmHelpers::Vector::DirectionXZToAngle({0, 9, -2}), -Engine::Math::Pi / 2.0f, 1e-5f);
    // The point lies one unit right of the pivot; a quarter turn about z puts it one unit above.
    // Naming Vector3 selects the overload that takes Euler degrees.
    KelmHelpersExpectNear(
        KelmHelpers::Vector::RotatePointAroundPivot({2, 1, 0}, {1, 1, 0}, Vector3{0, 0, 90}), {1, 2, 0});
    KelmHelpersExpectNear(KelmHelpers::Vector::RotatePointAroundPivot({2, 1, 0}, {1, 1, 0},
                                                                      Engine::Quaternion::Euler(0, 0, 180)),
                          {0, 1, 0});

    const Vector2 size{3, 2};
    const float factors[] = {0.0f, 0.125f, 0.25f, 0.5f};
    // At 0.125 x is 3 * sin(45 degrees) and y is at its full -2; at 0.25 x peaks at 3 with y back
    // at 0; at 0.5 the path crosses the centre again.
    const Vector2 expected[] = {{0, 0}, {3 * std::sqrt(0.5f), -2}, {3, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        const Vector2 point = KelmHelpers::Vector::SampleFromEightShape(size, factors[i]);
        EXPECT_NEAR(point.x, expected[i].x, 1e-4f) << factors[i];
        EXPECT_NEAR(point.y, expected[i].y, 1e-4f) << factors[i];
    }
}

// Covers both choices of reference axis for circles, both outputs, and the edge order of a box.
TEST_F(KelmHelpersTest, DebugShapesAreDrawnAsTheirLines) {
    KelmHelpers::Debug::DrawCircle({1, 0, 0}, {0, 0, 1}, 2.0f, Engine::Color::Red(), 1.0f, 4);
    std::vector<Engine::DebugLine> lines = Engine::DebugLines::Shown();
    // Around the z axis: a = normalise(z x up) = -x, b = z x a = -y; P(i) = c + (a sin + b cos) r.
    ASSERT_EQ(lines.size(), 4u);
    KelmHelpersExpectNear(lines[0].start, {1, -2, 0});
    KelmHelpersExpectNear(lines[0].end, {-1, 0, 0});
    // The last segment ends where the first began, so the ring is closed.
    KelmHelpersExpectNear(lines[3].end, {1, -2, 0});
    EXPECT_EQ(lines[0].color, Engine::Color::Red());
    // Half of the line's one second, so it must still be listed.
    StepSeconds(0.5f);
    EXPECT_EQ(Engine::DebugLines::Shown().size(), 4u);  // kept for the second
    Engine::DebugLines::Reset();

    KelmHelpers::Gizmo::DrawCircle({0, 0, 0}, {0, 1, 0}, 1.0f,
                                   4);  // near the up axis: right is the reference
    lines = Engine::DebugLines::Shown();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].kind, Engine::DebugLineKind::Gizmo);
    KelmHelpersExpectNear(lines[0].start, {-1, 0, 0});  // a = up x right = -z, b = up x a = -x
    Engine::DebugLines::Reset();

    // The bounds are given as centre and size, so a height of 4 around 0 puts the faces at y = 2
    // and y = -2.
    KelmHelpers::Debug::DrawBounds({{0, 0, 0}, {2, 4, 6}}, Engine::Color::Blue());
    lines = Engine::DebugLines::Shown();
    ASSERT_EQ(lines.size(), 12u);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(lines[i].start.y, 2.0f);                     // top face
    for (int i = 4; i < 8; ++i) EXPECT_FLOAT_EQ(lines[i].start.y, -2.0f);                    // bottom face
    for (int i = 8; i < 12; ++i) EXPECT_FLOAT_EQ(lines[i].end.y - lines[i].start.y, -4.0f);  // upright
}

// Runs the tip before any camera exists, then a full arrow with one, then an arrow whose tip is
// too long.
TEST_F(KelmHelpersTest, ArrowsNeedAMainCameraAndATipNoLongerThanTheArrow) {
    KelmHelpers::Debug::DrawArrowTip({0, 0, 0}, {0, 1, 0}, 1.0f, 1.0f, Engine::Color::White());
    EXPECT_TRUE(Engine::DebugLines::Shown().empty());

    MakeMainCamera();
    // The direction has length 5 on purpose: it must be normalised, or the shaft would not end at
    // y = 2.
    KelmHelpers::Debug::DrawArrow({0, 0, 0}, {0, 5, 0}, 3.0f, 1.0f, Engine::Color::White());
    const std::vector<Engine::DebugLine> lines = Engine::DebugLines::Shown();
    // One line for the shaft and three for the tip's triangle.
    ASSERT_EQ(lines.size(), 4u);
    KelmHelpersExpectNear(lines[0].end, {0, 2, 0});    // shaft to the tip's bottom
    KelmHelpersExpectNear(lines[1].start, {0, 3, 0});  // tip to its left corner, facing the camera
    KelmHelpersExpectNear(lines[1].end, {-0.5f, 2, 0});
    KelmHelpersExpectNear(lines[2].end, {0.5f, 2, 0});

    Engine::DebugLines::Reset();
    Engine::LogCapture log;
    // A tip of 2 on a length of 1 is refused before the shaft is drawn, so no lines remain, only
    // the error.
    KelmHelpers::Gizmo::DrawArrow({0, 0, 0}, {0, 1, 0}, 1.0f, 2.0f);
    EXPECT_TRUE(Engine::DebugLines::Shown().empty());
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error,
                             "Gizmo Helper DrawArrow : Tip size can't be smaller than length!"));
}

}  // namespace
}  // namespace Kelmwick::Utility::GenericUtilities
