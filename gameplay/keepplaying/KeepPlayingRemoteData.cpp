/*
 * Gives a continue tier its text form and its hash.
 */
#include "gameplay/keepplaying/KeepPlayingRemoteData.h"

#include <fmt/format.h>

#include <functional>

namespace GameSystem::KeepPlaying {

std::string KeepPlayingRemoteData::ToString() const {
    return fmt::format("KeepPlayingRemoteData {{ price = {0}, time = {1}, hint = {2} }}", price, time, hint);
}

size_t KeepPlayingRemoteData::Hash() const {
    size_t seed = 0;
    // Mixing in the shifted seed makes the order count, so 60, 1 and 1, 60 take different routes.
    for (const int32_t member : {price, time, hint})
        seed ^= std::hash<int32_t>{}(member) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
    return seed;
}

}  // namespace GameSystem::KeepPlaying
