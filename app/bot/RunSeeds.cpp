#include "app/bot/RunSeeds.h"

namespace Game::Bot {

namespace {

// One splitmix64 step over the seed and a stream number: well-mixed seeds even for 0, 1, 2...
int32_t Derive(uint32_t seed, uint64_t stream) {
    uint64_t z = (uint64_t{seed} << 8 | stream) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Non-negative: the player's generator takes its seed's absolute value.
    return static_cast<int32_t>(z & 0x7FFFFFFFu);
}

constexpr uint64_t kEngineStream = 1;
constexpr uint64_t kPlayerStream = 2;
constexpr uint64_t kAdsStream = 3;

}  // namespace

RunSeeds RunSeeds::From(uint32_t seed) {
    return RunSeeds{.engine = Derive(seed, kEngineStream), .player = Derive(seed, kPlayerStream),
                    .ads = Derive(seed, kAdsStream)};
}

}  // namespace Game::Bot
