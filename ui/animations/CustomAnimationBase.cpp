/*
 * Raises the completion event and reads float parameters for the animations built on this base.
 */
#include "ui/animations/CustomAnimationBase.h"

#include <string>

#include "core/logging/AppLog.h"

namespace UI::CustomAnimation {

void CustomAnimationBase::SendComplete() {
    OnComplete.Invoke();
}

float CustomAnimationBase::FloatParameter(std::span<const std::any> parameters, size_t index,
                                          std::string_view caller) {
    if (index < parameters.size()) {
        // The pointer form of any_cast gives null on another type instead of throwing, and it
        // converts nothing: an int 3 is read as 0.
        if (const float* value = std::any_cast<float>(&parameters[index])) return *value;
    }
    ::Common::AppLog::Error("Parameter " + std::to_string(index) + " is not a float; 0 is used", caller);
    return 0.0f;
}

}  // namespace UI::CustomAnimation
