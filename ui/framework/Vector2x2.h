#pragma once

#include <stdexcept>

#include "engine/math/Vector2.h"

namespace UI::Common {

// Two points; the sliced layouts keep an area's lower-left corner in x and its upper-right in y.
struct Vector2x2 {
    Engine::Vector2 x;
    Engine::Vector2 y;

    constexpr Vector2x2() = default;
    constexpr Vector2x2(float xx, float xy, float yx, float yy) : x(xx, xy), y(yx, yy) {}
    constexpr Vector2x2(Engine::Vector2 low, Engine::Vector2 high) : x(low), y(high) {}

    // 0 is x, 1 is y; any other index raises std::out_of_range.
    Engine::Vector2& operator[](int index) { return index == 0 ? x : index == 1 ? y : Throw(index); }
    const Engine::Vector2& operator[](int index) const {
        return index == 0 ? x : index == 1 ? y : Throw(index);
    }

    constexpr bool operator==(const Vector2x2&) const = default;

private:
    [[noreturn]] static Engine::Vector2& Throw(int) { throw std::out_of_range("Index out of range"); }
};

}  // namespace UI::Common
