/*
 * Formats one level's counts and outcome as a single line of text, without changing the tally.
 */
#include "app/bot/LevelTally.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Game::Bot {

std::string LevelTally::Line(int number) const {
    // A level still in Playing when the line is written reads as "unfinished".
    const char* ending = result == Result::Won ? "won" : result == Result::Failed ? "failed" : "unfinished";
    const std::string tutorials = events.tutorials.empty() ? "none" : fmt::format("{}", fmt::join(events.tutorials, "+"));
    // The arguments must keep the order of the placeholders: nearly all are ints, so two swapped
    // ones would still compile and print under each other's label.
    return fmt::format(
        "Level {} {}: {}, finds {}, taps {}, mistakes {} counted {} ignored, hints {}, pans {}, pinches {}, continues {}, "
        "used hints {} rockets {} combo rockets {} finder {}, top combo {}, tutorials {}, {:.2f} s, {} frames",
        number, levelId.empty() ? "none" : levelId, ending, finds, taps, mistakesCounted, mistakesIgnored, hints, pans,
        pinches, continues, events.hintsUsed, events.rocketsUsed, events.comboRockets, events.findersUsed,
        events.topCombo, tutorials, seconds, frames);
}

}  // namespace Game::Bot
