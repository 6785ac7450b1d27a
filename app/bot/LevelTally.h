#pragma once

#include <string>
#include <vector>

namespace Game::Bot {

// What the game did in a level beside the player's gestures (LevelWatch hears it).
struct LevelEvents {
    int hintsUsed = 0;
    // Start rockets, one per target; combo rockets, one per launch.
    int rocketsUsed = 0;
    int comboRockets = 0;
    int findersUsed = 0;
    // The largest combo count shown, by a number or a text.
    int topCombo = 0;
    // In the order shown: adaptive tutorial types ("Mistake"), and "show_hint" for the first-level
    // tutorial's hint step.
    std::vector<std::string> tutorials;
};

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
    // Presses of the hint widget.
    int hints = 0;
    int pans = 0;
    int pinches = 0;
    int continues = 0;
    LevelEvents events;
    double seconds = 0.0;
    int frames = 0;

    // "Level 3 B5-2: won, finds 12, taps 14, mistakes 2 counted 1 ignored, hints 0, pans 1, pinches 0,
    // continues 0, used hints 0 rockets 2 combo rockets 0 finder 1, top combo 4, tutorials Mistake+LevelTime,
    // 47.30 s, 2838 frames"; `number` counts the run's levels from 1; "tutorials none" without one.
    std::string Line(int number) const;
};

}  // namespace Game::Bot
