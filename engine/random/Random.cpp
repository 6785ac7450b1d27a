/*
 * Draws every random value from one mutex-guarded generator. Unit is the common source of floats:
 * it takes queued script values first and the xoshiro128** stream after them, and the float range,
 * Gaussian and shape methods build on it through Value. The integer range uses the raw 32-bit
 * output unless a script is queued. Each Value call locks separately, so draws by other threads
 * can fall between those of one Gaussian or one point.
 */
#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>
#include <numbers>
#include <random>

#include "engine/core/Resettables.h"

namespace Engine {

namespace {
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E37'79B9'7F4A'7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBull;
    return z ^ (z >> 31);
}

// SplitMix64 advances the local seed, so the two calls give different words. They cannot both be
// 0, which matters because xoshiro never leaves an all-zero state.
Random::State StateFromSeed(uint64_t seed) {
    const uint64_t a = SplitMix64(seed);
    const uint64_t b = SplitMix64(seed);
    return {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
            static_cast<uint32_t>(b >> 32)};
}

// k must lie in 1 to 31, since a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// The member functions do not lock; callers hold the mutex. It is not recursive, so code holding
// it must not call Random's public methods.
struct Generator {
    std::mutex mutex;
    Random::State s = StateFromSeed((uint64_t{std::random_device{}()} << 32) | std::random_device{}());
    std::deque<float> script;
    uint64_t draws = 0;

    // xoshiro128**
    uint32_t Next() {
        const uint32_t result = Rotl(s[1] * 5, 7) * 9;
        const uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }

    // A 24-bit value in [0, 1], both ends reachable.
    float Unit() {
        ++draws;
        if (!script.empty()) {
            const float v = script.front();
            script.pop_front();
            return v;
        }
        // The top 24 bits reach at most 16777215, so dividing by that number makes exactly 1
        // possible.
        return static_cast<float>(Next() >> 8) / 16777215.0f;
    }

    void Seed(uint64_t seed) {
        s = StateFromSeed(seed);
        draws = 0;
        script.clear();
    }
};

Generator& Shared() {
    static Generator generator;
    return generator;
}

const bool kRegistered = Resettables::Register("Engine.Random", [] {
    auto& g = Shared();
    std::lock_guard lock(g.mutex);
    g.Seed(static_cast<uint32_t>(Random::DefaultSeed));
});
}  // namespace

int Random::Range(int min, int max) {
    if (min >= max) return min;
    // Subtracting in 64 bits keeps the widest span, INT32_MIN to INT32_MAX, from overflowing; it
    // is 4294967295 and still fits.
    const auto range = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    auto& g = Shared();
    std::lock_guard lock(g.mutex);
    if (!g.script.empty()) {
        const double v = g.Unit();
        const auto k = static_cast<int64_t>(std::floor(v * range));
        // A scripted 1 would land on max itself, so the offset is capped: for [10, 14) it gives 4,
        // cut to 3, hence 13.
        return static_cast<int>(min + std::clamp<int64_t>(k, 0, int64_t{range} - 1));
    }
    // Counted once per call, however many outputs the rejection loop uses.
    ++g.draws;
    // Lemire's unbiased multiply-and-reject.
    uint64_t m = uint64_t{g.Next()} * range;
    // The threshold is below range, so the costly modulo is needed only in this rare case. For a
    // range of 6 it is 4, and products whose low half is under 4 are redrawn.
    if (static_cast<uint32_t>(m) < range) {
        const uint32_t threshold = (0u - range) % range;
        while (static_cast<uint32_t>(m) < threshold) m = uint64_t{g.Next()} * range;
    }
    return static_cast<int>(min + static_cast<int64_t>(m >> 32));
}

float Random::Range(float min, float max) {
    const double t = Value();
    // Double arithmetic keeps max - min from overflowing float; the clamp stops rounding from
    // leaving the bounds.
    const double result = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    return static_cast<float>(std::clamp(result, static_cast<double>(std::min(min, max)),
                                         static_cast<double>(std::max(min, max))));
}

float Random::Value() {
    auto& g = Shared();
    std::lock_guard lock(g.mutex);
    return g.Unit();
}

float Random::Gaussian(float mean, float sigma) {
    float u = 0;
    float s = 0;
    do {
        u = 2 * Value() - 1;
        const float v = 2 * Value() - 1;
        s = u * u + v * v;
    } while (!(s > 0 && s < 1));
    return std::sqrt(-2 * std::log(s) / s) * u * sigma + mean;
}

Vector2 Random::InsideUnitCircle() {
    const double angle = 2 * std::numbers::pi * Value();
    // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
    // gives radius 0.5, which encloses a quarter of the disc.
    const double radius = std::sqrt(static_cast<double>(Value()));
    return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

Vector3 Random::OnUnitSphere() {
    const double z = 2.0 * Value() - 1.0;
    const double angle = 2 * std::numbers::pi * Value();
    const double ring = std::sqrt(std::max(0.0, 1.0 - z * z));
    return {static_cast<float>(ring * std::cos(angle)), static_cast<float>(ring * std::sin(angle)), static_cast<float>(z)};
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // The cube root does the same for volume: 0.125 gives radius 0.5.
    return direction * static_cast<float>(std::cbrt(static_cast<double>(Value())));
}

void Random::InitState(int seed) {
    auto& g = Shared();
    std::lock_guard lock(g.mutex);
    g.Seed(static_cast<uint32_t>(seed));
}

Random::State Random::GetState() {
    auto& g = Shared();
    std::lock_guard lock(g.mutex);
    return g.s;
}

void Random::SetState(const State& state) {
    auto& g = Shared();
    std::lock_guard lock(g.mutex);
    const bool allZero = (state[0] | state[1] | state[2] | state[3]) == 0;
    // Only the generator words change; queued script values and the draw count stay.
    g.s = allZero ? StateFromSeed(static_cast<uint32_t>(DefaultSeed)) : state;
}

void Random::ScriptValues(std::vector<float> unitValues) {
    auto& g = Shared();
    std::lock_guard lock(g.mutex);
    for (float v : unitValues) g.script.push_back(std::clamp(v, 0.0f, 1.0f));
}

uint64_t Random::DrawCount() {
    auto& g = Shared();
    std::lock_guard lock(g.mutex);
    return g.draws;
}

}  // namespace Engine
