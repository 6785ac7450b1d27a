/*
 * Drives the scheduler from a routine and offers a manual timing check. Start launches the loop
 * that calls the scheduler's Run once a frame. MakeTest schedules a batch of calls, through the
 * scheduler or the tween library, and their callbacks come back to OnTestCallFinished with the
 * delay and start time they captured. That method measures the elapsed time and counts the
 * finished calls, so the count is set to zero before a batch is scheduled.
 */
#include "core/delayedcall/MicroDelayedCallManager.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "core/delayedcall/MicroDelayedCall.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/objects/WeakRef.h"
#include "engine/random/Random.h"
#include "engine/routines/Routine.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tweens.h"

namespace Utils::MicroDelayedCall {

namespace {
Engine::Routine RunEachFrame() {
    co_await Engine::Wait::NextFrame();
    while (true) {
        // An exception leaving Run would end this loop for good, so the runner relies on Run
        // catching what the callbacks throw.
        MicroDelayedCall::Run();
        co_await Engine::Wait::NextFrame();
    }
}
}  // namespace

void MicroDelayedCallManager::Start() {
    StartRoutine(RunEachFrame());
}

void MicroDelayedCallManager::MakeTest() {
    Engine::Time::SetTimeScale(updatedTimeScale);
    Engine::Log::Info("MakeTest is started !");
    finishedTestCount_ = 0;
    // The calls can outlive this component, so they hold a weak reference and do nothing once it
    // no longer resolves.
    const Engine::WeakRef<MicroDelayedCallManager> self(this);
    for (int i = 0; i < makeTestDelayCallCount; ++i) {
        const float duration = Engine::Random::Range(delayDurationMin, delayDurationMax);
        const double startedAt = Engine::Clock::MonotonicSeconds();
        auto finished = [self, duration, startedAt] {
            if (MicroDelayedCallManager* manager = self.Get())
                manager->OnTestCallFinished(duration, startedAt);
        };
        if (useTweenDelayCall) {
            Engine::Tweens::DelayedCall(duration, finished, ignoreTimeScale);
        } else {
            MicroDelayedCall::DelayedCall(duration, finished, ignoreTimeScale);
        }
    }
}

void MicroDelayedCallManager::OnTestCallFinished(float duration, double startedAt) {
    // Whole microseconds first, so float noise in the clock's difference cannot take a millisecond off.
    const int64_t elapsedMicroseconds = std::llround((Engine::Clock::MonotonicSeconds() - startedAt) * 1.0e6);
    // The division drops the remainder: 250999 microseconds give 250 ms, and 0.2499999999 s,
    // rounded to 250000 above, gives 250 rather than 249.
    const int64_t elapsedMs = elapsedMicroseconds / 1000;
    ++finishedTestCount_;
    if (printEachMicroDelayCallbackResult) {
        Engine::Log::Info(fmt::format(
            "Finished MicroDelay with Delay : {0}, Elapsed : {1}, Finished MicroDelay Count : {2}", duration,
            elapsedMs, finishedTestCount_));
    }
    if (finishedTestCount_ == makeTestDelayCallCount)
        Engine::Log::Info(fmt::format("All Finished MicroDelay Count : {0}", finishedTestCount_));
}

void MicroDelayedCallManager::LogTimeScale() {
    Engine::Log::Info(fmt::format("TimeScale : {}", Engine::Time::TimeScale()));
}

}  // namespace Utils::MicroDelayedCall
