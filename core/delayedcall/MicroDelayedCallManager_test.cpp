/*
 * Tests the runner component inside stepped engine frames. The fixture puts the runner on one
 * object with a component that notes its updates; delayed callbacks write to the same list with
 * the frame number, so a single comparison shows both the frame and the place within it. The last
 * test takes MakeTest through the scheduler and the tween library with the same expectations and
 * reads the results from the log.
 */
#include "core/delayedcall/MicroDelayedCallManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/delayedcall/MicroDelayedCall.h"
#include "engine/time/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"

namespace Utils::MicroDelayedCall {
namespace {

using Engine::LogChannel;
using ::testing::ElementsAre;

// Kept outside the fixture because FrameWork, created by AddComponent, has no link to it; SetUp
// clears the list so that one test's entries don't reach the next.
std::vector<std::string> events;

// Notes its Update in the shared event list, to place delayed callbacks within the frame.
class FrameWork : public Engine::Component {
protected:
    void Update() override { events.push_back("update " + std::to_string(Engine::Time::FrameCount())); }
};

class RunnerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        Engine::GameObject* object = Engine::GameObject::Create("Runner");
        object->AddComponent<FrameWork>();
        runner_ = object->AddComponent<MicroDelayedCallManager>();
    }
    std::function<void()> Note(std::string name) {
        return [name] { events.push_back(name + " " + std::to_string(Engine::Time::FrameCount())); };
    }

    MicroDelayedCallManager* runner_ = nullptr;
};

TEST_F(RunnerTest, RunsTheSchedulerFromTheSecondFrameAfterTheFramesUpdates) {
    // Scheduled before frame 1, the call is due at the first run, which comes in frame 2 because
    // the runner waits one frame first.
    MicroDelayedCall::DelayedCall(0.0f, Note("call"));
    StepFrames(2);
    EXPECT_THAT(events, ElementsAre("update 1", "update 2", "call 2"));
}

TEST_F(RunnerTest, KeepsRunningAfterACallbackThrows) {
    // Passes the frame the runner waits out, so that the next step runs the scheduler.
    StepFrame();
    MicroDelayedCall::DelayedCall(0.0f, [] { throw std::runtime_error("broken callback"); });
    MicroDelayedCall::DelayedCall(0.0f, Note("same run"));
    StepFrame();
    MicroDelayedCall::DelayedCall(0.0f, Note("next frame"));
    StepFrame();
    EXPECT_THAT(events, ElementsAre("update 1", "update 2", "same run 2", "update 3", "next frame 3"));
    EXPECT_TRUE(log.Contains(LogChannel::Exception, "broken callback"));
}

struct MakeTestCase {
    const char* name;
    bool useTweenDelayCall;
};

class MakeTestPaths : public RunnerTest, public ::testing::WithParamInterface<MakeTestCase> {};

TEST_P(MakeTestPaths, ReportsEachCallAndTheTotal) {
    runner_->useTweenDelayCall = GetParam().useTweenDelayCall;
    runner_->makeTestDelayCallCount = 3;
    runner_->printEachMicroDelayCallbackResult = true;
    // Equal bounds pin the random duration to 0.5, the delay the log line below must show.
    runner_->delayDurationMin = 0.5f;
    runner_->delayDurationMax = 0.5f;
    runner_->updatedTimeScale = 2.0f;
    runner_->MakeTest();
    EXPECT_EQ(Engine::Time::TimeScale(), 2.0f);
    EXPECT_TRUE(log.Contains(LogChannel::Normal, "MakeTest is started !"));

    // The reported 250 comes from the monotonic clock, moved by hand here. It has to move before
    // StepSeconds, because the callbacks read it when they fire.
    Engine::Clock::Advance(Engine::TimeSpan::FromMilliseconds(250));
    StepSeconds(0.5f);
    EXPECT_TRUE(
        log.Contains(LogChannel::Normal,
                     "Finished MicroDelay with Delay : 0.5, Elapsed : 250, Finished MicroDelay Count : 3"));
    EXPECT_TRUE(log.Contains(LogChannel::Normal, "All Finished MicroDelay Count : 3"));

    runner_->LogTimeScale();
    EXPECT_TRUE(log.Contains(LogChannel::Normal, "TimeScale : 2"));
}

INSTANTIATE_TEST_SUITE_P(MicroDelayedCallManager, MakeTestPaths,
                         ::testing::Values(MakeTestCase{"Scheduler", false}, MakeTestCase{"Tween", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Utils::MicroDelayedCall
