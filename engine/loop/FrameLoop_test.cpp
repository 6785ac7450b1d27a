/*
 * Steps whole frames and checks what ran, in which order, and how time, logging and resets behave.
 * The order tests let callbacks, a component, a routine and a task append names to one global
 * list, which the fixture empties before each test.
 */
#include "engine/loop/FrameLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/loop/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/MainThreadQueue.h"
#include "engine/routines/Task.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::EngineTest;

std::vector<std::string> order;

// Records its lifecycle calls, and starts a routine that resumes twice a frame: once in the timed
// routine phase, once at the end of the frame.
class PhaseProbe : public Component {
protected:
    void Start() override {
        order.push_back("start");
        StartRoutine(Loop());
    }
    void Update() override { order.push_back("update"); }
    void LateUpdate() override { order.push_back("late"); }
    void OnGui() override { order.push_back("gui"); }
    void OnDestroy() override { order.push_back("destroy"); }

private:
    Routine Loop() {
        while (true) {
            co_await Wait::NextFrame();
            order.push_back("routine");
            co_await Wait::EndOfFrame();
            order.push_back("end-of-frame wait");
        }
    }
};

// Never finishes by itself; records one entry each time the task phase resumes it.
Task<> NextFrames() {
    while (true) {
        co_await Tasks::NextFrame();
        order.push_back("task");
    }
}

class FrameLoopTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        order.clear();
    }
};

TEST_F(FrameLoopTest, PhasesRunInTheirFixedOrder) {
    GameObject* go = GameObject::Create("probe");
    go->AddComponent<PhaseProbe>();
    NextFrames().Forget();
    FrameLoop::AddCallback(FramePhase::Input, [] { order.push_back("input"); });
    FrameLoop::AddCallback(FramePhase::Layout, [] { order.push_back("layout"); });
    FrameLoop::AddCallback(FramePhase::EndOfFrame, [] { order.push_back("end-of-frame callback"); });
    // The first frame gets Start done and leaves the routine and the task waiting, so the second
    // shows the steady order without "start".
    StepFrame();
    order.clear();
    MainThreadQueue::Post([] { order.push_back("queue"); });
    // Destruction is deferred: the object still goes through the phases of the coming frame, and
    // "destroy" is recorded last.
    Destroy(go);
    StepFrame();
    EXPECT_THAT(order, ElementsAre("queue", "input", "task", "update", "routine", "late", "layout", "gui",
                                   "end-of-frame wait", "end-of-frame callback", "destroy"));
}

TEST_F(FrameLoopTest, LayoutStagesRunInStageOrderBeforeTheLayoutCallbacks) {
    // Added in the reverse of the expected order, so only the stage can sort them.
    const std::vector<FrameLoop::CallbackId> ids{
        FrameLoop::AddCallback(FramePhase::Layout, [] { order.push_back("callback"); }),
        FrameLoop::AddLayoutSystem(LayoutStage::Meshes, [] { order.push_back("meshes"); }),
        FrameLoop::AddLayoutSystem(LayoutStage::Rects, [] { order.push_back("rects"); }),
        FrameLoop::AddLayoutSystem(LayoutStage::Controllers, [] { order.push_back("controllers"); }),
    };
    StepFrame();
    // Systems outlive the reset and would go on writing into the lists of later tests.
    for (const FrameLoop::CallbackId id : ids) FrameLoop::RemoveCallback(id);
    EXPECT_THAT(order, ElementsAre("controllers", "rects", "meshes", "callback"));
}

TEST_F(FrameLoopTest, TimeIsScaledDeterministicAndCounted) {
    EXPECT_EQ(Time::FrameCount(), 0);
    SetFrameStep(0.5f);
    StepFrames(2);
    Time::SetTimeScale(0.0f);
    StepFrame();
    Time::SetTimeScale(2.0f);
    StepFrame();
    EXPECT_EQ(Time::FrameCount(), 4);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
    // Scaled: 0.5 + 0.5 + 0 + 1.0 = 2.0. Unscaled: four steps of 0.5, also 2.0.
    EXPECT_FLOAT_EQ(Time::ScaledTime(), 2.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 2.0f);
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 2.0f);

    // A negative scale is refused and the scale of 2 stays.
    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2.0f);
    FrameLoop::Step(-0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.0f);
    // One line for the scale, one for the step.
    EXPECT_EQ(log.Count(LogChannel::Error), 2u);
}

// A caller stuck on a bad step gets one line, not one a frame; a valid step in between re-arms it.
TEST_F(FrameLoopTest, AnInvalidStepRunsAsZeroWithOneLinePerRunOfInvalidSteps) {
    for (const float step :
         {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), -1.0f})
        FrameLoop::Step(step);
    EXPECT_EQ(log.Count(LogChannel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Frame step inf is invalid; frames run with a step of 0"));
    FrameLoop::Step(0.25f);
    FrameLoop::Step(std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.Count(LogChannel::Error), 2u);
    // Invalid steps count as frames but add no time: 3 + 1 + 1 frames, 0.25 seconds.
    EXPECT_EQ(Time::FrameCount(), 5);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.25f);
}

TEST_F(FrameLoopTest, CallbacksCanBeRemovedFromInsideAndResetClearsThem) {
    int runs = 0;
    FrameLoop::CallbackId id = 0;
    // Captured by reference, since id gets its value only after the lambda exists.
    id = FrameLoop::AddCallback(FramePhase::EndOfFrame, [&] {
        ++runs;
        FrameLoop::RemoveCallback(id);
    });
    int systemRuns = 0;
    const FrameLoop::CallbackId system = FrameLoop::AddSystem(FramePhase::Input, [&] { ++systemRuns; });
    int other = 0;
    FrameLoop::AddCallback(FramePhase::EndOfFrame, [&] { ++other; });
    StepFrames(2);
    EXPECT_EQ(runs, 1);
    // The removal of an entry ahead of it in the list did not make the loop skip this one.
    EXPECT_EQ(other, 2);
    Testing::ResetEngine();
    StepFrame();
    EXPECT_EQ(other, 2) << "callbacks go with the reset";
    // Two frames before the reset and one after it.
    EXPECT_EQ(systemRuns, 3) << "systems stay";
    // The system refers to a local, so it must not outlive the test.
    FrameLoop::RemoveCallback(system);
}

TEST_F(FrameLoopTest, NestedStepsAndResetsInsideAFrameAreRefused) {
    int steps = 0;
    // Both calls come from within Step, where InFrame is true, so each is refused with its own
    // error line.
    FrameLoop::AddCallback(FramePhase::Input, [&] {
        ++steps;
        FrameLoop::Step(0.1f);
        Resettables::ResetAll();
    });
    GameObject* survivor = GameObject::Create("survivor");
    StepFrame();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(Time::FrameCount(), 1);
    // Reading the object shows that the refused reset did not destroy it.
    EXPECT_EQ(survivor->Name(), "survivor");
    EXPECT_TRUE(log.Contains(LogChannel::Error, "cannot be stepped from inside a frame"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "cannot be reset inside a frame"));
}

TEST_F(FrameLoopTest, ApplicationSettingsResetWithTheWorld) {
    Application::SetTargetFrameRate(60);
    Application::SetVersion("2.3.1");
    Application::SetIsDevelopmentBuild(true);
    EXPECT_EQ(Application::Version(), "2.3.1");
    EXPECT_EQ(Application::PersistentDataPath(), DataDir());
    Testing::ResetEngine();
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    EXPECT_EQ(Application::Version(), "1.0.0");
    EXPECT_FALSE(Application::IsDevelopmentBuild());
}

}  // namespace
}  // namespace Engine
