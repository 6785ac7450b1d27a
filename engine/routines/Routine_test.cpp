/*
 * Runs routines on a component and steps frames by hand, comparing the collected notes, each
 * tagged with the frame it was written in, with an exact list. This pins down both the order of
 * steps and the frame each one falls in, across frame and time waits, stopping, nesting and
 * exceptions. Frame numbers carry on within a test, so adding or removing a StepFrame shifts the
 * later expected tags.
 */
#include "engine/routines/Routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::EngineTest;

class Host : public Component {};

// Notes the frame at which each step of a routine ran.
class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Create("host");
        host = object->AddComponent<Host>();
    }
    void Note(const std::string& what) { notes.push_back(what + "@" + std::to_string(Time::FrameCount())); }

    GameObject* object = nullptr;
    Host* host = nullptr;
    std::vector<std::string> notes;
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndFrameWaitsCountFrames) {
    // The captures live in the lambda object, not in the coroutine frame, so the lambda has to
    // stay a named local that outlives the routine's last step.
    auto routine = [this]() -> Routine {
        Note("first");
        co_await Wait::NextFrame();
        Note("next");
        // Asked in frame 1, so it is due in frame 1 + 3 = 4; the zero wait then counts as one and
        // ends in frame 5.
        co_await Wait::Frames(3);
        Note("three later");
        co_await Wait::Frames(0);
        Note("zero is one");
    };
    const RoutineHandle handle = host->StartRoutine(routine());
    EXPECT_THAT(notes, ElementsAre("first@0"));
    EXPECT_TRUE(handle.IsRunning());
    StepFrames(6);
    EXPECT_THAT(notes, ElementsAre("first@0", "next@1", "three later@4", "zero is one@5"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, SecondWaitsUseScaledOrRealTime) {
    SetFrameStep(0.25f);
    auto scaled = [this]() -> Routine {
        co_await Wait::Seconds(1.0f);
        Note("scaled");
    };
    auto real = [this]() -> Routine {
        co_await Wait::RealSeconds(1.0f);
        Note("real");
    };
    auto zero = [this]() -> Routine {
        co_await Wait::Seconds(0.0f);
        Note("zero waits a frame");
    };
    // Each step adds 0.25 real and 0.125 scaled seconds, so one second takes 4 frames in real time
    // and 8 in scaled time. Both steps are exact in binary, so they add up to 1.0 without
    // rounding.
    Time::SetTimeScale(0.5f);
    host->StartRoutine(scaled());
    host->StartRoutine(real());
    host->StartRoutine(zero());
    StepFrames(8);
    EXPECT_THAT(notes, ElementsAre("zero waits a frame@1", "real@4", "scaled@8"));
}

TEST_F(RoutineTest, WaitUntilAndSceneOperations) {
    bool flag = false;
    auto until = [&]() -> Routine {
        co_await Wait::Until([&] { return flag; });
        Note("flag");
    };
    auto already = [&]() -> Routine {
        co_await Wait::Until([] { return true; });
        Note("already true");
    };
    SceneManager::Register(1, "Sdk", [](Scene) {});
    auto scene = [&]() -> Routine {
        co_await SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
        Note("loaded");
    };
    host->StartRoutine(until());
    host->StartRoutine(already());
    host->StartRoutine(scene());
    StepFrames(2);
    // Set after frame 2, so the predicate is first seen true in frame 3.
    flag = true;
    StepFrames(3);
    EXPECT_THAT(notes, ElementsAre("already true@0", "flag@3", "loaded@4"));
}

TEST_F(RoutineTest, StopByHandleStopAllAndWithTheOwner) {
    auto forever = [this](std::string name) -> Routine {
        while (true) {
            co_await Wait::NextFrame();
            Note(name);
        }
    };
    const RoutineHandle a = host->StartRoutine(forever("a"));
    host->StartRoutine(forever("b"));
    StepFrame();
    // Both have noted frame 1; from here b alone runs in frame 2, and nothing in frame 3.
    host->StopRoutine(a);
    StepFrame();
    host->StopAllRoutines();
    StepFrame();
    EXPECT_THAT(notes, ElementsAre("a@1", "b@1", "b@2"));

    notes.clear();
    host->StartRoutine(forever("c"));
    host->SetEnabled(false);  // a disabled component keeps its routines
    StepFrame();
    object->SetActive(false);  // an inactive object does not
    StepFrame();
    // Activating the object again does not bring c back: frames 5 and 6 add no note.
    object->SetActive(true);
    StepFrame();
    EXPECT_THAT(notes, ElementsAre("c@4"));
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);

    object->SetActive(false);
    EXPECT_FALSE(host->StartRoutine(forever("d")));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "game object 'host' is inactive"));
    object->SetActive(true);
    host->StartRoutine(forever("e"));
    DestroyImmediate(host);
    StepFrame();
    EXPECT_THAT(notes, ElementsAre("c@4"));
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndAndPassExceptionsUp) {
    auto child = [this](bool fail) -> Routine {
        Note("child start");
        co_await Wait::NextFrame();
        if (fail) throw std::runtime_error("child failed");
        Note("child end");
    };
    auto parent = [this, child]() -> Routine {
        co_await child(false);
        Note("after child");
        try {
            // Starts in frame 1, in the same step that saw the first child end, and throws in
            // frame 2.
            co_await child(true);
        } catch (const std::runtime_error& e) {
            Note(e.what());
        }
        // Not caught, so the exception ends the parent too and goes to the log in frame 3.
        co_await child(true);
        Note("never");
    };
    host->StartRoutine(parent());
    StepFrames(4);
    EXPECT_THAT(notes, ElementsAre("child start@0", "child end@1", "after child@1", "child start@1",
                                   "child failed@2", "child start@2"));
    EXPECT_TRUE(log.Contains(LogChannel::Exception, "child failed"));
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, StoppingTheParentStopsTheChildAndRunsDestructors) {
    auto alive = std::make_shared<int>(0);
    auto child = [this, alive]() -> Routine {
        // This copy sits in the coroutine frame, so the use count shows whether the frame was
        // destroyed: 4 owners while it lives, 3 after the stop.
        auto keep = alive;
        while (true) {
            co_await Wait::NextFrame();
            Note("child");
        }
    };
    auto parent = [child]() -> Routine { co_await child(); };
    const RoutineHandle handle = host->StartRoutine(parent());
    StepFrame();
    const long withChildFrame = alive.use_count();
    host->StopRoutine(handle);
    EXPECT_EQ(alive.use_count(), withChildFrame - 1) << "the child's frame is gone";
    StepFrame();
    EXPECT_THAT(notes, ElementsAre("child@1"));
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndStartOthers) {
    RoutineHandle self;
    auto other = [this]() -> Routine {
        Note("other");
        co_return;
    };
    auto selfStopping = [&]() -> Routine {
        // Waiting first lets StartRoutine return and fill in self before it is used.
        co_await Wait::NextFrame();
        host->StartRoutine(other());
        // Stopping a routine inside its own step marks it; it runs on to the next co_await and is
        // discarded there.
        host->StopRoutine(self);
        co_await Wait::NextFrame();
        Note("never");
    };
    self = host->StartRoutine(selfStopping());
    StepFrames(3);
    EXPECT_THAT(notes, ElementsAre("other@1"));
    EXPECT_FALSE(self.IsRunning());
}

}  // namespace
}  // namespace Engine
