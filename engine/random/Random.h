#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// The engine's one shared random generator (xoshiro128**, seeded through splitmix64). Seedable and
// scriptable for tests; its state is process-wide and guarded, so any thread may draw.
//
// Start-up seeds from the system's entropy; Resettables::ResetAll() re-seeds with DefaultSeed so that
// tests are reproducible.
class Random {
public:
    static constexpr int DefaultSeed = 0;

    // Integer in [min, max); min >= max gives min (Range(0, 0) is 0).
    static int Range(int min, int max);
    // Float in [min, max], both ends included (the arguments may come in either order).
    static float Range(float min, float max);
    // Float in [0, 1], both ends included.
    static float Value();
    // Normally distributed by the polar method: repeat u, v = 2 Value() - 1, s = u^2 + v^2 until
    // 0 < s < 1; return sqrt(-2 ln s / s) * u * sigma + mean.
    static float Gaussian(float mean, float sigma);
    // Uniform points: in the unit disc (angle, then radius: two draws), on the unit sphere (height,
    // then angle: two draws) and in the unit ball (a sphere point, then radius: three draws).
    static Vector2 InsideUnitCircle();
    static Vector3 OnUnitSphere();
    static Vector3 InsideUnitSphere();

    static void InitState(int seed);

    using State = std::array<uint32_t, 4>;
    static State GetState();
    static void SetState(const State& state);  // an all-zero state is replaced by the DefaultSeed state

    // Tests: the next draws take these unit values (each in [0, 1]) in order instead of the
    // generator: Value() returns one, Range(float) maps one onto [min, max], Range(int) onto
    // [min, max) by floor. The generator resumes when the queue is empty.
    static void ScriptValues(std::vector<float> unitValues);
    // Number of unit draws made since start-up or the last reset (scripted ones included).
    static uint64_t DrawCount();
};

}  // namespace Engine
