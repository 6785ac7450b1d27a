/*
 * Picks an index with probability proportional to its weight.
 */
#include "engine/random/Shuffle.h"

namespace Engine {

int RandomWeightedIndex(std::span<const float> weights) {
    if (weights.empty()) return -1;
    float sum = 0;
    for (float w : weights)
        if (w >= 0) sum += w;
    const float v = Random::Value();
    float total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // NaN fails this test too, and skipping zeros keeps a draw of 0 from picking one.
        if (!(weights[i] > 0)) continue;
        total += weights[i] / sum;
        if (v <= total) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Engine
