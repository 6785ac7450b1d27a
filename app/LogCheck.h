#pragma once

#include <atomic>
#include <string>

#include "engine/log/Log.h"

namespace Game {

// --fail-on-error: counts the error-channel lines and the exception log's entries written while it
// lives, whoever writes them (the game, the SDK, the analytics client, the engine), and passes every
// line on to the output it found.
class LogCheck {
public:
    LogCheck();
    ~LogCheck();
    LogCheck(const LogCheck&) = delete;
    LogCheck& operator=(const LogCheck&) = delete;

    int ErrorLines() const { return errors_.load(); }
    int Exceptions() const { return exceptions_.load(); }
    bool Passed() const { return ErrorLines() == 0 && Exceptions() == 0; }
    // "Log check: E error lines, X exceptions".
    std::string Line() const;

private:
    std::atomic<int> errors_{0};
    std::atomic<int> exceptions_{0};
    Engine::Log::Sink output_;
};

}  // namespace Game
