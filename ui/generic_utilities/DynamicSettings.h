#pragma once

#include <cstdint>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"

namespace Kelmwick::Utility::GenericUtilities {

// Stand-in for the frame-rate test of the utility library until it is built: it stores the minimum
// rate and the test duration and replays a result saved for that minimum; it never measures.
class DynamicSettings : public Engine::Component {
public:
    static constexpr const char* kSavedTestResultKey = "DynamicSettingsSavedTestResult";
    static constexpr const char* kSavedTestMinRequiredFpsKey = "DynamicSettingsSavedTestMinRequiredFPS";
    static constexpr int32_t kPassed = 2;  // the saved result values: none 0, failed 1, passed 2

    int32_t MinRequiredFPS() const { return minRequiredFps_; }
    float TestDuration() const { return testDuration_; }

    void Initialize(int32_t minRequiredFPS, float testDuration);

    Engine::Event<bool> OnTestFinished;  // whether the measured rate met the minimum

private:
    int32_t minRequiredFps_ = 0;
    float testDuration_ = 0.0f;
};

}  // namespace Kelmwick::Utility::GenericUtilities
