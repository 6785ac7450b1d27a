#pragma once

#include <optional>

namespace Game::Bot {

// A pause before a press, as a player reading what is shown: it starts at the first ask while the screen
// is untouched, and is done that many seconds later until reset.
class ReadTimer {
public:
    explicit ReadTimer(double seconds) : seconds_(seconds) {}

    bool Done();
    void Reset() { startedAt_.reset(); }

private:
    double seconds_;
    std::optional<double> startedAt_;
};

}  // namespace Game::Bot
