#include "app/bot/LevelTally.h"

#include <fmt/format.h>

namespace Game::Bot {

std::string LevelTally::Line(int number) const {
    const char* ending = result == Result::Won ? "won" : result == Result::Failed ? "failed" : "unfinished";
    return fmt::format(
        "Level {} {}: {}, finds {}, taps {}, mistakes {} counted {} ignored, hints {}, pans {}, pinches {}, continues {}, "
        "{:.2f} s, {} frames",
        number, levelId.empty() ? "none" : levelId, ending, finds, taps, mistakesCounted, mistakesIgnored, hints, pans,
        pinches, continues, seconds, frames);
}

}  // namespace Game::Bot
