#include "core/utils/Randomizer.h"

#include <vector>

#include "engine/random/Shuffle.h"

namespace GameSystem::Common {

int Randomizer::GetRandomWeightedIndex(std::span<const int32_t> weights) {
    // The sum and the shares are taken in float, as the integer weights promote in the float arithmetic.
    const std::vector<float> asFloats(weights.begin(), weights.end());
    return Engine::RandomWeightedIndex(asFloats);
}

}  // namespace GameSystem::Common
