#pragma once

#include <functional>
#include <string>

namespace Engine {

// Every static that holds state registers a reset here, so that tests and the game reloader
// can put all of it back to its defaults in one call.
class Resettables {
public:
    // Returns true so that it can initialise a static: `static inline bool registered = Register(...)`.
    static bool Register(std::string name, std::function<void()> reset);
    static void ResetAll();
    static size_t Count();
};

}  // namespace Engine
