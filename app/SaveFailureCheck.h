#pragma once

#include <cstdint>
#include <string>

namespace Game {

// The run's failed save writes (and save databases that could not be opened, which skip every
// save), over all its launches: a run whose saves failed ends non-zero.
class SaveFailureCheck {
public:
    // Keeps the failures counted so far; before the statics are reset for the next launch.
    void Collect();
    // With failed writes (or opens) of the save databases, one line saying how many and the exit
    // code: 1 for a code of 0, else the code as it is.
    int Apply(int code) const;

private:
    uint64_t collected_ = 0;
    std::string first_;  // the first failure collected
};

}  // namespace Game
