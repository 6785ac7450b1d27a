#pragma once

#include <cstdint>

namespace Game::Bot {

// The seeds of a run's generators, all from its one seed. Each generator takes its own fixed
// derivation, so that more draws by one of them never shift what another draws.
struct RunSeeds {
    // The engine's shared generator: the game's own draws (sounds, shuffles, the level loop).
    int32_t engine = 0;
    // The scripted player's choices: targets, wrong taps, hints, pinches, pauses.
    int32_t player = 0;
    // The simulated ad network's seed: its fills and networks.
    int32_t ads = 0;

    static RunSeeds From(uint32_t seed);
};

}  // namespace Game::Bot
