#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace Game {

// One step of a scripted level run (--drive).
struct DriveAction {
    enum class Kind {
        Start,
        Next,
        Retry,
        Continue,
        Touch,
        Find,
        FindAll,
        Mistake,
        Wait,
        Home,
        Kill,
        Click,
        Tap,
        Dump,
        Open,
        Fail,
        Swipe
    };

    Kind kind = Kind::Start;
    // find:N and mistake:N.
    int count = 1;
    // wait:S, game seconds.
    double seconds = 0.0;
    // click:NAME, an object's name or the end of its path ("LevelSuccessPopup/HomeButton"); open:SCREEN,
    // a screen id ("WheelPopup").
    std::string target;
    // tap:X,Y, screen pixels.
    Engine::Vector2 point;
    // swipe:DX, screen pixels across the middle of the screen (negative to the left).
    float dx = 0.0f;
    // As written on the command line, for the log.
    std::string text;

    // "start,touch,find:3,wait:100,tap:540,960,fail,swipe:-700,home,open:WheelPopup": the actions in order (a
    // tap's Y is the entry after its X). Throws std::invalid_argument naming the first entry that is not an
    // action, or whose value is missing, not a number or out of range.
    static std::vector<DriveAction> ParseList(std::string_view list);
};

}  // namespace Game
