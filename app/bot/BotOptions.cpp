#include "app/bot/BotOptions.h"

#include <string>

namespace Game::Bot {

void BotOptions::AddTo(CLI::App& cli) {
    cli.add_option("--play-levels", playLevels,
                   "Levels the scripted player plays by touch, each to a win or a given-up failure, with a line per "
                   "level and the wall time per frame at the end")
        ->check(CLI::Range(1, 100000));
    cli.add_option("--seed", seed, "The run's seed: the game's, the scripted player's and the simulated ad network's draws follow from it (default 0)");
    const CLI::Range share(0.0, 1.0);
    cli.add_option("--error-rate", errorRate, "Chance that the player first taps an empty map spot (default 0.1)")
        ->check(share);
    cli.add_option("--hint-rate", hintRate, "Chance that the player first asks for a hint while hints are left (default 0.05)")
        ->check(share);
    cli.add_option("--max-continues", maxContinues, "Coin continues the player buys per level before giving up (default 1)")
        ->check(CLI::Range(0, 1000));
    cli.add_option("--idle-level", idleLevel,
                   "A level number whose first attempt the player leaves untouched (but for the touch that starts "
                   "the countdown) until 12 s are left, then plays as usual")
        ->check(CLI::Range(1, 100000))
        ->needs("--play-levels");
}

}  // namespace Game::Bot
