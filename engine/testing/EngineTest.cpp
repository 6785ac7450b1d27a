/*
 * Gives each test a reset engine, a fake clock and its own data folder, and resets the engine
 * again afterwards.
 */
#include "engine/testing/EngineTest.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Resettables.h"
#include "engine/io/Paths.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/routines/WorkerTasks.h"
#include "engine/time/Clock.h"

namespace Engine::Testing {

void ResetEngine() {
    WorkerTasks::SetInline(true);
    Runtime::ResetWorld();
    Resettables::ResetAll();
}

void EngineTest::SetUp() {
    // Comes first, since the reset puts registered statics back to their defaults.
    ResetEngine();
    Clock::SetFake(FakeNowUtc());
    dataFolder_ = std::make_unique<TemporaryFolder>("engine-test");
    Paths::SetPersistentDataPath(dataFolder_->Path());
}

void EngineTest::TearDown() {
    ResetEngine();
    // Dropped before the folder goes, so the path never names a removed folder.
    Paths::SetPersistentDataPath({});
    dataFolder_.reset();
    if (HasFailure()) {
        for (const auto& entry : log.Entries())
            std::fprintf(stderr, "[%s] %s\n", ToString(entry.channel), entry.message.c_str());
    }
}

void EngineTest::StepFrames(int frames) {
    FrameLoop::StepFrames(frames, step_);
}

// Rounds up to whole frames: 0.3 seconds at a step of 0.1 divide to about 3.00000007, which the
// slack makes 3 frames, not 4.
void EngineTest::StepSeconds(float seconds) {
    if (step_ <= 0.0f || !(seconds > 0.0f)) return;
    // The small slack keeps float noise in the step from adding a frame.
    const auto frames = static_cast<int>(std::ceil(static_cast<double>(seconds) / step_ - 1e-6));
    StepFrames(frames);
}

}  // namespace Engine::Testing
