/*
 * Checks how long debug and gizmo lines stay shown, and that a full ring gives up its oldest lines
 * first.
 */
#include "engine/debug/DebugLines.h"

#include <gtest/gtest.h>

#include "engine/core/Resettables.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

class DebugLinesTest : public Testing::EngineTest {};

TEST_F(DebugLinesTest, ALineIsShownForItsFrameAndDurationAGizmoLineForItsFrame) {
    DebugLines::Draw({0, 0, 0}, {1, 0, 0}, Color::Red(), 0.5f);
    DebugLines::Draw({0, 0, 0}, {0, 1, 0}, Color::Green());
    DebugLines::DrawGizmo({0, 0, 0}, {0, 0, 1});
    std::vector<DebugLine> shown = DebugLines::Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].end, (Vector3{1, 0, 0}));
    EXPECT_EQ(shown[0].color, Color::Red());
    EXPECT_EQ(shown[2].kind, DebugLineKind::Gizmo);
    EXPECT_EQ(shown[2].color, Color::White());

    // A new frame ends the green line and the gizmo, whose end time was the moment they were
    // drawn; red still has time left.
    StepFrame();
    shown = DebugLines::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].color, Color::Red());
    // Together with the frame stepped before, this passes the red line's end.
    StepSeconds(0.5f);
    EXPECT_TRUE(DebugLines::Shown().empty());
}

TEST_F(DebugLinesTest, OnlyTheLastLinesAreKeptAndTheResetDropsThem) {
    // Two lines too many overwrite those starting at 0 and 1, so the kept ones run from 2 to 4097.
    for (size_t i = 0; i < DebugLines::kCapacity + 2; ++i)
        DebugLines::Draw({static_cast<float>(i), 0, 0}, {}, Color::White(), 10.0f);
    const std::vector<DebugLine> shown = DebugLines::Shown();
    ASSERT_EQ(shown.size(), DebugLines::kCapacity);
    EXPECT_EQ(shown.front().start.x, 2.0f);
    EXPECT_EQ(shown.back().start.x, static_cast<float>(DebugLines::kCapacity + 1));

    Resettables::ResetAll();
    EXPECT_TRUE(DebugLines::Shown().empty());
}

}  // namespace
}  // namespace Engine
