#pragma once

#include <cstdint>
#include <string_view>

#include "engine/reflect/StaticField.h"

namespace GameSystem::RevovaZevuvi {

// Remote values that must be numbers above 0: a zero wait, interval or count would stall or break
// what reads it.
class RemoteValueGuard {
public:
    // The field's value, or its default with an error line under `tag` when it is not a finite number
    // above 0.
    static float AboveZeroOrDefault(const Engine::StaticField<float>& field, std::string_view tag);
    static int32_t AboveZeroOrDefault(const Engine::StaticField<int32_t>& field, std::string_view tag);

    // The same, written back, so that every later reader of the field gets a usable value.
    template <class T>
    static void KeepAboveZero(Engine::StaticField<T>& field, std::string_view tag) {
        field.Set(AboveZeroOrDefault(field, tag));
    }
};

}  // namespace GameSystem::RevovaZevuvi
