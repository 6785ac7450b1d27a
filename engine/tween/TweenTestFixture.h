#pragma once

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

// Tween tests start and end with a clean engine (no objects, no tween, the random generator on its
// default seed) and step the tween manager by hand, without the frame loop.
class TweenTestFixture : public ::testing::Test {
protected:
    void SetUp() override { Testing::ResetEngine(); }
    void TearDown() override { Testing::ResetEngine(); }

    // `frames` updates of `dt` scaled seconds; the real time runs at `unscaled` per frame (dt by default).
    static void Step(float dt, int frames = 1, float unscaled = -1.0f) {
        for (int i = 0; i < frames; ++i) TweenManager::Instance().Update(dt, unscaled < 0.0f ? dt : unscaled);
    }
};

}  // namespace Engine
