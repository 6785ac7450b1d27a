#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Value types whose tweens the manager advances through their own type, without the virtual Render:
// the common ones, since every playing tween pays that call each frame. Lane 0 is every other tween.
template <class... T>
struct TweenLaneList {
    static_assert(sizeof...(T) < 255, "lanes are numbered in one byte");

    // The lane of tweens of V: its place in the list from 1, or 0.
    template <class V>
    static constexpr std::uint8_t Of() {
        constexpr bool matches[] = {std::is_same_v<V, T>...};
        for (std::size_t i = 0; i < sizeof...(T); ++i)
            if (matches[i]) return static_cast<std::uint8_t>(i + 1);
        return 0;
    }
};

using TweenLanes = TweenLaneList<float, int, Vector2, Vector3, Color>;

}  // namespace Engine
