#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/io/TemporaryFolder.h"
#include "engine/log/Log.h"
#include "engine/time/DateTime.h"

namespace Engine::Testing {

// A fresh engine for each test: no objects or scenes, Time at zero with a fixed frame step, worker
// tasks inline, every registered static back to its defaults (Resettables::ResetAll), the fake clock
// frozen at kFakeNowUtc (UTC offset 0; Engine::Clock moves it), and a fresh temporary data folder as
// the persistent data path (removed afterwards). Log lines are captured in `log` (and printed when
// the test fails).
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kDefaultStep = 1.0f / 60.0f;
    static DateTime FakeNowUtc() { return DateTime(2024, 3, 5, 12, 0, 0, DateTimeKind::Utc); }

    void SetUp() override;
    void TearDown() override;

    // Runs n frames of the fixed step.
    void StepFrames(int frames);
    void StepFrame() { StepFrames(1); }
    // Runs whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(float seconds);
    float FrameStep() const { return step_; }
    void SetFrameStep(float seconds) { step_ = seconds; }

    const std::filesystem::path& DataDir() const { return dataFolder_->Path(); }

    LogCapture log;

private:
    float step_ = kDefaultStep;
    std::unique_ptr<TemporaryFolder> dataFolder_;
};

// The reset the fixture runs before and after each test, for tests that manage the engine themselves.
void ResetEngine();

}  // namespace Engine::Testing
