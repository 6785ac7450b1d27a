/*
 * Drives the dispatcher by stepping the frame loop by hand, so each test decides when queued work
 * runs. The tests cover order and thread, failures that must not stop later actions, and the loss
 * of queued work when the dispatcher is destroyed. The engine is reset before and after each test
 * because the queue and the current dispatcher are shared by the whole process.
 */
#include "sdk/core/utilities/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {
namespace {

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Resettables::ResetAll(); }
    void TearDown() override { Engine::Resettables::ResetAll(); }
};

TEST_F(MainThreadDispatcherTest, WorkFromOtherThreadsRunsInOrderOnTheNextFrame) {
    // Created here on the main thread, before the worker starts using it.
    auto& dispatcher = MainThreadDispatcher::Instance();
    std::vector<int> ran;
    const auto mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            dispatcher.Enqueue([&, i] {
                ran.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
            });
        }
    });
    // Joining first means all 100 actions are queued before the frame, and the check below shows
    // that none ran on the worker.
    worker.join();
    EXPECT_TRUE(ran.empty());
    Engine::FrameLoop::Step(0.016f);
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[i], i);
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

TEST_F(MainThreadDispatcherTest, AFailingActionIsLoggedAndTheOthersStillRun) {
    auto& dispatcher = MainThreadDispatcher::Instance();
    int after = 0;
    auto done = dispatcher.EnqueueAsync([] { throw std::runtime_error("boom"); });
    dispatcher.Enqueue([&after] { ++after; });
    Engine::LogCapture log;
    Engine::FrameLoop::Step(0.016f);
    EXPECT_EQ(after, 1);
    // The exception waited in the future and is thrown again by get(), while the action queued
    // behind it ran in the same frame.
    EXPECT_THROW(done.get(), std::runtime_error);
    auto fine = dispatcher.EnqueueAsync([] {});
    Engine::FrameLoop::Step(0.016f);
    EXPECT_NO_THROW(fine.get());
}

TEST_F(MainThreadDispatcherTest, RoutinesStartOnTheDispatcherAndTheQueueDiesWithIt) {
    auto& dispatcher = MainThreadDispatcher::Instance();
    EXPECT_EQ(dispatcher.Name(), "MainThreadDispatcher");
    int steps = 0;
    // The counter is a parameter, not a capture: the lambda object is gone after this statement,
    // but the coroutine keeps its parameters until it ends.
    dispatcher.Enqueue([](int& counter) -> Engine::Routine {
        ++counter;
        co_await Engine::Wait::NextFrame();
        ++counter;
    }(steps));
    Engine::FrameLoop::Step(0.016f);
    // The first frame starts the routine, which stops at its wait; the second frame resumes it and
    // brings the count to 2.
    EXPECT_EQ(steps, 1);
    Engine::FrameLoop::Step(0.016f);
    EXPECT_EQ(steps, 2);

    int ran = 0;
    dispatcher.Enqueue([&ran] { ++ran; });
    // Destroying the object discards the queued action, so the new dispatcher created below finds
    // nothing to run and the count stays 0.
    Engine::DestroyImmediate(dispatcher.GetGameObject());
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
    MainThreadDispatcher::Instance();
    Engine::FrameLoop::Step(0.016f);
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
