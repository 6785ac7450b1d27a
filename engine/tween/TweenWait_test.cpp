/*
 * Checks that a routine waiting on a tween goes on after completion, with auto-kill on or off, and
 * after a kill. Each routine notes the frame it resumed in, so the expected strings fix both the
 * order and the timing.
 */
#include "engine/tween/TweenWait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

class Host : public Component {};

class TweenWaitTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetFrameStep(0.25f);
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    // Both parameters are taken by value: the coroutine is still suspended after the caller's
    // temporaries are gone, and references would dangle.
    Routine AwaitThenNote(Tween tween, std::string name) {
        co_await Wait::Completion(tween);
        notes.push_back(name + "@" + std::to_string(Time::FrameCount()));
    }

    Host* host = nullptr;
    float value = 0.0f;
    std::vector<std::string> notes;
};

TEST_F(TweenWaitTest, EndsWhenTheTweenCompletesOrIsKilled) {
    auto make = [this] {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    };
    host->StartRoutine(AwaitThenNote(make(), "auto-killed"));
    host->StartRoutine(AwaitThenNote(make().SetAutoKill(false), "kept"));
    Tween killed = make();
    host->StartRoutine(AwaitThenNote(killed, "killed"));
    StepFrames(2);
    killed.Kill();
    StepFrames(4);
    // The 1 s tweens need four frames of 0.25 s and their waits end on frame 5; the kill made
    // after frame 2 is noticed on frame 3.
    EXPECT_EQ(notes, (std::vector<std::string>{"killed@3", "auto-killed@5", "kept@5"}));
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenWaitTest, AFinishedTweenGoesOnAtOnce) {
    Tween done = Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    done.Complete();
    host->StartRoutine(AwaitThenNote(done, "done"));
    // No frame has been stepped, so the wait did not suspend the routine until a later frame.
    EXPECT_EQ(notes, (std::vector<std::string>{"done@0"}));
}

}  // namespace
}  // namespace Engine
