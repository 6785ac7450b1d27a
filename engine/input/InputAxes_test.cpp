/*
 * Checks the axes on a headless engine: default zero, clamping, reset through Resettables, and the
 * error lines for refused input.
 */
#include "engine/input/InputAxes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

class InputAxesTest : public Testing::EngineTest {};

TEST_F(InputAxesTest, HeadlessAxesReadZeroUntilSetAndKeepToTheUnitRange) {
    EXPECT_EQ(InputAxes::GetRaw(InputAxes::kHorizontal), 0.0f);
    EXPECT_EQ(InputAxes::GetRaw(InputAxes::kVertical), 0.0f);
    InputAxes::SetRaw("Horizontal", 3.0f);
    InputAxes::SetRaw("Vertical", -0.25f);
    // 3.0 was clamped to 1, while -0.25 lies in range and is kept exactly.
    EXPECT_EQ(InputAxes::GetRaw("Horizontal"), 1.0f);
    EXPECT_EQ(InputAxes::GetRaw("Vertical"), -0.25f);
    Resettables::ResetAll();
    EXPECT_EQ(InputAxes::GetRaw("Horizontal"), 0.0f);
}

TEST_F(InputAxesTest, AnUnknownAxisOrAValueThatIsNoNumberIsRefusedWithAnErrorLine) {
    LogCapture capture;
    EXPECT_EQ(InputAxes::GetRaw("Jump"), 0.0f);
    EXPECT_EQ(InputAxes::GetRaw("Jump"), 0.0f);  // reported once
    InputAxes::SetRaw("Jump", 1.0f);
    InputAxes::SetRaw("Vertical", std::nanf(""));
    EXPECT_EQ(InputAxes::GetRaw("Vertical"), 0.0f);
    // One line for the two "Jump" reads together, one for setting "Jump" and one for the NaN.
    EXPECT_EQ(capture.Count(LogChannel::Error), 3u);
}

}  // namespace
}  // namespace Engine
