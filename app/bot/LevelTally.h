#pragma once

#include <string>

namespace Game::Bot {

// What the scripted player did in one level and how it ended: the level's line in the run's output.
struct LevelTally {
    enum class Result { Playing, Won, Failed };

    std::string levelId;
    Result result = Result::Playing;
    int finds = 0;
    // Every tap on the map: on objects and on empty spots.
    int taps = 0;
    // Taps on empty spots that cost a mistake, and those the game let pass (cooldown, first level).
    int mistakesCounted = 0;
    int mistakesIgnored = 0;
    int hints = 0;
    int pans = 0;
    int pinches = 0;
    int continues = 0;
    double seconds = 0.0;
    int frames = 0;

    // "Level 3 B5-2: won, finds 12, taps 14, mistakes 2 counted 1 ignored, hints 0, pans 1, pinches 0,
    // continues 0, 47.30 s, 2838 frames"; `number` counts the run's levels from 1.
    std::string Line(int number) const;
};

}  // namespace Game::Bot
