#pragma once

#include <cstdint>
#include <span>

namespace GameSystem::Common {

class Randomizer {
public:
    // An index drawn with probability weight / sum over the positive weights (negative ones are
    // ignored), from one draw of the shared generator; -1 for no weights or when nothing qualifies.
    static int GetRandomWeightedIndex(std::span<const int32_t> weights);
};

}  // namespace GameSystem::Common
