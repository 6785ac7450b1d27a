/*
 * Keeps the two axis values in one state object that GetRaw reads, SetRaw writes and Reset sets
 * back to its defaults. Reads and writes both find their value through Axis, which returns null
 * for any other name.
 */
#include "engine/input/InputAxes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

struct AxesState {
    float horizontal = 0.0f;
    float vertical = 0.0f;
    std::vector<std::string> reportedUnknown;
};

AxesState& State() {
    static AxesState state;
    return state;
}

// Runs during static initialization, so ResetAll also resets the axes.
const bool registered = Resettables::Register("Engine.InputAxes", [] { InputAxes::Reset(); });

float* Axis(std::string_view axis) {
    if (axis == InputAxes::kHorizontal) return &State().horizontal;
    if (axis == InputAxes::kVertical) return &State().vertical;
    return nullptr;
}

}  // namespace

float InputAxes::GetRaw(std::string_view axis) {
    if (const float* value = Axis(axis)) return *value;
    // Remembers names already reported, so polling every frame logs one line per name until Reset.
    std::vector<std::string>& reported = State().reportedUnknown;
    if (std::find(reported.begin(), reported.end(), axis) == reported.end()) {
        reported.emplace_back(axis);
        Log::Error(fmt::format("Input axis '{}' is not set up; it reads 0", axis));
    }
    return 0.0f;
}

void InputAxes::SetRaw(std::string_view axis, float value) {
    float* target = Axis(axis);
    // NaN is refused here because std::clamp would pass it through.
    if (target == nullptr || std::isnan(value)) {
        Log::Error(fmt::format("Input axis '{}' cannot take {}", axis, value));
        return;
    }
    *target = std::clamp(value, -1.0f, 1.0f);
}

void InputAxes::Reset() {
    State() = {};
}

}  // namespace Engine
