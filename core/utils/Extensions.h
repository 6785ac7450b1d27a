#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/random/Shuffle.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/tween/Tween.h"
#include "sdk/core/utilities/Utils.h"

namespace Engine {
class Component;
}  // namespace Engine

namespace Engine::UI {
class TextLabel;
}  // namespace Engine::UI

namespace Common {

// Value, text, list and routine utilities shared across the game.
class Extensions {
public:
    // Deterministic for a given seed and starting order (the level groups' order).
    template <class T>
    static void ShuffleWithSeed(std::vector<T>& list, int32_t seed) {
        Engine::ShuffleWithSeed(list, seed);
    }

    // The member's name in snake case, as analytics texts are: LevelCompleted -> "level_completed".
    template <Engine::ReflectedEnum E>
    static std::string ToSnakeCaseString(E value) {
        return Kelmwick::DaduzidozURE::Core::Utilities::Utils::ToSnakeCase(Engine::ToString(value))
            .value_or("");
    }

    // Wall-clock seconds since 1970-01-01 with no zone conversion, fractions cut toward zero.
    static int64_t ConvertToUnixTimeSeconds(Engine::DateTime dateTime) {
        return dateTime.WallClockUnixSeconds();
    }

    // Maps value from [oldMin, oldMax] onto [newMin, newMax], without clamping.
    static float Remap(float value, float oldMin, float oldMax, float newMin, float newMax) {
        return (value - oldMin) / (oldMax - oldMin) * (newMax - newMin) + newMin;
    }

    // Counts the label's number from startValue to endValue over `duration` seconds, after `delay`
    // seconds, with the default ease; each update shows the number followed by the suffix. The tween
    // ends with the label.
    static Engine::Tween IncrementTextValue(Engine::UI::TextLabel& text, int startValue, int endValue,
                                            std::string suffix, float duration, float delay);

    // Stops the routine on its owner when one is held, and clears the handle.
    static void StopAndClearTimedRoutine(Engine::Component& owner, Engine::RoutineHandle& routine);

    template <class T>
    static void AddIfNotExists(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
};

}  // namespace Common
