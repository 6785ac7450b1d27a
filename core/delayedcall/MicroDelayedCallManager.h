#pragma once

#include "engine/objects/Component.h"

namespace Utils::MicroDelayedCall {

// Runs the delayed-call scheduler once per frame, from its first frame on: a timed routine that waits one
// frame, then calls MicroDelayedCall::Run() in every frame's routine phase (after the other components'
// Update), so delayed callbacks follow the frame's regular work. It must live as long as delayed calls
// are expected to fire.
//
// MakeTest() and LogTimeScale() are a manual diagnostic for developers; the fields below set it up.
class MicroDelayedCallManager : public Engine::Component {
public:
    bool useTweenDelayCall = false;  // schedule the test calls through the tween library instead
    int makeTestDelayCallCount = 5;
    bool printEachMicroDelayCallbackResult = false;
    float delayDurationMin = 3.0f;
    float delayDurationMax = 10.0f;
    float updatedTimeScale = 1.0f;
    bool ignoreTimeScale = false;

    // Sets the time scale to updatedTimeScale and schedules makeTestDelayCallCount calls with random
    // durations in [delayDurationMin, delayDurationMax]; each reports its delay and measured time.
    void MakeTest();
    void LogTimeScale();

protected:
    void Start() override;

private:
    void OnTestCallFinished(float duration, double startedAt);

    int finishedTestCount_ = 0;
};

}  // namespace Utils::MicroDelayedCall
