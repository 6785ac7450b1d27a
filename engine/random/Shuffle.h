#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/random/Random.h"
#include "engine/random/SubtractiveRandom.h"

namespace Engine {

// Fisher-Yates from the end on the shared generator: while n > 1: k = Random::Range(0, n); n -= 1;
// swap(k, n). Zero or one element draws nothing.
template <typename T>
void Shuffle(std::span<T> items) {
    int n = static_cast<int>(items.size());
    while (n > 1) {
        const int k = Random::Range(0, n);
        --n;
        std::swap(items[static_cast<size_t>(k)], items[static_cast<size_t>(n)]);
    }
}

template <typename T>
void Shuffle(std::vector<T>& items) {
    Shuffle(std::span<T>(items));
}

// Deterministic shuffle: a SubtractiveRandom(seed) draws one Next() key per element in the current
// order, then the elements are sorted by key, ascending and stable.
template <typename T>
void ShuffleWithSeed(std::vector<T>& items, int32_t seed) {
    SubtractiveRandom generator(seed);
    std::vector<std::pair<int32_t, T>> keyed;
    keyed.reserve(items.size());
    for (auto& item : items) keyed.emplace_back(generator.Next(), std::move(item));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    items.clear();
    for (auto& [key, item] : keyed) items.push_back(std::move(item));
}

// Weighted pick: sum (float) of the weights >= 0; one Random::Value() draw v; walking the positive
// weights in order, running total += weight / sum; the first index with v <= total. -1 for an empty
// list or when nothing qualifies (all weights zero or negative, or rounding leaves the total below v).
int RandomWeightedIndex(std::span<const float> weights);

}  // namespace Engine
