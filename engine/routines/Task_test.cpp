/*
 * Exercises tasks by stepping the engine frame by frame and comparing what the coroutines noted
 * with exact frame numbers. A task runs at once up to its first real wait, and StepFrame or
 * StepFrames then carries it on. The pooled worker tests also step frames, because a job's result
 * reaches its task through the main-thread queue. Exceptions that no awaiter takes are checked
 * through the captured log or a handler.
 */
#include "engine/routines/Task.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/routines/WhenAny.h"
#include "engine/routines/WorkerTasks.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::EngineTest;

class TaskTest : public EngineTest {
protected:
    // Tags each event with the current frame, so one list checks both order and timing: "loaded"
    // noted in frame 4 becomes "loaded@4".
    void Note(const std::string& what) { notes.push_back(what + "@" + std::to_string(Time::FrameCount())); }
    std::vector<std::string> notes;
};

TEST_F(TaskTest, RealDelaysIgnoreTheTimeScaleAndResumeInTheTaskPhase) {
    auto sequence = [this]() -> Task<> {
        Note("start");
        co_await Tasks::Delay(100, DelayTime::Realtime);
        Note("100 ms");
        co_await Tasks::NextFrame();
        Note("next frame");
        co_await Tasks::Delay(100, DelayTime::Scaled);
        Note("scaled 100 ms");
    };
    Time::SetTimeScale(0.0f);
    Task<> task = sequence();
    // The body has already run up to its first delay, before any frame was stepped.
    EXPECT_THAT(notes, ElementsAre("start@0"));
    // With the time scale at 0 the realtime delay still ends, but the scaled delay begun in frame
    // 7 makes no progress through frame 10.
    StepFrames(10);
    Time::SetTimeScale(1.0f);
    StepFrames(6);
    EXPECT_TRUE(task.IsCompleted());
    // Six frames cover 100 ms in both delays: frames 1 to 6 for the real one, and 11 to 16 for the
    // scaled one, once the scale is back at 1.
    EXPECT_THAT(notes, ElementsAre("start@0", "100 ms@6", "next frame@7", "scaled 100 ms@16"));
}

TEST_F(TaskTest, SceneLoadAndUnloadCanBeAwaited) {
    SceneManager::Register(0, "Boot", [](Scene) {});
    SceneManager::Register(1, "Sdk", [](Scene) {});
    SceneManager::LoadScene(0, LoadSceneMode::Single);
    auto sequence = [this]() -> Task<int> {
        co_await SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
        Note("loaded");
        // Scene 0 may be unloaded only because scene 1 has loaded by now; unloading the last
        // loaded scene throws.
        co_await SceneManager::UnloadSceneAsync(0);
        Note("unloaded");
        co_return SceneManager::SceneCount();
    };
    Task<int> task = sequence();
    StepFrames(6);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 1);
    // The load reports progress in frames 1 to 3 and builds the scene in frame 4. The unload
    // requested there has no such delay and finishes in frame 5.
    EXPECT_THAT(notes, ElementsAre("loaded@4", "unloaded@5"));
}

TEST_F(TaskTest, AwaitedExceptionsReachTheAwaiterOthersTheUnobservedHandler) {
    auto failing = []() -> Task<int> {
        co_await Tasks::NextFrame();
        throw std::runtime_error("sequence failed");
    };
    auto awaiting = [&]() -> Task<> {
        try {
            co_await failing();
        } catch (const std::exception& e) {
            Note(e.what());
        }
    };
    awaiting().Forget();
    // Nobody awaits this task, so its exception has no awaiter to go to and counts as unobserved.
    failing().Forget();
    { Task<int> dropped = failing(); }  // dropped before it ends: it runs on and is unobserved too
    auto cancelled = []() -> Task<> {
        co_await Tasks::NextFrame();
        throw OperationCanceled();
    };
    cancelled().Forget();
    StepFrame();
    EXPECT_THAT(notes, ElementsAre("sequence failed@1"));
    // Two of the three failing tasks are logged, the forgotten one and the dropped one. The third
    // was caught by its awaiter, and the forgotten task that ended in OperationCanceled adds no
    // entry.
    EXPECT_EQ(log.Count(LogChannel::Exception), 2u);
    EXPECT_TRUE(log.Contains(LogChannel::Exception, "sequence failed"));

    std::vector<std::string> handled;
    Tasks::SetUnobservedExceptionHandler([&](const std::exception& e) { handled.push_back(e.what()); });
    failing().Forget();
    StepFrame();
    EXPECT_THAT(handled, ElementsAre("sequence failed"));
}

