#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/json/JsonObject.h"

namespace GameSystem::KeepPlaying {

// One continue tier: its coin price, the seconds it adds to the countdown and the hints used at once.
class KeepPlayingRemoteData {
public:
    KeepPlayingRemoteData() = default;
    KeepPlayingRemoteData(int32_t price, int32_t time, int32_t hint) : price(price), time(time), hint(hint) {}

    int32_t price = 0;
    int32_t time = 0;
    int32_t hint = 0;

    bool operator==(const KeepPlayingRemoteData&) const = default;

    // "KeepPlayingRemoteData { price = 250, time = 60, hint = 0 }".
    std::string ToString() const;
    size_t Hash() const;

    // Structured binding: auto [price, time, hint] = data;
    template <size_t I>
    int32_t get() const {
        if constexpr (I == 0) return price;
        else if constexpr (I == 1) return time;
        else return hint;
    }
};

ENGINE_JSON_OBJECT(KeepPlayingRemoteData, (price, "price"), (time, "time"), (hint, "hint"))

}  // namespace GameSystem::KeepPlaying

template <>
struct std::tuple_size<GameSystem::KeepPlaying::KeepPlayingRemoteData> : std::integral_constant<size_t, 3> {};
template <size_t I>
struct std::tuple_element<I, GameSystem::KeepPlaying::KeepPlayingRemoteData> {
    using type = int32_t;
};
template <>
struct std::hash<GameSystem::KeepPlaying::KeepPlayingRemoteData> {
    size_t operator()(const GameSystem::KeepPlaying::KeepPlayingRemoteData& data) const noexcept { return data.Hash(); }
};
