/*
 * Posts callbacks from worker threads and from inside other callbacks, then steps frames to check
 * when, where and in what order they run. The callbacks write to plain vectors with no lock, which
 * relies on the queue running them one after another on the test's own thread.
 */
#include "engine/routines/MainThreadQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using Testing::EngineTest;

class MainThreadQueueTest : public EngineTest {};

TEST_F(MainThreadQueueTest, CallbacksFromManyThreadsRunOnceOnTheMainThreadInPostingOrder) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    // Sized before posting, so each callback can index its own thread's slot.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread::id> threads;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
                MainThreadQueue::Post([&, t, i] {
                    seen[t].push_back(i);
                    threads.push_back(std::this_thread::get_id());
                });
        });
    // Joining first makes the count exact: 4 threads times 200 posts gives 800 pending.
    for (std::thread& p : posters) p.join();
    EXPECT_EQ(MainThreadQueue::PendingCount(), static_cast<size_t>(kThreads * kPerThread));
    EXPECT_TRUE(seen[0].empty()) << "nothing runs before the frame drains the queue";
    StepFrame();
    for (const std::vector<int>& s : seen) {
        ASSERT_EQ(s.size(), static_cast<size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i) EXPECT_EQ(s[static_cast<size_t>(i)], i);
    }
    for (std::thread::id id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(MainThreadQueueTest, PostsDuringADrainWaitAndExceptionsAreLogged) {
    int later = 0;
    MainThreadQueue::Post([] { throw std::runtime_error("callback failed"); });
    // The inner post happens during the first drain, so later stays 0 until the second StepFrame.
    MainThreadQueue::Post([&] { MainThreadQueue::Post([&] { ++later; }); });
    StepFrame();
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(log.Contains(LogChannel::Exception, "callback failed"));
    StepFrame();
    EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace Engine