TEST_F(TaskTest, CancellationResumesWithOperationCanceled) {
    CancellationTokenSource source;
    auto waiting = [&]() -> Task<> {
        try {
            // The delay is far longer than the few frames stepped here, so only the cancellation
            // can end it.
            co_await Tasks::Delay(10'000, DelayTime::Realtime, source.Token());
            Note("never");
        } catch (const OperationCanceled&) {
            Note("cancelled");
        }
    };
    Task<> task = waiting();
    StepFrames(2);
    source.Cancel();
    StepFrame();
    // Cancel was called in frame 2 but did not resume the task itself; the scheduler noticed the
    // token in the task phase of frame 3.
    EXPECT_THAT(notes, ElementsAre("cancelled@3"));
    auto late = [&]() -> Task<> { co_await Tasks::NextFrame(source.Token()); };
    Task<> already = late();
    // Waiting on a token that is already cancelled fails at once, without a frame being stepped.
    EXPECT_TRUE(already.IsFaulted());
    EXPECT_THROW(already.Result(), OperationCanceled);
}

TEST_F(TaskTest, WhenAnyCompletesWithTheFirstAndLeavesTheRestRunning) {
    auto after = [](int frames, int value) -> Task<int> {
        for (int i = 0; i < frames; ++i) co_await Tasks::NextFrame();
        // A negative value stands for failure, thrown only after the frames have been waited out.
        if (value < 0) throw std::runtime_error("loser failed");
        co_return value;
    };
    std::vector<Task<int>> tasks;
    tasks.push_back(after(3, 30));
    tasks.push_back(after(1, 10));
    tasks.push_back(after(2, -1));
    Task<WhenAnyResult<int>> first = WhenAny(std::move(tasks));
    StepFrame();
    ASSERT_TRUE(first.IsCompleted());
    const WhenAnyResult<int> result = first.Result();
    // The index is the position in the vector passed in: the task waiting one frame was second, so
    // it is 1.
    EXPECT_EQ(result.index, 1u);
    EXPECT_EQ(result.value, 10);
    // Lets the losers end: the failing one throws in frame 2, and the other returns 30 in frame 3,
    // which is ignored.
    StepFrames(2);
    EXPECT_TRUE(log.Contains(LogChannel::Exception, "loser failed"));
    // WhenAny is a coroutine, so its check for an empty list throws into the returned task and
    // surfaces from Result.
    EXPECT_THROW(WhenAny(std::vector<Task<int>>{}).Result(), std::invalid_argument);
}

TEST_F(TaskTest, WaitingTasksAreCancelledByTheEngineReset) {
    auto waiting = [this]() -> Task<> {
        try {
            // The predicate is never true, which leaves the cancellation by the reset as the only
            // way out of this wait.
            co_await Tasks::WaitUntil([] { return false; });
        } catch (const OperationCanceled&) {
            Note("reset");
        }
    };
    waiting().Forget();
    StepFrame();
    Testing::ResetEngine();
    EXPECT_THAT(notes, ElementsAre("reset@1"));
}

TEST_F(TaskTest, InlineWorkerTasksRunAtOnce) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // Relies on inline mode being on already, as the test does not set it. The job runs inside
    // Run, so the task is complete before any frame.
    Task<std::thread::id> task = WorkerTasks::Run([] { return std::this_thread::get_id(); });
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), mainThread);
    Task<int> failing = WorkerTasks::Run([]() -> int { throw std::runtime_error("job failed"); });
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(TaskTest, PooledWorkerTasksContinueOnTheMainThread) {
    // Must come before the first Run, which reads the mode when it is called.
    WorkerTasks::SetInline(false);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id jobThread;
    std::thread::id continuationThread;
    auto sequence = [&]() -> Task<int> {
        jobThread = co_await WorkerTasks::Run([] { return std::this_thread::get_id(); });
        continuationThread = std::this_thread::get_id();
        co_return co_await WorkerTasks::Run([] { return 42; });
    };
    Task<int> task = sequence();
    // Each round lets the pool finish, then steps a frame to deliver the result. The sequence
    // needs two rounds, one for each Run; the limit keeps a stuck task from hanging the test.
    for (int i = 0; i < 1000 && !task.IsCompleted(); ++i) {
        WorkerTasks::WaitIdle();
        StepFrame();
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_NE(jobThread, mainThread);
    EXPECT_EQ(continuationThread, mainThread);
}

TEST_F(TaskTest, CancellingAPooledWorkerTaskResumesItWithoutWaitingForTheJob) {
    WorkerTasks::SetInline(false);
    std::atomic<bool> release{false};
    CancellationTokenSource source;
    Task<int> task = WorkerTasks::Run(
        [&] {
            while (!release) std::this_thread::yield();
            return 1;
        },
        source.Token());
    StepFrame();
    source.Cancel();
    StepFrame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), OperationCanceled);
    // Has to precede WaitIdle, which would otherwise block for ever on the spinning job. The job
    // also uses release by reference, so it must end before the test returns.
    release = true;
    WorkerTasks::WaitIdle();
    StepFrame();  // the job's late result is dropped

    CancellationTokenSource before;
    before.Cancel();
    bool ran = false;
    Task<> skipped = WorkerTasks::Run([&] { ran = true; }, before.Token());
    // Run checks the token before it creates a job, so the exception is there without a frame or a
    // worker.
    EXPECT_THROW(skipped.Result(), OperationCanceled);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace Engine
