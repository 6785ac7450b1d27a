#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game {

// One step of a scripted level run (--drive).
struct DriveAction {
    enum class Kind { Start, Next, Retry, Continue, Touch, Find, FindAll, Mistake, Wait, Home, Kill };

    Kind kind = Kind::Start;
    // find:N and mistake:N.
    int count = 1;
    // wait:S, game seconds.
    double seconds = 0.0;
    // As written on the command line, for the log.
    std::string text;

    // "start,touch,find:3,wait:100,home": the actions in order. Throws std::invalid_argument naming the
    // first entry that is not an action, or whose count or seconds are missing, not a number or out of range.
    static std::vector<DriveAction> ParseList(std::string_view list);
};

}  // namespace Game
