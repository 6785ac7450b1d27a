/*
 * Initialize may raise OnTestFinished before it returns, so listeners must subscribe first.
 */
#include "ui/generic_utilities/DynamicSettings.h"

#include "engine/io/Preferences.h"

namespace Kelmwick::Utility::GenericUtilities {

void DynamicSettings::Initialize(int32_t minRequiredFPS, float testDuration) {
    minRequiredFps_ = minRequiredFPS;
    testDuration_ = testDuration;
    // Zero means no saved result; a nonzero value other than kPassed is reported as false.
    const int32_t saved = Engine::Preferences::GetInt(kSavedTestResultKey);
    if (saved != 0 && Engine::Preferences::GetInt(kSavedTestMinRequiredFpsKey) == minRequiredFPS)
        OnTestFinished.Invoke(saved == kPassed);
}

}  // namespace Kelmwick::Utility::GenericUtilities
